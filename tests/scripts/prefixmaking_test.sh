#!/usr/bin/env bash
# The making of a prefix: a registry value that does not go in stops it, with
# Wine's words, and the program does not run; a prefix made with one desktop
# size is made anew when the run asks for another (VELMORA_DESKTOP), and the
# desktop on the display then has that size. Argument: Velmora.exe.
. "$(dirname "$0")/scripttest.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
prefix="$work/prefix-made"
trap 'rm -f "$root/build/prefix-made-"*; finish' EXIT

# A Wine whose registry writes fail, as they would on a full disk.
mkdir "$work/bin"
cat >"$work/bin/wine" <<'FAKE'
#!/bin/sh
[ "$1" = reg ] && { echo "reg: registry write refused by the test" >&2; exit 1; }
exec /usr/bin/wine "$@"
FAKE
chmod +x "$work/bin/wine"
new_tag reg-fails
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_WINEPREFIX="$prefix" PATH="$work/bin:$PATH" \
  timeout 120 "$root/scripts/wine-run" cmd /c echo ran >"$work/out" 2>&1
status=$?
[ $status -ne 0 ] && [ $status -ne 124 ] || fail "a run whose registry write failed exited $status: $(cat "$work/out")"
grep -q "registry write refused by the test" "$work/out" || fail "the failed making does not say why: $(cat "$work/out")"
grep -q '^ran' "$work/out" && fail "the program ran in a prefix whose making failed: $(cat "$work/out")"
wait_until 15 "the processes of the failed making to end" nothing_left "$tag"

# The size of Wine's desktop window on the test's display.
desktop_is() {
  local window geometry
  window=$(DISPLAY="$test_display" xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1)
  geometry=$([ -n "$window" ] && DISPLAY="$test_display" xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')
  [ "$geometry" = "$1" ] && return 0
  echo "a desktop of ${geometry:-no size}"
  return 1
}
start_display
for size in 1024x768 800x600; do
  new_tag "desktop-$size"
  env DISPLAY="$test_display" VELMORA_TEST_TAG="$tag" VELMORA_WINEPREFIX="$prefix" VELMORA_DESKTOP="$size" \
    "$root/scripts/wine-run" "$exe" >"$work/out" 2>&1 &
  run=$!
  wait_until 120 "Velmora to run in a prefix made for a desktop of $size" up "$tag"
  wait_until 10 "Wine's desktop of $size on the display" desktop_is "$size"
  kill -TERM $run
  wait_until 15 "the run with a desktop of $size to end" nothing_left "$tag"
done
echo "PASS"
