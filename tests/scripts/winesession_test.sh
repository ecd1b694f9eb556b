#!/usr/bin/env bash
# scripts/wine-session: a session ends, its Xvfb and wine server with it, on
# its stop, and also when the program that started it (ctest) is killed
# before the stop could run.
. "$(dirname "$0")/scripttest.sh"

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
  running=$(left_by "$tag")
  for part in Xvfb wineserver; do
    grep -q "$part" <<<"$running" || fail "no $part in the session: $running"
  done

  if [ $ending = stop ]; then
    env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-session" stop
    left=$(tagged_processes "$tag" | grep -v "^$starter " | cut -c1-100 | paste -sd '|')
    [ -z "$left" ] || fail "the stop left running: $left"
    kill $starter
  else
    kill -KILL $starter
    nothing_left() {
      left_by "$tag"
      [ -z "$(tagged_processes "$tag")" ]
    }
    wait_until 30 "the session to end after its starter was killed" nothing_left
  fi
done
echo "PASS"
