#!/usr/bin/env bash
# scripts/wine-session: a session ends, its Xvfb and wine server with it, on
# its stop, and also when the program that started it (ctest) is killed
# before the stop could run. A session whose Xvfb hangs without ever taking a
# connection fails to start within seconds, with Xvfb's words, and leaves
# nothing behind.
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
  # In ctest's place: starts the session, then waits until it is killed.
  env -u DISPLAY VELMORA_TEST_TAG="$tag" \
    bash -c '"$1" start || exit; exec tail -f /dev/null' starter "$root/scripts/wine-session" \
    >"$work/out" 2>&1 &
  starter=$!
  disown $starter # its end is no news
  started() {
    grep -q '^wine session:' "$work/out" && return 0
    cat "$work/out"
    ended $starter >/dev/null && echo "(the starter has ended)"
    return 1
  }
  wait_until 120 "the session to start" started
  running=$(tagged_processes "$tag")
  for part in Xvfb wineserver; do
    grep -q "$part" <<<"$running" || fail "no $part in the session: $running"
  done

  if [ $ending = stop ]; then
    # A stop that waits for anything of its own takes seconds, not half a minute.
    env -u DISPLAY VELMORA_TEST_TAG="$tag" timeout 10 "$root/scripts/wine-session" stop \
      || fail "the stop did not end within 10 s (exit $?)"
    left=$(tagged_processes "$tag" | grep -v "^$starter " | cut -c1-100 | paste -sd '|')
    [ -z "$left" ] || fail "the stop left running: $left"
    kill $starter
  else
    kill -KILL $starter
    wait_until 30 "the session to end after its starter was killed" nothing_left "$tag"
  fi
done
echo "PASS"
