#!/usr/bin/env bash
# Start-up phases of the game window: each build started ROUNDS times, side by
# side, on a virtual display with SDL's software renderer and no GL (a fresh
# data folder each time, so every start is a first run); a preloaded probe
# (startup_probe.cpp) notes when the libraries are loaded, the window is open,
# the preferences and the first font are opened, the audio device is opened
# and the first frame is presented, in milliseconds after exec. Extra options
# (--no-sound) go to the game.
#   bench/startup.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS] [GAME OPTIONS...]
# Needs Xvfb.
set -euo pipefail
build=$(realpath "$1")
other=${2:+$(realpath "$2")}
rounds=${3:-10}
shift $(($# < 3 ? $# : 3))
probe="$build/bench/libvelmora_startup_probe.so"
source "$(dirname "$0")/virtual_display.sh"

builds=("$build")
[ -n "$other" ] && builds+=("$other")
for ((round = 0; round < rounds; ++round)); do
  for b in "${builds[@]}"; do
    out="$work/$(echo "$b" | md5sum | cut -c1-8)"
    data=$(mktemp -d -p "$work")
    (
      export DISPLAY=$display SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 LD_PRELOAD=$probe \
        VELMORA_PROBE_OUT=$out VELMORA_PROBE_T0=${EPOCHREALTIME/./}
      exec "$b/app/velmora" --data-dir "$data" "$@"
    ) >/dev/null 2>&1 || true
  done
done

echo "start-up of the window, $rounds rounds, ms after exec: median (min - max); '-': not before the first frame"
for b in "${builds[@]}"; do
  echo "$b"
  for step in loaded sdl_init sdl_ready fonts_init fonts_ready window preferences audio_open audio_opened \
    font_match font_matched font_open font_opened first_frame; do
    grep -o " $step=[0-9]*" "$work/$(echo "$b" | md5sum | cut -c1-8)" | cut -d= -f2 | sort -n >"$work/values" || true
    count=$(wc -l <"$work/values")
    if [ "$count" -eq 0 ]; then
      printf '  %-13s -\n' "$step"
    else
      printf '  %-13s %7.1f  (%.1f - %.1f)  %d runs\n' "$step" \
        "$(sed -n "$(((count + 1) / 2))p" "$work/values")e-3" "$(head -1 "$work/values")e-3" \
        "$(tail -1 "$work/values")e-3" "$count"
    fi
  done
done
