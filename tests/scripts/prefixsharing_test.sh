#!/usr/bin/env bash
# The files that the prefixes share through build/wine-files/ are never
# written through one of them: a prefix whose configuration Wine finds out
# of date (a stale .update-timestamp), which Wine would update in place, is
# made anew before Wine starts in it. Every shared file keeps its content and
# its time, and the prefix is up to date again; one up to date is kept.
. "$(dirname "$0")/scripttest.sh"
# On the file system of build/, where the prefixes share their files.
prefix="$root/build/prefix-sharing-$$"
trap 'rm -rf "$prefix" "$root/build/prefix-sharing-$$-"*; finish' EXIT
store="$root/build/wine-files"

run_in_prefix() {
  new_tag "$1"
  env -u DISPLAY VELMORA_TEST_TAG="$tag" VELMORA_WINEPREFIX="$prefix" \
    timeout 120 "$root/scripts/wine-run" cmd /c echo ran >"$work/out" 2>&1 ||
    fail "the run ($1) exited $?: $(cat "$work/out")"
  grep -q '^ran' "$work/out" || fail "the program did not run ($1): $(cat "$work/out")"
  wait_until 15 "the processes of the run ($1) to end" nothing_left "$tag"
}

# Each shared file with its content's name and its time of last change.
shared_files() {
  find "$store" -type f -printf '%f %T@\n' | sort
}

run_in_prefix made
kernel32="$prefix/drive_c/windows/system32/kernel32.dll"
[ "$(stat -c %h "$kernel32")" -gt 1 ] || fail "the new prefix shares nothing: $kernel32 has one link"
shared_files >"$work/before"

echo 1 >"$prefix/.update-timestamp"
run_in_prefix stale

shared_files >"$work/after"
changed=$(comm -13 "$work/before" "$work/after" | grep -c .)
[ "$changed" -eq 0 ] || fail "$changed shared files were written through the prefix, such as:" \
  "$(comm -13 "$work/before" "$work/after" | head -n 3 | tr '\n' ' ')"
seen=$(tr -d '\r\n' <"$prefix/.update-timestamp")
[ "$seen" = "$(stat -c %Y /usr/share/wine/wine.inf)" ] || fail "the prefix's configuration is still out of date: $seen"
[ "$(stat -c %h "$kernel32")" -gt 1 ] || fail "the prefix made anew shares nothing: $kernel32 has one link"

# An up-to-date prefix is kept as it is.
# (The project's mark, written last as the prefix is made, keeps its time.)
made=$(stat -c %y "$prefix/.velmora-prefix")
run_in_prefix again
[ "$(stat -c %y "$prefix/.velmora-prefix")" = "$made" ] || fail "an up-to-date prefix was made anew"
echo "PASS"
