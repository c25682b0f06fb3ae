#!/bin/sh
# Runs a command on an X server of its own: Xvfb on a display number it picks itself (-displayfd), so that
# tests running side by side never race for one, as two `xvfb-run -a` started together may.
#   on_own_x_server.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT…]
set -eu
screen=$1
shift
fifo_dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" 2>/dev/null &
server=$!
read -r display <"$fifo_dir/display"
DISPLAY=":$display" "$@"
