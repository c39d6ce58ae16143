#!/usr/bin/env bash
# An impatient pupil on the real program: ten quick clicks on the menu's background picture and a click
# on the quit button while the credits play. The credits play once, the clicks that waited are dropped,
# and the quit button then ends the program at once.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
start_program
menu=$(log_on)
sleep 0.5
started=$(date +%s%N)
# A free part of the background picture stands at (4500, 6750) twips; the quit button at (7320, 6120).
xdotool mousemove --window "$menu" 300 450 click --repeat 10 --delay 100 1 \
  mousemove --window "$menu" 516 420 click 1
# The clicks that waited behind the first play are dropped, the quit click with them. So the pupil
# clicks the quit button again every half second until the program has ended: it must end within 10 s
# of the first click, that is, after one play, not after one play for each click.
ended=""
for _ in $(seq 20); do
  sleep 0.5
  kill -0 "$PROGRAM_PID" 2>/dev/null || { ended=1; break; }
  xdotool mousemove --window "$menu" 516 420 click 1 2>/dev/null || true
done
took=$(( ($(date +%s%N) - started) / 1000000 ))
echo "from the first click to the end: $took ms"
{ [ -n "$ended" ] && [ "$took" -le 10000 ]; } || { echo "the program did not end within 10 s of the first click"; exit 1; }
check_program_status
