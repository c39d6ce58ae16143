# Shared steps of the end-to-end tests: a private X display and the real program on it.
set -euo pipefail
SKIP=77
need() { for tool in "$@"; do command -v "$tool" >/dev/null || { echo "skip: $tool missing"; exit $SKIP; }; done; }

# Xvfb picks a free display itself and writes its number once it is up: tests run side by side (the
# plain and the sanitizer build, other checkouts) never share a display.
start_display() {
  need Xvfb xdotool
  local number_file="${WORK:-/tmp}/display-number"
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  [ -s "$number_file" ] || { echo "Xvfb did not start"; exit 1; }
  DISPLAY_NUMBER=$(head -n 1 "$number_file")
  export DISPLAY=":$DISPLAY_NUMBER"
  xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb did not answer"; exit 1; }
  start_window_manager
}

# A pupil's desktop has a window manager: it frames, places, minimises and closes windows.
start_window_manager() {
  need openbox xprop
  openbox --sm-disable >"${WORK:-/tmp}/openbox.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start"; exit 1
}

start_program() {
  unset QT_QPA_PLATFORM
  export QT_QPA_PLATFORM=xcb
  "$PROGRAM" >"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
}

cleanup() {
  [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

now_ms() { date +%s%3N; }

need_xlib() {
  /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "skip: /usr/bin/python3 with python3-xlib missing"; exit $SKIP; }
}

# Sends the window manager's ping to a window of the program and waits up to $2 seconds (60 by default)
# for the answer; fails without one. Qt answers it as soon as it reads the window system's events again,
# before it handles the input read with it: so the answer tells when a busy handler has ended, not when
# the input queued behind it has been handled. Needs python3-xlib (need_xlib).
wait_ping_answer() {
  /usr/bin/python3 - "$1" "${2:-60}" <<'PYTHON'
import select, sys, time
from Xlib import X, display, error, protocol

window_id, seconds = int(sys.argv[1], 0), float(sys.argv[2])
screen = display.Display()
# Qt sends its answer to the root window, to those who ask for its structure.
screen.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
protocols, ping = screen.intern_atom("WM_PROTOCOLS"), screen.intern_atom("_NET_WM_PING")
# Far above the server times that the window manager's own pings carry.
stamp = 0x40000000 + int(time.monotonic() * 1000) % 0x10000000
window = screen.create_resource_object("window", window_id)
window.send_event(protocol.event.ClientMessage(
    window=window_id, client_type=protocols, data=(32, [ping, stamp, window_id, 0, 0])), event_mask=0)
screen.flush()
end = time.monotonic() + seconds
while time.monotonic() < end:
    while screen.pending_events():
        event = screen.next_event()
        if event.type == X.ClientMessage and event.client_type == protocols \
                and list(event.data[1][:2]) == [ping, stamp]:
            sys.exit(0)
    try:
        window.get_geometry()
    except error.XError:
        sys.exit("the window is gone")
    select.select([screen], [], [], min(0.2, max(0.0, end - time.monotonic())))
sys.exit(f"no answer to a ping within {seconds:.0f} s")
PYTHON
}

# Waits for a visible window whose name matches, and prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window matching '$pattern'" >&2
  xdotool search --onlyvisible --name '.' getwindowname %@ >&2 2>/dev/null || true
  return 1
}

# Waits until no visible window's name matches.
wait_gone() {
  local pattern=$1
  for _ in $(seq 150); do
    [ -z "$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  echo "window '$pattern' still there" >&2
  return 1
}

# Clicks at a point of a window given in twips (15 twips a pixel).
click_twips() {
  local id=$1 x=$(( $2 / 15 )) y=$(( $3 / 15 ))
  xdotool mousemove --window "$id" "$x" "$y" sleep 0.2 click 1
  sleep 0.3
}

# The splash has no caption: it is the program's only visible window at first.
wait_splash() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no splash" >&2
  return 1
}

# From the splash to the main menu; prints the menu's id.
log_on() {
  local splash login
  splash=$(wait_splash)
  sleep 0.5
  click_twips "$splash" 3000 2000
  login=$(wait_window '^ﾛｸﾞｵﾝ$')
  sleep 0.3
  xdotool windowfocus --sync "$login" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  wait_window '^Tokel   ミルカド$'
}

# Waits up to 10 s for the program to end; says why and fails when it does not.
wait_program_end() {
  for _ in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || return 0; sleep 0.1; done
  echo "$1"
  return 1
}

# Prints the program's log and exit status, which also carries any sanitizer report; fails unless 0.
check_program_status() {
  local status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  cat "$WORK/program.log"
  echo "program ended with status $status"
  [ "$status" -eq 0 ]
}
