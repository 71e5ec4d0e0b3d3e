#!/usr/bin/env bash
# What the game window costs, side by side for each build, on a virtual
# display with SDL's software renderer and no GL: the share of one core the
# main menu uses standing still, then in level LEVEL (entered with the mouse,
# standing still and while panning through its three panels), the frames
# drawn while panning and the mean milliseconds from clearing to presenting
# one (through the preloaded probe), and the peak memory (resident set).
#   bench/window_cost.sh BUILD_DIR [OTHER_BUILD_DIR] [LEVEL] [SECONDS]
# Needs Xvfb and xdotool.
set -euo pipefail
build=$(realpath "$1")
other=${2:+$(realpath "$2")}
level=${3:-13}
seconds=${4:-10}
source "$(dirname "$0")/virtual_display.sh"
export DISPLAY=$display SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Share of one core that CPU ticks $1 to $2 are over $3 seconds.
share() { awk -v a="$1" -v b="$2" -v t="$(getconf CLK_TCK)" -v s="$3" 'BEGIN { printf "%.3f", (b - a) / t / s }'; }
# Share of one core that process $1 uses over $2 seconds.
coreShare() {
  local before
  before=$(cpuTicks "$1")
  sleep "$2"
  share "$before" "$(cpuTicks "$1")" "$2"
}
click() { xdotool mousemove "$1" "$2" click 1; }

probe="$build/bench/libvelmora_startup_probe.so"
printf '%-40s %10s %10s %10s %8s %9s %8s\n' build "menu core" "room core" "panning" frames "frame ms" "peak MB"
for b in "$build" ${other:+"$other"}; do
  frames="$work/frames-$RANDOM"
  LD_PRELOAD=$probe VELMORA_PROBE_FRAMES=1 VELMORA_PROBE_OUT=$frames \
    "$b/app/velmora" --data-dir "$work/data-$RANDOM" --open-all-levels >/dev/null 2>&1 &
  game=$!
  sleep 4
  menu=$(coreShare $game "$seconds")
  click 567 347 && sleep 0.8 && click 357 305 && sleep 0.8  # start, first chapter
  click $((337 + 170 * ((level - 1) % 5))) $((148 + 124 * ((level - 1) / 5)))
  sleep 4
  room=$(coreShare $game "$seconds")
  before=$(cpuTicks $game)
  kill -USR1 $game
  for arrow in 1105 1105 30 30; do click $arrow 320 && sleep 1; done
  after=$(cpuTicks $game)
  panning=$(share "$before" "$after" 4)
  peak=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")
  kill $game
  wait $game 2>/dev/null || true
  read -r count draw <<<"$(sed 's/[a-z_]*=//g' "$frames")"
  printf '%-40s %10s %10s %10s %8s %9s %8s\n' "$b" "$menu" "$room" "$panning" "$count" "$draw" "$peak"
done
