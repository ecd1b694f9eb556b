#!/usr/bin/env bash
# In ctest's place: starts a test session (scripts/wine-session start) and
# waits. SIGUSR1 has it stop the session, as ctest's last step does; killed,
# it ends without the stop.
root=$(cd "$(dirname "$0")/../.." && pwd)
trap '"$root/scripts/wine-session" stop; kill $waiting; exit' USR1
"$root/scripts/wine-session" start || exit
tail --pid=$$ -f /dev/null &
waiting=$!
wait $waiting
