#!/usr/bin/env bash
# `VELMORA_DPI=144 make run` on a user's display (an Xvfb of the test's own)
# shows Velmora there, on no display of the run's own, and as large as 144
# DPI makes it: its window wider than 800 pixels, where 96 DPI makes it 576
# (a client of 570 and its frame). A click into it and Escape end it.
. "$(dirname "$0")/scripttest.sh"

start_display
new_tag run-dpi144
env DISPLAY="$test_display" VELMORA_DPI=144 VELMORA_TEST_TAG="$tag" "$root/scripts/run" >"$work/run" 2>&1 &
run=$!
wait_until 120 "Velmora to run at 144 DPI" up "$tag"
tagged_processes "$tag" | grep -q Xvfb && fail "the run started a display of its own: $(tagged_processes "$tag")"

# The width of the window at the desktop's top left: from the desktop's left
# edge, along a row through the window, to the first pixel of the desktop's
# own colour, as its bottom right corner shows it.
window_width() {
  local shot="$work/screen.png" background
  DISPLAY="$test_display" import -window root "$shot" 2>/dev/null || return 1
  background=$(convert "$shot" -crop 1x1+1270+1010 txt:- | grep -o '#[0-9A-F]\{6\}')
  convert "$shot" -crop 1280x1+0+300 txt:- | grep -m1 " $background " | cut -d, -f1
}
wide() {
  local width
  width=$(window_width)
  [ "${width:-0}" -gt 800 ] && return 0
  echo "a window ${width:-not found} pixels wide"
  return 1
}
wait_until 30 "Velmora's window at 144 DPI on the test's display" wide

end_with_escape
wait_until 15 "the run to end on Escape" ended $run
wait $run || fail "the run exited $?: $(cat "$work/run")"
echo "PASS"
