#!/usr/bin/env bash
# Runs a test program on a private X display with a window manager, on the xcb platform.
TEST_PROGRAM=$1
shift
. "$(dirname "$0")/lib.sh"
need xsel xclip
WORK=$(mktemp -d)
trap cleanup EXIT
start_display
unset QT_QPA_PLATFORM
"$TEST_PROGRAM" "$@"
