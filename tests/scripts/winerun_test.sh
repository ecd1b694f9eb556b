#!/usr/bin/env bash
# scripts/wine-run on a display of its own: an Xvfb that dies before it takes
# connections fails the run at once, with Xvfb's own words (one that hangs:
# winesession_test.sh); a run ended by a signal ends with the signal's status
# and leaves no Xvfb, wine server or Windows process behind. Argument:
# Velmora.exe.
. "$(dirname "$0")/scripttest.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

make_fake_xvfb "$work/bin"
new_tag xvfb-dies
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_FAKE_XVFB=dies PATH="$work/bin:$PATH" \
  "$root/scripts/wine-run" "$exe" >"$work/out" 2>&1 &
run=$!
wait_until 30 "wine-run to give up on an Xvfb that dies" ended $run
wait $run && fail "wine-run exited 0 on an Xvfb that dies"
grep -q "did not come up" "$work/out" && grep -q "fake Xvfb: dies" "$work/out" \
  || fail "wine-run on an Xvfb that dies does not say so with its log: $(cat "$work/out")"
wait_until 10 "the processes of a run on an Xvfb that dies to end" nothing_left "$tag"

# Each signal while Velmora runs as the child of another Windows program (as
# under a driver or a shell), with Wine's desktop on the run's display: the
# run ends at once, not once a wait for its programs to end by themselves has
# run out.
set -m # the run in a process group of its own, which takes SIGINT as a terminal's would
for signal in TERM INT HUP; do
  new_tag "signal-$signal"
  env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-run" cmd /c "Z:${exe//\//\\}" >"$work/out" 2>&1 &
  run=$!
  up() {
    local seen
    seen=$(tagged_processes "$tag")
    echo "$seen" | cut -c1-100 | paste -sd '|'
    grep -q 'Velmora\.exe' <<<"$seen" && grep -q 'explorer\.exe /desktop' <<<"$seen"
  }
  wait_until 120 "Velmora and Wine's desktop to run" up
  kill -"$signal" $run
  wait_until 15 "wine-run to end on SIG$signal" ended $run
  wait $run
  status=$?
  [ $status -eq $((128 + $(kill -l "$signal"))) ] || fail "wine-run ended on SIG$signal with status $status: $(cat "$work/out")"
  wait_until 10 "the processes of a run ended by SIG$signal to end" nothing_left "$tag"
done
echo "PASS"
