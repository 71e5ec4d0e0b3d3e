# Sourced by the window benchmarks: need() for the commands a script runs, a
# work folder and a virtual display of the design size in $display. The game
# whose pid is in $game, the display and the folder are gone when the script
# exits, however it exits.
need() {
  command -v "$1" >/dev/null 2>&1 || { echo "$(basename "$0"): needs $1 (Debian package $2)" >&2; exit 1; }
}
need Xvfb xvfb
work=$(mktemp -d)
display=:$((300 + RANDOM % 200))
game=""
xvfb=""
cleanUp() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanUp EXIT
trap 'exit 1' INT TERM HUP
Xvfb "$display" -screen 0 1136x640x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
kill -0 "$xvfb" 2>/dev/null || { echo "$(basename "$0"): Xvfb did not start on $display:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
