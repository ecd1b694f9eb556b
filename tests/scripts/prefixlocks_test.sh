#!/usr/bin/env bash
# Two prefixes whose last folders have the same name share no lock: while a
# run in one holds its prefix's turn at a display of its own, a run in the
# other starts its own display at once, makes its prefix and ends. Argument:
# Velmora.exe.
. "$(dirname "$0")/scripttest.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# Kept, as the scripts' own prefix is, so that the next run need not make it.
other="$root/build/scripts-elsewhere/${VELMORA_WINEPREFIX##*/}"

new_tag first
first_tag=$tag
env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/scripts/wine-run" "$exe" >"$work/first" 2>&1 &
first=$!
wait_until 120 "Velmora to run in the first prefix" up "$first_tag"

new_tag other
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_WINEPREFIX="$other" \
  "$root/scripts/wine-run" cmd /c echo ran >"$work/other" 2>&1 &
other_run=$!
own_xvfb() {
  local seen
  seen=$(tagged_processes "$tag")
  grep -q Xvfb <<<"$seen" && return 0
  echo "$seen" | cut -c1-100 | paste -sd '|'
  return 1
}
wait_until 10 "the run in $other to start a display of its own" own_xvfb
wait_until 120 "the run in $other to end" ended $other_run
wait $other_run || fail "the run in $other exited $?: $(cat "$work/other")"
grep -q '^ran' "$work/other" || fail "the run in $other printed: $(cat "$work/other")"
up "$first_tag" >/dev/null || fail "the first run ended: $(cat "$work/first")"

kill -TERM $first
wait_until 15 "the first run to end" nothing_left "$first_tag"
echo "PASS"
