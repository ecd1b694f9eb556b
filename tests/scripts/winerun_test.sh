#!/usr/bin/env bash
# scripts/wine-run on a display of its own: an Xvfb that dies before it takes
# connections fails the run at once, with Xvfb's own words (one that hangs:
# winesession_test.sh), and so does a window manager that ends; a run ended
# while it waits for the display leaves no file behind; a run ended by a
# signal ends with the signal's status and leaves no Xvfb, wine server or
# Windows process behind, also when its wine server was killed first.
# Argument: Velmora.exe.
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

# Ended by a signal while it waits for an Xvfb that hangs: the run leaves no
# pipe of its own in the temporary folder.
mkdir "$work/tmp"
new_tag xvfb-hangs
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_FAKE_XVFB=hangs PATH="$work/bin:$PATH" TMPDIR="$work/tmp" \
  "$root/scripts/wine-run" "$exe" >"$work/out" 2>&1 &
run=$!
hanging() { tagged_processes "$tag" | grep -q 'tail -f /dev/null'; }
wait_until 10 "the fake Xvfb to hang" hanging
kill -TERM $run
wait_until 15 "wine-run to end on SIGTERM while its Xvfb hangs" ended $run
left=$(find "$work/tmp" -type p)
[ -z "$left" ] || fail "the run left a named pipe in the temporary folder: $left"
wait_until 10 "the processes of a run on an Xvfb that hangs to end" nothing_left "$tag"

# A window manager that ends before it manages the display fails the run at
# once, saying so, and takes the run's Xvfb with it.
new_tag wm-dies
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_WINDOW_MANAGER=false "$root/scripts/wine-run" "$exe" >"$work/out" 2>&1 &
run=$!
wait_until 30 "wine-run to give up on a window manager that ends" ended $run
wait $run && fail "wine-run exited 0 with a window manager that ends"
grep -q "window manager (false) did not come up" "$work/out" \
  || fail "wine-run with a window manager that ends does not say so: $(cat "$work/out")"
wait_until 10 "the processes of a run whose window manager ends to end" nothing_left "$tag"

# Velmora and Wine's desktop run under the tag given.
up() {
  local seen
  seen=$(tagged_processes "$1")
  echo "$seen" | cut -c1-100 | paste -sd '|'
  grep -Eq '^[0-9]+ [^ ]*Velmora\.exe( |$)' <<<"$seen" && grep -q 'explorer\.exe /desktop' <<<"$seen"
}

# Each signal while Velmora runs as the child of another Windows program (as
# under a driver or a shell), with Wine's desktop on the run's display: the
# run ends at once, not once a wait for its programs to end by themselves has
# run out.
set -m # the run in a process group of its own, which takes SIGINT as a terminal's would
for signal in TERM INT HUP; do
  new_tag "signal-$signal"
  env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-run" cmd /c "Z:${exe//\//\\}" >"$work/out" 2>&1 &
  run=$!
  wait_until 120 "Velmora and Wine's desktop to run" up "$tag"
  kill -"$signal" $run
  wait_until 15 "wine-run to end on SIG$signal" ended $run
  wait $run
  status=$?
  [ $status -eq $((128 + $(kill -l "$signal"))) ] || fail "wine-run ended on SIG$signal with status $status: $(cat "$work/out")"
  wait_until 10 "the processes of a run ended by SIG$signal to end" nothing_left "$tag"
done

# The wine server killed under a run, as the system's out-of-memory killer
# would: Wine's processes outlive it, and the run's end ends them too.
new_tag server-killed
env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-run" "$exe" >"$work/out" 2>&1 &
run=$!
wait_until 120 "Velmora and Wine's desktop to run" up "$tag"
tagged_processes "$tag" | while read -r pid command; do
  case "$command" in *wineserver*) kill -KILL "$pid" ;; esac
done
kill -TERM $run
wait_until 15 "wine-run to end after its server was killed" ended $run
wait_until 10 "the processes of a run whose server was killed to end" nothing_left "$tag"
echo "PASS"
