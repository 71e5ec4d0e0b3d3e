#!/usr/bin/env bash
# What the game window costs, side by side for each build and each renderer
# choice ("picked": the one the game picks by itself; "software": SDL's
# software renderer, forced), on a virtual display, driven with the mouse:
# - standing still: the share of one core the game process uses and the
#   frames it presents over --still seconds on the main menu, both pages of
#   the achievement screen, the failed and the cleared dialogs of levels 1 and
#   2 and in every level of --levels (each entered from the menu; the run stops, saying so,
#   when the game does not log the level's button or the steps of an ending);
# - panning through the three panels of the --busiest level: core share,
#   frames presented and the CPU milliseconds per frame;
# - the peak memory (resident set) of one run of --visits level visits (nine
#   rooms entered from the menu, each panned through and restarted from its
#   pause dialog).
# Only the window's frames count (a preloaded probe, startup_probe.cpp, counts
# them and names the renderer; the one BUILD_DIR holds serves both builds).
# Builds take turns, so a busy machine weighs on both alike; CPU time is the
# game process's own.
#   bench/window_cost.sh [--still S] [--levels "1 2 ..."] [--busiest L] [--visits N]
#                        [--renderers "picked software"] BUILD_DIR [OTHER_BUILD_DIR]
# Needs Xvfb and xdotool.
set -euo pipefail
still=5
levels=$(seq -s ' ' 1 20)
busiest=13
visits=200
renderers="picked software"
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --still) still=$2 ;;
    --levels) levels=$2 ;;
    --busiest) busiest=$2 ;;
    --visits) visits=$2 ;;
    --renderers) renderers=$2 ;;
    *) echo "window_cost.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[[ $# -ge 1 ]] || { sed -n '2,/^set /p' "$0" | sed '$d' >&2; exit 2; }
builds=("$(realpath "$1")")
[[ -n ${2:-} ]] && builds+=("$(realpath "$2")")
source "$(dirname "$0")/fresh_packages.sh"
for build in "${builds[@]}"; do requireFreshPackages "$build"; done
source "$(dirname "$0")/virtual_display.sh"
need xdotool xdotool
export DISPLAY=$display SDL_AUDIODRIVER=dummy
probe="${builds[0]}/bench/libvelmora_startup_probe.so"
[[ -f $probe ]] || { echo "window_cost.sh: no $probe (build the bench target)" >&2; exit 1; }
results="$work/results"
: >"$results"

fail() {
  echo "window_cost.sh: $build, $renderer renderer: $*; the game's last lines:" >&2
  tail -n 5 "$work/log" >&2
  exit 1
}
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# Share of one core that CPU ticks $1 to $2 are over $3 seconds.
share() { awk -v a="$1" -v b="$2" -v t="$(getconf CLK_TCK)" -v s="$3" 'BEGIN { printf "%.3f", (b - a) / t / s }'; }
record() { echo "$1|$build|$renderer|$2" >>"$results"; }
click() { xdotool mousemove "$1" "$2" click 1; }
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.03
  done
  xdotool mouseup 1
}
# The lines the game logged from now on: checkLog TEXT fails unless one of them is "info: TEXT".
markLog() { mark=$(wc -l <"$work/log"); }
checkLog() { tail -n +$((mark + 1)) "$work/log" | grep -qxF "info: $1" || fail "$2"; }

startGame() {
  frames="$work/frames"
  : >"$frames"
  (
    [[ $renderer == software ]] && export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    exec env LD_PRELOAD="$probe" VELMORA_PROBE_FRAMES=1 VELMORA_PROBE_OUT="$frames" \
      "$build/app/velmora" --data-dir "$(mktemp -d -p "$work")" --open-all-levels
  ) >"$work/log" 2>&1 &
  game=$!
  sleep 4  # logo, loading tips, main menu
  kill -0 "$game" 2>/dev/null || fail "the game ended at start-up"
}
stopGame() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}
# Frames presented since the last call (the probe counts them from SIGUSR1 on).
framesSoFar() {
  kill -USR2 "$game"
  sleep 0.2
  tail -n 1 "$frames"
}
# Standing still for $still seconds: core share and frames, recorded as "$1".
standStill() {
  kill -USR1 "$game"
  local before
  before=$(cpuTicks)
  sleep "$still"
  local after
  after=$(cpuTicks)
  read -r count used <<<"$(framesSoFar | sed 's/[a-z_]*=//g')"
  record "$1 core" "$(share "$before" "$after" "$still")"
  record "$1 frames" "$count"
  rendererUsed=$used
}
openChapter1() { click 568 350 && sleep 0.8 && click 358 310 && sleep 0.8; }
enterLevel() {
  markLog
  click $((337 + 170 * (($1 - 1) % 5))) $((148 + 124 * (($1 - 1) / 5)))
  sleep 4.5  # 0.5 s, the level card for 2 s, the room
  checkLog "$1" "level $1 was not entered"
}
pan() { for arrow in "$@"; do click "$arrow" 320 && sleep 1; done; }
backToMenu() { click 1080 52 && sleep 0.6 && click 568 378 && sleep 2.5; }

