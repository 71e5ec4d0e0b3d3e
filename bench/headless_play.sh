#!/usr/bin/env bash
# Headless play speed of chapter 1: every ending walkthrough of levels 1 to 20
# in the level tests replayed by velmora-drive, each as its own process from
# start-up, in game seconds per wall second (and per CPU second, steadier on a
# busy machine). Each replay must exit with status 0 and reach its ending (the
# lines its script's "# expect" header names); the first one that does not
# stops the benchmark with what it printed. Then the driver's peak memory over
# 10, 200 and 1000 level visits in one run (level 1 cleared and left, over and
# over). With a second build folder both builds run side by side, alternating
# script by script.
#   bench/headless_play.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]
# BUILD_DIR must hold the level tests, which write the scripts. The data
# folders are made under $TMPDIR (a tmpfs there keeps the disk out of the
# figures). Needs bash, awk and GNU time as /usr/bin/time (Debian package
# "time").
set -euo pipefail
shopt -s inherit_errexit
if [ ! -x /usr/bin/time ]; then
  echo "headless_play.sh: needs GNU time as /usr/bin/time (Debian package \"time\")" >&2
  exit 1
fi
build=$(realpath "$1")
other=${2:+$(realpath "$2")}
rounds=${3:-3}
source "$(dirname "$0")/fresh_packages.sh"
requireFreshPackages "$build"
[ -z "$other" ] || requireFreshPackages "$other"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

TZ=CST-8 VELMORA_WALKTHROUGH_SCRIPTS="$work/scripts" "$build/tests/levels_tests" \
  --gtest_filter='*Walkthroughs*' >"$work/tests.log" 2>&1 || { cat "$work/tests.log"; exit 1; }
