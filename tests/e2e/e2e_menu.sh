#!/usr/bin/env bash
# The real program on an X display: splash, log-on with Enter, main menu, a drill opened and quit.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
start_program
menu=$(log_on)
echo "main menu: $menu"
# Launch button 2 (the addition sheet) stands at (120, 2520), 855 x 255.
click_twips "$menu" 540 2640
sheet=$(wait_window '^Tokel  １年生の たしざん$')
echo "addition sheet: $sheet"
# Its quit button stands at (7560, 1560), 855 x 375.
click_twips "$sheet" 7980 1740
wait_gone '^Tokel  １年生の たしざん$'
wait_window '^Tokel   ミルカド$' >/dev/null
# The menu's quit button ends the program.
click_twips "$menu" 7740 6300
wait_program_end "program still running after its quit button"
check_program_status
