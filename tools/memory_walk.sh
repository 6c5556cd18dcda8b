#!/bin/bash
# The resident memory of a real start and a walk over every tab, as docs/PERFORMANCE.md
# reports it. Starts build/bin/qvn under Xvfb in a fresh home (loopback only), prints VmHWM
# when the main window is first viewable, VmRSS 8 s later (the knowledge read after the
# window included), then VmRSS after each tab of two rounds over the ten tabs (English
# titles at 1280x800) and VmHWM/VmRSS after each round.
# usage: tools/memory_walk.sh BINDIR [DATA_FOLDER_TO_COPY] [DISPLAY]
#   DATA_FOLDER_TO_COPY: e.g. the folder `bench_big_data_folder --write=DIR --scales=1` wrote.
# Needs Xvfb and xdotool.
set -u
. "$(dirname "$0")/walk_start.sh"
walk_start "$(cd "$1" && pwd)" "${2:-}" "${3:-:87}"
status() { grep -E 'VmHWM|VmRSS' "/proc/$APP/status" | tr -s ' \t' ' ' | tr '\n' ' '; }
echo "shown: $(status)"
sleep 7
xdotool key Return; sleep 1; xdotool key Escape; sleep 1
echo "window+8s: $(status)"
for round in 1 2; do
    line=""
    for x in "${WALK_TAB_X[@]}"; do
        xdotool mousemove "$x" 18 click 1; sleep 1.5
        line="$line $(awk '/VmRSS/ {print $2}' "/proc/$APP/status")"
    done
    echo "round $round VmRSS kB per tab:$line"
    echo "after round $round: $(status)"
done
walk_stop
