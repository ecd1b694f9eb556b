#!/usr/bin/env bash
# Two test sessions of one prefix, as two ctest runs in one checkout start
# them: the second waits, and says so, while the first runs on with the
# programs of its tests; it starts once the first has ended. Argument:
# Velmora.exe.
. "$(dirname "$0")/scripttest.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

new_tag first-session
first_tag=$tag
start_session_starter "$work/first"
first=$starter
wait_until 120 "the first session to start" session_started "$work/first" $first
# A program of the first session, as one of its tests runs it.
new_tag first-program
program_tag=$tag
env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-run" "$exe" >"$work/program" 2>&1 &
wait_until 60 "Velmora to run in the first session" up "$program_tag"

new_tag second-session
second_tag=$tag
start_session_starter "$work/second"
second=$starter
said() {
  [ -s "$work/second" ] && return 0
  tagged_processes "$second_tag" | cut -c1-100 | paste -sd '|'
  return 1
}
wait_until 30 "the second session's start to say what it does" said
grep -q "waiting for the test session" "$work/second" \
  || fail "the second session's start did not wait for the first: $(cat "$work/second")"
up "$program_tag" >/dev/null \
  || fail "the first session's Velmora ended after the second start: $(cat "$work/program")"

# The first session's ctest stops it; the second then starts.
kill -USR1 $first
wait_until 30 "the first session and its program to end" nothing_left "$first_tag"
wait_until 10 "the first session's program to end" nothing_left "$program_tag"
wait_until 60 "the second session to start once the first has ended" session_started "$work/second" $second
kill -USR1 $second
wait_until 30 "the second session to end" nothing_left "$second_tag"
echo "PASS"
