#!/usr/bin/env bash
# Runs the command given (scripts/wine-run and a test) and exits with its
# status, or with 1 when Wine's output over the whole run, that of every
# process of the run's prefix, holds an err: line that the list below does not
# name. The output goes on to the caller as it comes, so a run that is killed
# keeps it.
set -uo pipefail

# The err: lines that Wine prints for its own reasons, each with the reason.
# A plain program that only creates a DirectDraw object prints them too.
allowed=(
  # DirectDrawCreateEx: Wine's display driver asks for Vulkan to learn the
  # adapter, and the machine has no 32-bit Vulkan loader (libvulkan1:i386).
  'err:vulkan:wine_vk_init Failed to load libvulkan.so.1.'
  # Wine looks up the machine's own host name as its network part starts;
  # on a machine whose name is in neither /etc/hosts nor DNS (a fresh
  # container or chroot) the lookup fails, for `wine cmd` as for Velmora.
  'err:winediag:getaddrinfo Failed to resolve your host name IP'
)

[ $# -ge 1 ] || { echo "usage: no_wine_errors.sh COMMAND [ARGS]" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

# Each line starts with the thread's id: 0024:err:...
errors=$(grep -E '^([0-9a-f]+:)?err:' "$log" | sed -E 's/^[0-9a-f]+://' | grep -vxF -f <(printf '%s\n' "${allowed[@]}"))
if [ -n "$errors" ]; then
  echo "Wine printed err: lines that no reason of Wine's own explains:"
  sed 's/^/  /' <<<"$errors"
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
