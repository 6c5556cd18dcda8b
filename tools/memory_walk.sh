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
BIN=$(cd "$1" && pwd); DATA=${2:-}; DISP=${3:-:87}
HOME_DIR=$(mktemp -d); mkdir -p "$HOME_DIR/data/Quorvane" "$HOME_DIR/config"
[ -n "$DATA" ] && cp -r "$DATA/." "$HOME_DIR/data/Quorvane/"
[ -f "$HOME_DIR/data/Quorvane/settings.json" ] \
    || echo '{"settings":{"theme":"light","language":"en","compareInfoSeen":true}}' > "$HOME_DIR/data/Quorvane/settings.json"
Xvfb "$DISP" -screen 0 1280x800x24 >/dev/null 2>&1 & XVFB=$!
sleep 1
export DISPLAY=$DISP HOME=$HOME_DIR XDG_DATA_HOME=$HOME_DIR/data XDG_CONFIG_HOME=$HOME_DIR/config
# unshare and bash both exec: the job's pid is the program's.
unshare -n bash -c "ip link set lo up; cd '$BIN' && exec ./qvn" >"$HOME_DIR/qvn.log" 2>&1 & APP=$!
status() { grep -E 'VmHWM|VmRSS' "/proc/$APP/status" | tr -s ' \t' ' ' | tr '\n' ' '; }
for _ in $(seq 1 3000); do
    [ -n "$(xdotool search --onlyvisible --name '^Quorvane v' 2>/dev/null | head -1)" ] && break
    sleep 0.01
done
echo "shown: $(status)"
sleep 7
xdotool key Return; sleep 1; xdotool key Escape; sleep 1
echo "window+8s: $(status)"
for round in 1 2; do
    line=""
    for x in 71 213 297 379 462 546 647 752 837 912; do
        xdotool mousemove "$x" 18 click 1; sleep 1.5
        line="$line $(awk '/VmRSS/ {print $2}' "/proc/$APP/status")"
    done
    echo "round $round VmRSS kB per tab:$line"
    echo "after round $round: $(status)"
done
kill "$APP"; sleep 1; kill "$XVFB"; rm -rf "$HOME_DIR"
