# Sourced by the tests of the project's scripts: the project's root, a prefix
# of their own, waits with a limit, and the processes that a run leaves.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# No test session uses this prefix, so a run without a display gets one of its
# own and ends it, as `make run` does outside the tests.
export VELMORA_WINEPREFIX="$root/build/wineprefix-scripts"
unset VELMORA_XVFB_DEPTH VELMORA_DISPLAY_DEPTH VELMORA_DPI VELMORA_TESTS VELMORA_WINEARCH VELMORA_DESKTOP VELMORA_RENDERER VELMORA_WINDOW_MANAGER

work=$(mktemp -d)
tags=()
# Whatever a failed check left running goes too, also what its processes
# start while they go.
finish() {
  local tag pid rest tries
  for tag in "${tags[@]}"; do
    for ((tries = 0; tries < 100; tries++)); do
      [ -z "$(tagged_processes "$tag")" ] && break
      tagged_processes "$tag" | while read -r pid rest; do kill -KILL "$pid" 2>/dev/null; done
      sleep 0.1
    done
  done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Puts an Xvfb into the folder given, for the PATH, that writes a line to its
# log and then dies, or hangs without ever taking a connection, as
# VELMORA_FAKE_XVFB says (dies, hangs).
make_fake_xvfb() {
  mkdir -p "$1"
  cat >"$1/Xvfb" <<'FAKE'
#!/bin/sh
echo "fake Xvfb: $VELMORA_FAKE_XVFB" >&2
[ "$VELMORA_FAKE_XVFB" = hangs ] && exec tail -f /dev/null
exit 1
FAKE
  chmod +x "$1/Xvfb"
}

# A name for one run; every process that the run starts carries it in its
# environment as VELMORA_TEST_TAG (pass it with env, never export it here).
new_tag() {
  tag="$1-$$"
  tags+=("$tag")
}

# The live processes whose environment carries VELMORA_TEST_TAG=TAG, one line
# each: the process id and the command. A process whose first thread has
# ended while others run on shows its environment through those only.
tagged_processes() {
  local p t command
  for p in /proc/[0-9]*; do
    for t in "$p"/task/*; do
      grep -Fqzx "VELMORA_TEST_TAG=$1" "$t/environ" 2>/dev/null || continue
      command=$(tr '\0' ' ' <"$p/cmdline" 2>/dev/null)
      echo "${p#/proc/} ${command:-$(cat "$p/comm" 2>/dev/null)}"
      break
    done
  done
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds; fails the
# test when SECONDS have passed, naming WHAT and what COMMAND printed last.
wait_until() {
  local limit=$1 what=$2 seen
  shift 2
  local end=$((SECONDS + limit))
  until seen=$("$@"); do
    [ $SECONDS -lt $end ] || fail "waited $limit s for $what; saw: ${seen:-nothing}"
    sleep 0.1
  done
}

# Succeeds once process PID has ended; prints its state until then.
ended() {
  local state
  state=$(ps -o stat=,args= -p "$1") || return 0
  case "$state" in Z*) return 0 ;; esac
  echo "$state"
  return 1
}

# Succeeds once no process carries the tag; prints those that do until then.
nothing_left() {
  local left
  left=$(tagged_processes "$1" | cut -c1-100 | paste -sd '|')
  [ -z "$left" ] && return 0
  echo "$left"
  return 1
}

# Velmora and Wine's desktop run under the tag given.
up() {
  local seen
  seen=$(tagged_processes "$1")
  echo "$seen" | cut -c1-100 | paste -sd '|'
  grep -Eq '^[0-9]+ [^ ]*Velmora\.exe( |$)' <<<"$seen" && grep -q 'explorer\.exe /desktop' <<<"$seen"
}

# Starts an X display of the test's own, as a user's desktop would be, and
# sets test_display to it.
start_display() {
  new_tag display
  env VELMORA_TEST_TAG="$tag" Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
  disown $! # its end, at the test's, is no news
  wait_until 10 "the test's own Xvfb to come up" grep -q . "$work/display"
  test_display=":$(cat "$work/display")"
}

# Runs tests/scripts/session_starter.sh (in ctest's place) under the tag and
# without a display, its output into the file given; sets starter.
start_session_starter() {
  env -u DISPLAY VELMORA_TEST_TAG="$tag" "$root/tests/scripts/session_starter.sh" >"$1" 2>&1 &
  starter=$!
  disown $starter # its end is no news
}

# session_started FILE STARTER: succeeds once the session's start has printed
# its line into FILE; prints what it printed until then, and whether its
# starter has ended.
session_started() {
  grep -q '^wine session: display' "$1" && return 0
  cat "$1"
  ended "$2" >/dev/null && echo "(the starter has ended)"
  return 1
}

# Ends Velmora on the test's display as a user would: a click into its window
# at the desktop's top left, which makes it the active window, then Escape.
end_with_escape() {
  DISPLAY="$test_display" xdotool mousemove 300 200 click 1 key Escape
}
