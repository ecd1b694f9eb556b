# Sourced by the wine scripts: the project's Wine environment.
velmora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The X display depth a program is to run at (VELMORA_XVFB_DEPTH, default 24).
# Another depth gets a prefix of its own, since a prefix's desktop lives on one
# display: build/wineprefix-16, say.
#
# The project's programs run in the project's prefix, whatever WINEPREFIX the
# user has exported: VELMORA_WINEPREFIX names another one (for depth 24 and
# 96 DPI; other depths and DPIs add their suffixes to it). The Windows tests
# (ctest sets VELMORA_TESTS=1 for them) have prefixes of their own, and so wine
# servers of their own, apart from make run's and every other run:
# build/wineprefix-tests, build/wineprefix-tests-16, ...
velmora_depth="${VELMORA_XVFB_DEPTH:-24}"
velmora_prefix="${VELMORA_WINEPREFIX:-$velmora_root/build/wineprefix}"
velmora_prefix="${velmora_prefix%/}"
[ -n "${VELMORA_TESTS:-}" ] && velmora_prefix+=-tests
if [ "$velmora_depth" = 24 ]; then
  export WINEPREFIX="$velmora_prefix"
else
  export WINEPREFIX="$velmora_prefix-$velmora_depth"
fi
# The system DPI of the prefix (VELMORA_DPI, default 96, Windows' own). Another
# DPI gets a prefix of its own beside the depth's: build/wineprefix-dpi144, say.
velmora_dpi="${VELMORA_DPI:-96}"
[ "$velmora_dpi" = 96 ] || export WINEPREFIX="$WINEPREFIX-dpi$velmora_dpi"

# The settings that go into a prefix when it is made, each set here once. The
# prefix's stamp covers every one named in velmora_prefix_settings: a prefix
# made with other values is made anew.
#
# A 64-bit prefix (VELMORA_WINEARCH=win64, default win32) and one without
# Wine's virtual desktop, whose windows a window manager frames
# (VELMORA_DESKTOP=none; otherwise the desktop's size, default 1280x1024), as
# a Linux user's own Wine has them, are prefixes of their own:
# build/wineprefix-win64, build/wineprefix-nodesktop, or with both suffixes.
velmora_winearch="${VELMORA_WINEARCH:-win32}"
[ "$velmora_winearch" = win32 ] || export WINEPREFIX="$WINEPREFIX-$velmora_winearch"
velmora_desktop="${VELMORA_DESKTOP:-1280x1024}"
[ "$velmora_desktop" = none ] && export WINEPREFIX="$WINEPREFIX-nodesktop"
export WINEARCH="$velmora_winearch"
export WINEDLLOVERRIDES="mscoree,mshtml="
velmora_prefix_settings=(WINEARCH WINEDLLOVERRIDES velmora_desktop velmora_dpi)

export WINEDEBUG="${WINEDEBUG:--all}"
# Wine's Direct3D renderer (VELMORA_RENDERER, default gdi): "default" leaves
# Wine's own, OpenGL, as a user's Wine has it.
if [ "${VELMORA_RENDERER:-gdi}" = default ]; then
  unset WINE_D3D_CONFIG
else
  export WINE_D3D_CONFIG="renderer=${VELMORA_RENDERER:-gdi}"
fi
# The Wine on the PATH runs with its own server, loader and DLLs, never with
# those of another Wine that a user's settings name.
unset WINESERVER WINELOADER WINEDLLPATH

# The project's own files about the prefix (its locks, its test session, its
# Xvfb's log) lie in build/, also for a prefix elsewhere, named after its last
# folder and its whole path: build/wineprefix-tests-1a2b3c4d.lock, say.
velmora_state="$velmora_root/build/${WINEPREFIX##*/}-$(printf %s "$WINEPREFIX" | sha1sum | cut -c1-8)"

# A test session (scripts/wine-session start) keeps one Xvfb for the prefix
# here: its display and process id, on one line.
velmora_session_file="$velmora_state.session"

# Starts an Xvfb of the given depth (default 24), VELMORA_XVFB_SIZE large
# (default 1600x1200), and exports DISPLAY and its depth
# (VELMORA_DISPLAY_DEPTH). Sets velmora_xvfb_pid so the caller can stop it.
# The server runs in a session of its own and holds none of the caller's
# output, so it may outlive the caller. Its output goes to a log in build/; a
# server that dies or hangs before it takes connections fails the start within
# seconds, with that log, and is stopped.
velmora_start_xvfb() {
  local depth="${1:-24}" display= log="$velmora_state.xvfb.log" pipe
  mkdir -p "$velmora_root/build"
  # Xvfb writes its display's number into the pipe once it listens; a server
  # that dies first closes the pipe, and one that hangs runs into the limit.
  exec {pipe}< <(exec setsid Xvfb -displayfd 3 -screen 0 "${VELMORA_XVFB_SIZE:-1600x1200}x$depth" \
    -nolisten tcp 3>&1 </dev/null >"$log" 2>&1)
  velmora_xvfb_pid=$!
  read -r -t 10 -u "$pipe" display
  exec {pipe}<&-
  if [ -z "$display" ]; then
    echo "velmora: the X display (Xvfb at depth $depth) did not come up within 10 s; its log ($log):" >&2
    sed 's/^/  /' "$log" >&2
    velmora_stop_xvfb
    return 1
  fi
  export DISPLAY=":$display"
  export VELMORA_DISPLAY_DEPTH="$depth"
}

