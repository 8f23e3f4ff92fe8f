#!/bin/sh
# Runs a Windows program of the cross build under Wine, as CTest's emulator:
# its arguments, exit status, standard output and error pass through. Wine's
# own diagnostics are silenced unless WINEDEBUG asks for them.
export WINEDEBUG="${WINEDEBUG:--all}"
# Wine's server outlives the program; started by the program it would hold
# the output pipe open and CTest would wait for it. So it is started here,
# detached, and kept for a minute between programs (a no-op when it runs).
wineserver -p 60 </dev/null >/dev/null 2>&1 || true
exec wine "$@"