# Drags the mask from the backpack onto $3,$4 and checks that it reached element $1 ("$2").
maskOnto() {
  markLog
  drag 384 584 "$3" "$4" && sleep 1.2
  checkLog "arg1: n90 on arg2: $1" "the mask did not reach $2"
}
screens() {
  startGame
  standStill "menu"
  click 224 581 && sleep 2
  standStill "achievements"
  click 950 48 && sleep 1  # the failed endings, whose viruses wobble locked or not
  standStill "achievements, failed endings"
  click 109 50 && sleep 1
  openChapter1
  enterLevel 1
  pan 1088
  click 750 388 && sleep 4  # the door first; the dialog and its effects settle
  standStill "level 1 failed dialog"
  click 330 538 && sleep 2.5  # back to the menu
  enterLevel 1
  click 310 481 && sleep 1  # the mask into the backpack, onto the boy, then the door
  maskOnto n89 "the boy" 700 412
  pan 1088
  click 750 388 && sleep 4
  standStill "level 1 cleared dialog"
  click 330 538 && sleep 2.5
  enterLevel 2
  click 200 560 && sleep 1  # the mask onto the sister
  maskOnto n102 "the sister" 880 414
  sleep 2.8
  standStill "level 2 failed dialog"
  click 330 538 && sleep 2.5
  enterLevel 2
  click 200 560 && sleep 1  # the mask into the bin
  pan 1088
  maskOnto n101 "the bin" 450 465
  sleep 2.8
  standStill "level 2 cleared dialog"
  stopGame
}

# Every level of --levels, nine to a run (the stamina of a first run).
rooms() {
  local -a all=($levels)
  for ((first = 0; first < ${#all[@]}; first += 9)); do
    startGame
    openChapter1
    for level in "${all[@]:first:9}"; do
      enterLevel "$level"
      standStill "level $level"
      if [[ $level == "$busiest" ]]; then
        framesSoFar >/dev/null
        kill -USR1 "$game"
        local before
        before=$(cpuTicks)
        pan 1088 1088 30 30
        local after
        after=$(cpuTicks)
        read -r count _ <<<"$(framesSoFar | sed 's/[a-z_]*=//g')"
        record "panning level $level core" "$(share "$before" "$after" 4)"
        record "panning level $level frames" "$count"
        record "panning level $level cpu ms a frame" \
          "$(awk -v a="$before" -v b="$after" -v t="$(getconf CLK_TCK)" -v n="$count" \
            'BEGIN { printf "%.2f", (n > 0 ? (b - a) / t * 1000 / n : 0) }')"
      fi
      backToMenu
    done
    stopGame
  done
  record "renderer" "$rendererUsed"
}

# --visits visits of nine rooms in one run: each room entered from the menu
# and panned through, then restarted from its pause dialog.
visitRooms() {
  startGame
  openChapter1
  local visited=0 each=$(((visits + 8) / 9))
  for level in 1 2 3 4 5 6 7 8 9; do
    ((visited < visits)) || break
    enterLevel "$level"
    pan 1088 30 30 1088
    for ((again = 1; again < each && visited + again < visits; ++again)); do
      click 1080 52 && sleep 0.6 && click 568 468 && sleep 2.6
    done
    visited=$((visited + again))
    backToMenu
  done
  record "peak MB, $visits visits" "$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")"
  stopGame
}

for renderer in $renderers; do
  for session in screens rooms visitRooms; do
    for build in "${builds[@]}"; do
      $session
    done
  done
done

echo "window cost, $still s standing still; builds:"
for i in "${!builds[@]}"; do echo "  $((i + 1)): ${builds[i]}"; done
awk -F'|' -v builds="${builds[*]}" -v renderers="$renderers" '
  BEGIN { nb = split(builds, b, " "); nr = split(renderers, r, " ") }
  !($1 in seen) { seen[$1] = 1; order[++rows] = $1 }
  { value[$1, $2, $3] = $4 }
  END {
    printf "%-34s", ""
    for (i = 1; i <= nr; ++i) for (j = 1; j <= nb; ++j) printf " %12s", j ": " r[i]
    printf "\n"
    for (k = 1; k <= rows; ++k) {
      printf "%-34s", order[k]
      for (i = 1; i <= nr; ++i) for (j = 1; j <= nb; ++j) {
        v = value[order[k], b[j], r[i]]
        printf " %12s", v == "" ? "-" : v
      }
      printf "\n"
    }
  }' "$results"
