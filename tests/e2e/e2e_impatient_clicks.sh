#!/usr/bin/env bash
# An impatient pupil on the real program: clicks on the menu's background picture while the credits play,
# each a click of its own, and on the quit button. The credits play once: the clicks made meanwhile are
# dropped, the quit click with them, and a click on the quit button after the play ends the program at
# once.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
need_xlib
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
start_program
menu=$(log_on)
sleep 0.5
# A free part of the background picture stands at (4500, 6750) twips; the quit button at (7320, 6120).
picture=(mousemove --window "$menu" 300 450)
quit=(mousemove --window "$menu" 516 420)

# How long one play takes on this machine and build: the program answers no ping until the play has ended.
started=$(now_ms)
xdotool "${picture[@]}" click 1
wait_ping_answer "$menu"
play=$(( $(now_ms) - started ))

# Clicks 450 ms apart, more than Qt's double-click interval on X11 without XSettings (400 ms): each one
# handled would play the credits again. The last comes well before the play ends, and the quit click
# after it.
burst=("${picture[@]}" click --delay 0 1)
clicks=1
while [ "$clicks" -lt 5 ] && [ $(( clicks * 450 )) -le $(( play - 300 )) ]; do
  burst+=(sleep 0.45 click --delay 0 1)
  clicks=$(( clicks + 1 ))
done
[ "$clicks" -ge 2 ] || { echo "one play took $play ms: too short for a second click"; exit 1; }
started=$(now_ms)
xdotool "${burst[@]}" "${quit[@]}" click --delay 0 1
# The ping is answered when the first play ends, and the input read with it is handled just after.
wait_ping_answer "$menu"
answered=$(( $(now_ms) - started ))
sleep 0.2
shown() { [ -n "$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true)" ]; }
shown || { echo "the quit click made while the credits played was not dropped"; exit 1; }
# The pupil clicks the quit button once more: the program's windows go at once, after one play and not
# after one play for each click.
xdotool "${quit[@]}" click --delay 0 1
for _ in $(seq 1200); do shown || break; sleep 0.05; done
took=$(( $(now_ms) - started ))
shown && { echo "the quit button left the windows on the screen"; exit 1; }
limit=$(( play * 3 / 2 + 200 ))
echo "one play: $play ms; $clicks clicks 450 ms apart and the quit button: a ping answered after" \
  "$answered ms, the windows gone after $took ms (at most $limit)"
[ "$took" -le "$limit" ] || { echo "the clicks made while the credits played were not dropped"; exit 1; }
wait_program_end "the program did not end after its windows went"
check_program_status