# Starts the window manager that VELMORA_WINDOW_MANAGER names (openbox, say)
# on the display and returns once it manages the display: it names itself on
# the root window. Sets velmora_wm_pid. Its output goes to a log in build/; a
# manager that has not come up within 10 s fails the start, with that log.
velmora_start_window_manager() {
  local log="$velmora_state.wm.log" tries
  setsid "$VELMORA_WINDOW_MANAGER" </dev/null >"$log" 2>&1 &
  velmora_wm_pid=$!
  for ((tries = 0; tries < 100; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$velmora_wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "velmora: the window manager ($VELMORA_WINDOW_MANAGER) did not come up within 10 s; its log ($log):" >&2
  sed 's/^/  /' "$log" >&2
  velmora_stop_window_manager
  return 1
}

# Stops the window manager that velmora_start_window_manager started.
velmora_stop_window_manager() {
  local pid="${velmora_wm_pid:-}"
  velmora_wm_pid=
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  return 0
}

# Stops the Xvfb that velmora_start_xvfb started (velmora_xvfb_pid), or the one
# whose process id is given, and returns once it has gone.
velmora_stop_xvfb() {
  local pid="${1:-${velmora_xvfb_pid:-}}"
  velmora_xvfb_pid=
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  # A child of this shell is reaped here; any other is waited for, up to the
  # moment it has ended (a zombie has, though its reaper may take a while).
  wait "$pid" 2>/dev/null
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    case "$(ps -o stat= -p "$pid" 2>/dev/null)" in
      "" | Z*) return 0 ;;
    esac
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  return 0
}

# Ends the prefix's wine server, and with it every Wine process of the prefix,
# before the display that they use goes away: a process still connected when
# the display ends prints "X connection to :N broken". With "kill" at once;
# otherwise the server first has the time to end by itself, as it does once
# its last program has ended and Wine's own processes have shut down. Only a
# prefix that the project made has a server to stop: the wineserver command
# would write into any other folder.
velmora_stop_wine_server() {
  [ -f "$WINEPREFIX/.velmora-prefix" ] || return 0
  if [ "${1:-}" = kill ] || ! timeout 30 wineserver -w; then
    wineserver -k
    wineserver -w
  fi
  velmora_end_strays
} >/dev/null 2>&1

# Ends the Wine processes of the prefix that outlived its server. The server
# ends every process it knows; one that had lost it before (its server killed
# while it started, say) may live on in a thread of a library's own, as
# winedevice.exe does in libusb's, and would hold what it inherited forever.
velmora_end_strays() {
  local process thread environment
  for process in /proc/[0-9]*; do
    # A process whose first thread has ended shows its environment through
    # the others only.
    for thread in "$process"/task/*; do
      environment=$(tr '\0' '\n' <"$thread/environ" 2>/dev/null)
      [ -n "$environment" ] || continue
      grep -Fqx "WINEPREFIX=$WINEPREFIX" <<<"$environment" && grep -q '^WINELOADERNOEXEC=' <<<"$environment" \
        && kill -KILL "${process#/proc/}" 2>/dev/null
      break
    done
  done
}

# Takes the display of a running test session of this prefix, if there is one.
velmora_join_session() {
  local display pid
  [ -f "$velmora_session_file" ] || return 1
  read -r display pid <"$velmora_session_file" || return 1
  kill -0 "$pid" 2>/dev/null || return 1
  export DISPLAY="$display"
  export VELMORA_DISPLAY_DEPTH="$velmora_depth"
}

# Writes one value into the prefix's registry: wine reg add KEY /v NAME ...
# Fails with Wine's own words when the value did not go in.
velmora_reg_add() {
  local said
  said=$(wine reg add "$@" /f 2>&1 </dev/null) && return 0
  echo "velmora: could not write $3 of $1 into the registry of $WINEPREFIX: $said" >&2
  return 1
}

# Makes the prefix from nothing.
velmora_make_prefix() {
  wineboot -i >/dev/null 2>&1 || true
  # Every program of the prefix shares one virtual desktop, where Wine draws
  # window frames and menus itself; or none, and a window manager frames them.
  if [ "$velmora_desktop" != none ]; then
    velmora_reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default &&
      velmora_reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$velmora_desktop" || return 1
  fi
  # A crashing program ends with a backtrace on stderr instead of waiting
  # for someone to close Wine's crash dialog.
  velmora_reg_add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 &&
    # The system DPI, as a display scaled to 150 % has 144.
    velmora_reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$velmora_dpi" || return 1
  wineserver -w
  # Wine's own fonts (Marlett draws the caption buttons, Tahoma and MS Sans
  # Serif the dialogs): this Wine does not find them where Debian puts them.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  velmora_share_files
}

# The file Wine sets a prefix up from.
velmora_wine_inf=/usr/share/wine/wine.inf

# The files that Wine never writes once it has made a prefix (its programs,
# libraries, fonts and code pages: nine tenths of a prefix) are kept once for
# all the project's prefixes, whatever their kind: each is a hard link to its
# copy in build/wine-files/, named after its content, so that a 64-bit
# prefix's syswow64 shares the 32-bit DLLs of the others' system32. Every
# prefix still has its own registry, users' folders and wine server. A prefix
# on another file system keeps its own copies.
velmora_share_files() {
  local store="$velmora_root/build/wine-files" sum file
  mkdir -p "$store"
  # Copies that no prefix uses any more, left by a prefix made anew.
  find "$store" -type f -links 1 -delete
  find "$WINEPREFIX/drive_c" -path "$WINEPREFIX/drive_c/users" -prune -o -type f -links 1 \( \
    -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' -o -iname '*.ocx' \
    -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.ax' -o -iname '*.com' -o -iname '*.tlb' \
    -o -iname '*.vxd' -o -iname '*.ds' -o -iname '*.nls' -o -iname '*.ttf' -o -iname '*.msstyles' \
    \) -print0 | xargs -0 -r sha1sum |
    while read -r sum file; do
      ln "$file" "$store/$sum" 2>/dev/null || ln -f "$store/$sum" "$file" 2>/dev/null
    done
  return 0
}

# The stamp of a prefix made by this recipe, with these settings, by this Wine.
velmora_prefix_stamp() {
  local setting
  {
    wine --version
    declare -f velmora_make_prefix velmora_reg_add velmora_share_files
    for setting in "${velmora_prefix_settings[@]}"; do
      echo "$setting=${!setting}"
    done
  } | sha1sum | cut -d' ' -f1
}

# Whether Wine takes the prefix's configuration as up to date. Wine keeps in
# .update-timestamp the time of the wine.inf it last set the prefix up from;
# on a start that finds another, it updates the prefix in place, writing its
# programs and libraries again, through the links into build/wine-files/
# and so into every other prefix. Such a prefix is made anew instead.
velmora_prefix_up_to_date() {
  local seen
  seen=$(tr -d '\r\n' <"$WINEPREFIX/.update-timestamp" 2>/dev/null) || return 1
  [ "$seen" = disable ] || [ "$seen" = "$(stat -c %Y "$velmora_wine_inf" 2>/dev/null)" ]
}

# Makes the prefix once; concurrent callers wait for the first. A complete
# prefix carries the stamp of the recipe and settings above, written last; one without it
# (half made, or made by another recipe) is made anew, and so is one that Wine
# would update in place (velmora_prefix_up_to_date). Only a prefix that the
# project made is removed for that: one under build/, or one that carries the
# project's mark, which goes in before anything else does. Any other folder
# that is not empty is left as it is, and the prefix is not used.
velmora_ensure_prefix() {
  local stamp mark="$WINEPREFIX/.velmora-prefix"
  stamp=$(velmora_prefix_stamp)
  mkdir -p "$(dirname "$WINEPREFIX")" "$velmora_root/build"
  (
    flock 9
    [ "$(cat "$mark" 2>/dev/null)" = "$stamp" ] && velmora_prefix_up_to_date && exit 0
    if [ ! -f /usr/share/wine/fonts/marlett.ttf ]; then
      echo "velmora: Wine's fonts are missing (Debian's fonts-wine); run scripts/setup" >&2
      exit 1
    fi
    if [ -e "$WINEPREFIX" ] && [ -n "$(ls -A "$WINEPREFIX" 2>/dev/null)" ]; then
      case "$WINEPREFIX" in
        "$velmora_root"/build/*) ;;
        *)
          if [ ! -f "$mark" ]; then
            echo "velmora: $WINEPREFIX holds files that this project did not put there, so it is not used;" \
              "VELMORA_WINEPREFIX must name a new or empty folder, or a prefix that the project made" >&2
            exit 1
          fi
          ;;
      esac
      { wineserver -k; wineserver -w; velmora_end_strays; } >/dev/null 2>&1 9>&-
      rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX" && echo unfinished >"$mark" || exit 1
    # Only this shell holds the lock: a Wine process that outlived the making
    # would keep every later caller waiting.
    velmora_make_prefix 9>&- || exit 1
    echo "$stamp" >"$mark"
  ) 9>"$velmora_state.lock"
}
