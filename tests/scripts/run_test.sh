#!/usr/bin/env bash
# `make run` without a display, for a user who has Wine settings of their own:
# it runs in the project's prefix, prints the paths of its screenshots and
# nothing else (no message from a process cut off from its display), exits 0,
# and leaves the user's Wine folder as it was. A folder that the project did
# not make, named as its prefix, is neither used nor changed.
. "$(dirname "$0")/scripttest.sh"

# Every name, type, mode, size and time below the folder, and every file's bytes.
folder_state() {
  (cd "$1" && find . -printf '%P %y %m %s %T@\n' | sort && find . -type f -exec sha1sum {} + | sort)
}

user="$work/home"
mkdir -p "$user/.wine" "$user/bin"
echo "the user's own prefix" >"$user/.wine/marker"
# Another Wine's server and loader, as a user may name them: run, each leaves
# a file behind in the user's folder.
for tool in wineserver wine; do
  printf '#!/bin/sh\ntouch "%s/%s-ran"\nexit 1\n' "$user" "$tool" >"$user/bin/$tool"
  chmod +x "$user/bin/$tool"
done
before=$(folder_state "$user")

shots="$work/shots"
new_tag run
env -u DISPLAY VELMORA_TEST_TAG="$tag" \
  WINEPREFIX="$user/.wine" WINEARCH=win64 WINESERVER="$user/bin/wineserver" \
  WINELOADER="$user/bin/wine" WINEDLLPATH="$user/dlls" \
  timeout 240 "$root/scripts/run" "$shots" >"$work/out" 2>"$work/err"
status=$?
[ $status -ne 124 ] || fail "the run had not ended after 240 s; it printed: $(cat "$work/out" "$work/err")"
[ $status -eq 0 ] || fail "the run exited $status; it printed: $(cat "$work/out" "$work/err")"
[ -s "$work/err" ] && fail "the run printed on stderr: $(cat "$work/err")"
expected=$(printf "$shots/%s.png\n" 1-start 2-wheel-away 3-wheel-toward 4-resized 5-about)
[ "$(cat "$work/out")" = "$expected" ] || fail "the run printed: $(cat "$work/out"); expected: $expected"
for png in $expected; do
  [ -s "$png" ] || fail "$png is missing or empty"
done
wait_until 10 "the processes of the run to end" nothing_left "$tag"
[ "$(folder_state "$user")" = "$before" ] \
  || fail "the user's folder changed: $(diff <(echo "$before") <(folder_state "$user"))"

# The user's folder named as the project's prefix: refused, and left as it is.
name="user-prefix-$$"
cp -a "$user/.wine" "$work/$name"
before=$(folder_state "$work/$name")
new_tag refused
env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_WINEPREFIX="$work/$name" \
  timeout 60 "$root/scripts/run" "$shots" >"$work/out" 2>"$work/err"
status=$?
rm -f "$root/build/$name"-*
[ $status -ne 0 ] && [ $status -ne 124 ] \
  || fail "a run in a folder the project did not make exited $status; it printed: $(cat "$work/out" "$work/err")"
grep -q "$work/$name" "$work/err" || fail "the refusal does not name the folder: $(cat "$work/err")"
grep -q "^velmora: " "$work/err" || fail "the refusal does not begin with the project's name: $(cat "$work/err")"
grep -qi remove "$work/err" && fail "the refusal advises a removal: $(cat "$work/err")"
wait_until 10 "the processes of the refused run to end" nothing_left "$tag"
[ "$(folder_state "$work/$name")" = "$before" ] \
  || fail "the folder changed: $(diff <(echo "$before") <(folder_state "$work/$name"))"
echo "PASS"
