# Sourced by the wine scripts: the project's Wine environment.
velmora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The X display depth a program is to run at (VELMORA_XVFB_DEPTH, default 24).
# Another depth gets a prefix of its own, since a prefix's desktop lives on one
# display: build/wineprefix-16, say.
velmora_depth="${VELMORA_XVFB_DEPTH:-24}"
if [ "$velmora_depth" = 24 ]; then
  export WINEPREFIX="${WINEPREFIX:-$velmora_root/build/wineprefix}"
else
  export WINEPREFIX="$velmora_root/build/wineprefix-$velmora_depth"
fi
# The system DPI of the prefix (VELMORA_DPI, default 96, Windows' own). Another
# DPI gets a prefix of its own beside the depth's: build/wineprefix-dpi144, say.
velmora_dpi="${VELMORA_DPI:-96}"
[ "$velmora_dpi" = 96 ] || export WINEPREFIX="$WINEPREFIX-dpi$velmora_dpi"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINE_D3D_CONFIG="renderer=gdi"

# A test session (scripts/wine-session start) keeps one Xvfb for the prefix
# here: its display and process id, on one line.
velmora_session_file="$WINEPREFIX.session"

# Starts an Xvfb of the given depth (default 24), VELMORA_XVFB_SIZE large
# (default 1600x1200), and exports DISPLAY and its depth
# (VELMORA_DISPLAY_DEPTH). Sets velmora_xvfb_pid so the caller can stop it.
# The server runs in a session of its own and holds none of the caller's
# output, so it may outlive the caller.
velmora_start_xvfb() {
  local depth="${1:-24}" fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  setsid Xvfb -displayfd 3 -screen 0 "${VELMORA_XVFB_SIZE:-1600x1200}x$depth" -nolisten tcp \
    3>"$fifo" </dev/null >/dev/null 2>&1 &
  velmora_xvfb_pid=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
  export VELMORA_DISPLAY_DEPTH="$depth"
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

# Makes the prefix from nothing.
velmora_make_prefix() {
  wineboot -i >/dev/null 2>&1 || true
  # Every program of the prefix shares one virtual desktop, where Wine draws
  # window frames and menus itself.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${VELMORA_DESKTOP:-1280x1024}" /f >/dev/null 2>&1
  # A crashing program ends with a backtrace on stderr instead of waiting for
  # someone to close Wine's crash dialog.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  # The system DPI, as a display scaled to 150 % has 144.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$velmora_dpi" /f >/dev/null 2>&1
  wineserver -w
  # Wine's own fonts (Marlett draws the caption buttons, Tahoma and MS Sans
  # Serif the dialogs): this Wine does not find them where Debian puts them.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Makes the prefix once; concurrent callers wait for the first. A complete
# prefix carries the stamp of the recipe above, written last; one without it
# (half made, or made by another recipe) is made anew. Only the project's own
# prefixes under build/ are removed for that.
velmora_ensure_prefix() {
  local stamp
  stamp=$(declare -f velmora_make_prefix | sha1sum | cut -d' ' -f1)
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ "$(cat "$WINEPREFIX/.velmora-prefix" 2>/dev/null)" = "$stamp" ] && exit 0
    if [ ! -f /usr/share/wine/fonts/marlett.ttf ]; then
      echo "wine: Wine's fonts are missing (Debian's fonts-wine); run scripts/setup" >&2
      exit 1
    fi
    if [ -e "$WINEPREFIX" ]; then
      case "$WINEPREFIX" in
        "$velmora_root"/build/*) ;;
        *)
          echo "wine: $WINEPREFIX was not made by scripts/lib/wine-env.sh as it is now; remove it to have it made anew" >&2
          exit 1
          ;;
      esac
      wineserver -k >/dev/null 2>&1
      wineserver -w >/dev/null 2>&1
      rm -rf "$WINEPREFIX"
    fi
    velmora_make_prefix || exit 1
    echo "$stamp" >"$WINEPREFIX/.velmora-prefix"
  ) 9>"$WINEPREFIX.lock"
}