scripts=()
for script in "$work"/scripts/*.drive; do
  level=$(sed -n 's/^# level \([0-9]*\)$/\1/p' "$script")
  [ -n "$level" ] && ((level <= 20)) && scripts+=("$script")
done
if [ ${#scripts[@]} -eq 0 ]; then
  echo "headless_play.sh: the level tests wrote no chapter-1 walkthrough" >&2
  exit 1
fi

# The walkthroughs' own start (the first line of each script says the same).
options=(--open-all-levels --platform android --start "2027-01-01 10:00:00")

# Stops the benchmark: which build and script failed, why, and what it printed last.
failed() {
  local drive=$1 script=$2 why=$3
  {
    echo "headless_play.sh: $drive $(basename "$script"): $why"
    tail -n 20 "$work/out" | sed 's/^/  /'
  } >&2
  exit 1
}

# Each "# expect PATTERN" line of the script must match a printed line (its time stamp left out).
checkEnding() {
  local drive=$1 script=$2 pattern line found
  while IFS= read -r pattern; do
    found=0
    while IFS= read -r line; do
      # shellcheck disable=SC2053
      if [[ ${line#* } == $pattern ]]; then
        found=1
        break
      fi
    done <"$work/out"
    ((found)) || failed "$drive" "$script" "no printed line matches: $pattern"
  done < <(sed -n 's/^# expect //p' "$script")
}

# Runs one script; prints "game_seconds wall_seconds cpu_seconds" as bash's `time`
# measures the driver process (fork, exec, run, exit; to the millisecond).
replay() {
  local drive=$1 script=$2 data status=0
  data=$(mktemp -d -p "$work")
  local TIMEFORMAT='%3R %3U %3S'
  { time "$drive" --data-dir "$data" "${options[@]}" "$script" >"$work/out" 2>&1 || status=$?; } 2>"$work/time"
  rm -rf "$data"
  ((status == 0)) || failed "$drive" "$script" "exit status $status"
  checkEnding "$drive" "$script"
  local game wall user sys
  game=$(tail -n 1 "$work/out" | cut -d' ' -f1)
  read -r wall user sys <"$work/time"
  echo "$game $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
}

# Peak resident size in kB of one run of `script`.
peakOf() {
  local drive=$1 script=$2 data status=0
  data=$(mktemp -d -p "$work")
  /usr/bin/time -o "$work/time" -f "%M" "$drive" --data-dir "$data" "${options[@]}" "$script" >"$work/out" 2>&1 ||
    status=$?
  rm -rf "$data"
  ((status == 0)) || failed "$drive" "$script" "exit status $status"
  tail -n 1 "$work/time"
}

# The largest peak resident size in kB over one run of every script.
peak() {
  local drive=$1 script most=0 kb
  for script in "${scripts[@]}"; do
    kb=$(peakOf "$drive" "$script")
    ((kb > most)) && most=$kb
  done
  echo "$most"
}

# A script of `visits` level visits: level 1 entered from the menu, cleared as
# its walkthrough clears it, and left through the cleared dialog (the stamina
# spent on entering comes back with the clear).
visitsScript() {
  local visits=$1 walkthrough="$work/scripts/level1_zhaokouzhao_cleared.drive" i
  [ -f "$walkthrough" ] || { echo "headless_play.sh: no walkthrough $(basename "$walkthrough")" >&2; exit 1; }
  sed -n '/^tap \*\*\/glistLevels\/\[0\]$/q;/^#/!p' "$walkthrough"
  for ((i = 0; i < visits; ++i)); do
    sed -n '/^tap \*\*\/glistLevels\/\[0\]$/,/^pref /{/^pref /!p}' "$walkthrough"
    printf 'tap #UIWin/btnBack\nwait 3\n'
  done
  echo "# expect analytics: level-finish 1"
}

builds=("$build")
[ -n "$other" ] && builds+=("$other")
sumOf() { echo "$work/$(echo "$1" | md5sum | cut -c1-8).sum"; }
for b in "${builds[@]}"; do : >"$(sumOf "$b")"; done
for ((round = 0; round < rounds; ++round)); do
  for script in "${scripts[@]}"; do
    for b in "${builds[@]}"; do
      replay "$b/app/velmora-drive" "$script" >>"$(sumOf "$b")"
    done
  done
done

# Peak memory over level visits, each run checked to have made every visit and cleared the level.
visitCounts=(10 200 1000)
declare -A visitPeak
for visits in "${visitCounts[@]}"; do
  visitsScript "$visits" >"$work/visits$visits.drive"
  for b in "${builds[@]}"; do
    drive="$b/app/velmora-drive"
    visitPeak[$b.$visits]=$(peakOf "$drive" "$work/visits$visits.drive")
    checkEnding "$drive" "$work/visits$visits.drive"
    made=$(grep -c ' scene: Level_zhaokouzhao$' "$work/out" || true)
    ((made == visits)) || failed "$drive" "$work/visits$visits.drive" "$made level visits instead of $visits"
  done
done
declare -A playPeak
for b in "${builds[@]}"; do playPeak[$b]=$(peak "$b/app/velmora-drive"); done

echo "chapter 1: ${#scripts[@]} walkthroughs x $rounds rounds, one velmora-drive process each, every ending reached"
printf '%-50s %10s %10s %12s %12s %9s\n' build "game s" "wall s" "game/wall" "game/cpu" "peak MB"
for b in "${builds[@]}"; do
  awk -v name="$b" -v peak="${playPeak[$b]}" '{ g += $1; w += $2; c += $3 }
    END { printf "%-50s %10.1f %10.2f %12.0f %12.0f %9.1f\n", name, g, w, g / w, (c > 0 ? g / c : 0), peak / 1024 }' \
    "$(sumOf "$b")"
done
echo "driver peak MB over level visits in one run"
printf '%-50s' build
for visits in "${visitCounts[@]}"; do printf ' %9s' "$visits"; done
echo
for b in "${builds[@]}"; do
  printf '%-50s' "$b"
  for visits in "${visitCounts[@]}"; do awk -v kb="${visitPeak[$b.$visits]}" 'BEGIN { printf " %9.1f", kb / 1024 }'; done
  echo
done
