#!/bin/bash
# A long working session in the real window, as docs/PERFORMANCE.md reports it: starts
# BINDIR/qvn under Xvfb with openbox in a fresh home (loopback only) and drives it with
# xdotool for MINUTES minutes. Each minute: eleven amount edits in the recipes table,
# seven tab switches (Ctrl+Tab), every fifth minute another theme picked in Settings; then
# it rests until the minute is over and prints the minute, VmRSS (MB), threads and open
# files. Positions are those of the English titles at 1280x800 on a first start.
# usage: tools/long_session_memory.sh BINDIR MINUTES [DISPLAY]
# Needs Xvfb, openbox and xdotool.
set -u
. "$(dirname "$0")/walk_start.sh"
walk_start "$(cd "$1" && pwd)" "" "${3:-:57}"
openbox >/dev/null 2>&1 & OPENBOX=$!
walk_answer_first_start
sample() {
    printf "%s %s %s %s\n" "$1" "$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$APP/status")" \
        "$(awk '/Threads/ {print $2}' "/proc/$APP/status")" "$(ls "/proc/$APP/fd" | wc -l)"
}
echo "minute RSS_MB threads fds"
sample 0
theme=Down
for minute in $(seq 1 "$2"); do
    start=$(date +%s)
    kill -0 "$APP" 2>/dev/null || { echo "the program ended"; break; }
    xdotool mousemove 294 18 click 1; sleep 1.5
    for edit in $(seq 0 10); do
        # The amount column of the first eight rows.
        xdotool mousemove 665 $((214 + 30 * (edit % 8))) click --repeat 2 1; sleep 0.4
        xdotool key ctrl+a; xdotool type "$((40 + (minute * 11 + edit) % 7))"; xdotool key Return
        sleep 1.6
    done
    for _ in $(seq 1 7); do xdotool key ctrl+Tab; sleep 1.5; done
    if [ $((minute % 5)) -eq 0 ]; then
        xdotool mousemove 836 18 click 1; sleep 1.5
        xdotool mousemove 340 104 click 1; sleep 0.8; xdotool key "$theme" Return; sleep 3
        [ "$theme" = Down ] && theme=Up || theme=Down
    fi
    while [ $(($(date +%s) - start)) -lt 60 ]; do sleep 1; done
    sample "$minute"
done
kill "$OPENBOX"
walk_stop
