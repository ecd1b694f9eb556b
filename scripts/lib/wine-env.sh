# Sourced by the wine scripts: the project's Wine environment.
velmora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

export WINEPREFIX="${WINEPREFIX:-$velmora_root/build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINE_D3D_CONFIG="renderer=gdi"

# Starts an Xvfb of the given depth (default 24) and exports DISPLAY.
# Sets velmora_xvfb_pid so the caller can stop it.
velmora_start_xvfb() {
  local depth="${1:-24}" fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "1600x1200x$depth" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  velmora_xvfb_pid=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
}

# Runs at a chosen display depth: a prefix of that depth's own (a prefix's
# virtual desktop lives on one display), held by one caller at a time, and an
# Xvfb of that depth for it.
velmora_use_depth() {
  export WINEPREFIX="$velmora_root/build/wineprefix-$1"
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 8>"$WINEPREFIX.display.lock"
  flock 8
  velmora_start_xvfb "$1"
}

# Makes the prefix once; concurrent callers wait for the first.
velmora_ensure_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.velmora-ready" ]; then
      wineboot -i >/dev/null 2>&1 || true
      # Every program of the prefix shares one virtual desktop, where Wine
      # draws window frames and menus itself.
      wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${VELMORA_DESKTOP:-1280x1024}" /f >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.velmora-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}
