#!/usr/bin/env bash
# tests/e2e/no_wine_errors.sh, fed lines as Wine prints them (each after its
# thread's id): an err: line that no reason of Wine's own explains fails the
# run, the err: lines it allows do not, and the command's own failure comes
# through either way.
. "$(dirname "$0")/scripttest.sh"

# expect WANTED STATUS LINE...: no_wine_errors.sh, running a command that
# prints the lines and exits with STATUS, exits with WANTED and passes the
# lines on.
expect() {
  local wanted=$1 status=$2 out got
  shift 2
  out=$(timeout 10 "$root/tests/e2e/no_wine_errors.sh" bash -c 'printf "%s\n" "${@:2}"; exit "$1"' lines "$status" "$@")
  got=$?
  [ "$got" = "$wanted" ] || fail "exit $got, not $wanted, for a command that exits $status and prints: $*; it said: $out"
  grep -qF -- "$1" <<<"$out" || fail "the command's output does not come through: $out"
}

allowed=(
  '0024:err:vulkan:wine_vk_init Failed to load libvulkan.so.1.'
  '0030:err:winediag:getaddrinfo Failed to resolve your host name IP'
  '0024:fixme:ddraw:ddraw7_Initialize Ignoring guid {00000000-0000-0000-0000-000000000000}.'
)
foreign='0024:err:d3d:wined3d_context_gl_create_wgl_ctx Failed to create a WGL context.'

expect 0 0 "${allowed[@]}"
expect 3 3 "${allowed[@]}"
expect 1 0 "${allowed[@]}" "$foreign"
expect 1 0 "${foreign#0024:}"
expect 4 4 "$foreign"
echo "PASS"
