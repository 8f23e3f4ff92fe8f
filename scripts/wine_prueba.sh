#!/bin/sh
# Runs a Windows program of the cross build under Wine, as CTest's emulator:
# its arguments, exit status, standard output and error pass through. Wine's
# own diagnostics are silenced unless WINEDEBUG asks for them.
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
