#!/bin/bash
# The window thread's CPU of a real first start and of a walk over every tab twice, as
# docs/PERFORMANCE.md reports them: the CPU until the main window is first viewable, then
# for each tab of two rounds the CPU from its click until the window's thread is quiet
# again (under 2 ms in half a second, at most 6 s), each round's sum, and the walk's
# ratio to the start, and the same for the whole process (every thread: work moved to a
# pool thread is still CPU the walk takes). With SHOTS_DIR each tab is photographed once settled, in both
# rounds (round-tab.png), for `compare -metric AE` against another build's shots.
# usage: tools/tab_walk_cpu.sh BINDIR [THEME] [SHOTS_DIR] [DISPLAY]
#   THEME: light (default), dark, qvn_gold...
# Needs Xvfb, xdotool and, for the shots, ImageMagick's import.
set -u
. "$(dirname "$0")/walk_start.sh"
theme=${2:-light}; shots=${3:-}
[ -n "$shots" ] && mkdir -p "$shots"
walk_start "$(cd "$1" && pwd)" "" "${4:-:88}" "$theme"

# The whole process's utime + stime in microseconds, from its stat line.
process_us() {
    sed 's/.*) //' "/proc/$APP/stat" | awk -v hz="$(getconf CLK_TCK)" '{printf "%d\n", ($12 + $13) * 1000000 / hz}'
}
shown=$(thread_us); shown_process=$(process_us)
echo "window thread CPU until the window shows: $(ms "$shown") ms"
walk_answer_first_start
walk=0; walk_process_from=$(process_us)
for round in 1 2; do
    line=""; sum=0; tab=0
    for x in "${WALK_TAB_X[@]}"; do
        before=$(thread_us)
        xdotool mousemove "$x" 18 click 1
        settle
        # The settle's last quiet half second is not the tab's, but its few idle wake-ups are counted.
        spent=$(($(thread_us) - before))
        sum=$((sum + spent)); line="$line $(ms "$spent")"
        [ -n "$shots" ] && import -window root "$shots/$round-$tab.png"
        tab=$((tab + 1))
    done
    walk=$((walk + sum))
    echo "round $round ms per tab:$line; round $(ms "$sum") ms"
done
echo "walk $(ms "$walk") ms, $(awk -v w="$walk" -v s="$shown" 'BEGIN {printf "%.2f", w / s}')x the start's $(ms "$shown") ms"
walk_process=$(($(process_us) - walk_process_from))
echo "process: walk $(ms "$walk_process") ms, $(awk -v w="$walk_process" -v s="$shown_process" 'BEGIN {printf "%.2f", w / s}')x its start's $(ms "$shown_process") ms"
walk_stop
