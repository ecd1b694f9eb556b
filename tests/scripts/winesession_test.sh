#!/usr/bin/env bash
# scripts/wine-session: a session ends, its Xvfb and wine server with it, on
# its stop, and also when the program that started it (ctest) is killed
# before the stop could run; a stop from another caller leaves it running. A
# session whose Xvfb hangs without ever taking a connection fails to start
# within seconds, with Xvfb's words, and leaves nothing behind.
. "$(dirname "$0")/scripttest.sh"

make_fake_xvfb "$work/bin"
new_tag session-hung-xvfb
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_FAKE_XVFB=hangs PATH="$work/bin:$PATH" \
  "$root/scripts/wine-session" start >"$work/out" 2>&1 &
start=$!
wait_until 30 "the session's start to give up on an Xvfb that hangs" ended $start
wait $start && fail "the session started on an Xvfb that hangs: $(cat "$work/out")"
grep -q "did not come up" "$work/out" && grep -q "fake Xvfb: hangs" "$work/out" || fail "the failed start does not show Xvfb's log: $(cat "$work/out")"
wait_until 10 "the processes of the failed start to end" nothing_left "$tag"

for ending in stop killed; do
  new_tag "session-$ending"
  start_session_starter "$work/out"
  wait_until 120 "the session to start" session_started "$work/out" $starter
  running=$(tagged_processes "$tag")
  for part in Xvfb wineserver; do
    grep -q "$part" <<<"$running" || fail "no $part in the session: $running"
  done

  if [ $ending = stop ]; then
    # This shell did not start the session: its stop leaves it to the starter.
    env -u DISPLAY "$root/scripts/wine-session" stop >"$work/other-stop" 2>&1 \
      || fail "a second caller's stop failed: $(cat "$work/other-stop")"
    for pid in $(awk '/Xvfb|wineserver/ {print $1}' <<<"$running"); do
      ended "$pid" >/dev/null && fail "a second caller's stop ended the session's $(grep "^$pid " <<<"$running")"
    done
    # A stop that waits for anything of its own takes seconds, not half a minute.
    kill -USR1 $starter
    wait_until 10 "the session's stop to end it and its starter" nothing_left "$tag"
  else
    kill -KILL $starter
    wait_until 30 "the session to end after its starter was killed" nothing_left "$tag"
  fi
done
echo "PASS"
