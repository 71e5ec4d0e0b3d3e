#!/usr/bin/env bash
# Start-up phases of the game window: each build started ROUNDS times for each
# renderer choice ("picked": the one the game picks by itself; "software":
# SDL's software renderer, forced), side by side, on a virtual display (a
# fresh data folder each time, so every start is a first run); a preloaded
# probe (startup_probe.cpp, the one BUILD_DIR holds) notes when the libraries
# are loaded, the window is open, the preferences and the first font are
# opened, the audio device is opened and the window's first frame is
# presented, in milliseconds after exec, and which renderer drew it. Extra
# options (--no-sound) go to the game.
#   bench/startup.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS] [GAME OPTIONS...]
# RENDERERS="picked" (or "software") limits the choices. Needs Xvfb.
set -euo pipefail
build=$(realpath "$1")
other=${2:+$(realpath "$2")}
rounds=${3:-10}
shift $(($# < 3 ? $# : 3))
renderers=${RENDERERS:-picked software}
probe="$build/bench/libvelmora_startup_probe.so"
source "$(dirname "$0")/fresh_packages.sh"
requireFreshPackages "$build"
[ -z "$other" ] || requireFreshPackages "$other"
source "$(dirname "$0")/virtual_display.sh"
[[ -f $probe ]] || { echo "startup.sh: no $probe (build the bench target)" >&2; exit 1; }

builds=("$build")
[ -n "$other" ] && builds+=("$other")
outOf() { echo "$work/$(echo "$1 $2" | md5sum | cut -c1-8)"; }
for renderer in $renderers; do for b in "${builds[@]}"; do : >"$(outOf "$b" "$renderer")"; done; done
for ((round = 0; round < rounds; ++round)); do
  for renderer in $renderers; do
    for b in "${builds[@]}"; do
      data=$(mktemp -d -p "$work")
      (
        [[ $renderer == software ]] && export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
        export DISPLAY=$display LD_PRELOAD=$probe VELMORA_PROBE_OUT=$(outOf "$b" "$renderer") \
          VELMORA_PROBE_T0=${EPOCHREALTIME/./}
        exec "$b/app/velmora" --data-dir "$data" "$@"
      ) >/dev/null 2>&1 &
      game=$!
      wait "$game" || true
      game=""
    done
  done
done

echo "start-up of the window, $rounds rounds, ms after exec: median (min - max); '-': not before the first frame"
for renderer in $renderers; do
  for b in "${builds[@]}"; do
    out=$(outOf "$b" "$renderer")
    echo "$b, $renderer renderer (drawn by: $(grep -o ' renderer=[a-z0-9]*' "$out" | cut -d= -f2 | sort | uniq -c |
      awk '{ printf "%s%s x%d", (NR > 1 ? ", " : ""), $2, $1 }'))"
    for step in loaded sdl_init sdl_ready fonts_init fonts_ready window preferences audio_open audio_opened \
      font_match font_matched font_open font_opened first_frame; do
      grep -o " $step=[0-9]*" "$out" | cut -d= -f2 | sort -n >"$work/values" || true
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
done
