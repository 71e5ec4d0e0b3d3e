#!/usr/bin/env bash
# Headless play speed: every ending walkthrough of the level tests replayed by
# velmora-drive, each as its own process from start-up, in game seconds per
# wall second (and per CPU second, steadier on a busy machine). With a second
# build folder both builds run side by side, alternating script by script.
#   bench/headless_play.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]
# BUILD_DIR must hold the level tests, which write the scripts.
set -euo pipefail
build=$(realpath "$1")
other=${2:+$(realpath "$2")}
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

TZ=CST-8 VELMORA_WALKTHROUGH_SCRIPTS="$work/scripts" "$build/tests/levels_tests" \
  --gtest_filter='*Walkthroughs*' >"$work/tests.log" 2>&1 || { cat "$work/tests.log"; exit 1; }
scripts=("$work"/scripts/*.drive)

# The walkthroughs' own start (the first line of each script says the same).
options=(--open-all-levels --platform android --start "2027-01-01 10:00:00")

# Runs one script; prints "game_seconds wall_seconds cpu_seconds" as bash's `time`
# measures the driver process (fork, exec, run, exit; to the millisecond).
replay() {
  local drive=$1 script=$2 data
  data=$(mktemp -d -p "$work")
  local TIMEFORMAT='%3R %3U %3S'
  { time "$drive" --data-dir "$data" "${options[@]}" "$script" >"$work/out" 2>&1; } 2>"$work/time"
  rm -rf "$data"
  local game wall user sys
  game=$(tail -n 1 "$work/out" | cut -d' ' -f1)
  read -r wall user sys <"$work/time"
  echo "$game $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
}

# The largest peak resident size in kB over one run of every script.
peak() {
  local drive=$1 script data most=0 kb
  for script in "${scripts[@]}"; do
    data=$(mktemp -d -p "$work")
    /usr/bin/time -o "$work/time" -f "%M" "$drive" --data-dir "$data" "${options[@]}" "$script" >/dev/null 2>&1
    rm -rf "$data"
    kb=$(cat "$work/time")
    ((kb > most)) && most=$kb
  done
  echo "$most"
}

builds=("$build")
[ -n "$other" ] && builds+=("$other")
for b in "${builds[@]}"; do : >"$work/$(echo "$b" | md5sum | cut -c1-8).sum"; done
for ((round = 0; round < rounds; ++round)); do
  for script in "${scripts[@]}"; do
    for b in "${builds[@]}"; do
      replay "$b/app/velmora-drive" "$script" >>"$work/$(echo "$b" | md5sum | cut -c1-8).sum"
    done
  done
done

echo "${#scripts[@]} walkthroughs x $rounds rounds, one velmora-drive process each"
printf '%-50s %10s %10s %12s %12s %9s\n' build "game s" "wall s" "game/wall" "game/cpu" "peak MB"
for b in "${builds[@]}"; do
  awk -v name="$b" -v peak="$(peak "$b/app/velmora-drive")" '{ g += $1; w += $2; c += $3 }
    END { printf "%-50s %10.1f %10.2f %12.0f %12.0f %9.1f\n", name, g, w, g / w, (c > 0 ? g / c : 0), peak / 1024 }' \
    "$work/$(echo "$b" | md5sum | cut -c1-8).sum"
done
