#!/usr/bin/env bash
# A key on the splash closes it, and with it the real program: no other window shows.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
start_program
splash=$(wait_splash)
sleep 0.5
xdotool windowfocus --sync "$splash" 2>/dev/null || true
# The window goes away under xdotool, which may then complain.
xdotool key --window "$splash" a 2>/dev/null || true
wait_program_end "program still running after a key on the splash" || {
  xdotool search --onlyvisible --pid "$PROGRAM_PID" getwindowname %@ 2>/dev/null || true
  exit 1
}
check_program_status
