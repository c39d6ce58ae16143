#!/usr/bin/env bash
# A pupil at the real keyboard and mouse, for a bounded time: see monkey.py.
# MIRUKADO_MONKEY_SECONDS sets the time (the second argument is the default), MIRUKADO_MONKEY_SEED
# replays a seed, MIRUKADO_MONKEY_ACTIONS stops after so many actions.
PROGRAM=$1
SECONDS_DEFAULT=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
need xsel xclip
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "skip: /usr/bin/python3 with python3-xlib missing"; exit $SKIP; }
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
args=(--seconds "${MIRUKADO_MONKEY_SECONDS:-$SECONDS_DEFAULT}" --work "$WORK" --picture "$here/../../assets/bear.png")
[ -n "${MIRUKADO_MONKEY_SEED:-}" ] && args+=(--seed "$MIRUKADO_MONKEY_SEED")
[ -n "${MIRUKADO_MONKEY_ACTIONS:-}" ] && args+=(--actions "$MIRUKADO_MONKEY_ACTIONS")
/usr/bin/python3 "$here/monkey.py" "${args[@]}" "$PROGRAM"
