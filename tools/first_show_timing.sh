#!/usr/bin/env bash
# The real start, as a user meets it: the program under a virtual display over a data
# folder, started RUNS times, each time the CPU time (every thread) until the window
# first shows and the longest wait of the window's thread in the two seconds after
# (QVN_AUDIT_FIRST_SHOW). The start-up probe quits before the show and misses both.
#
#   tools/first_show_timing.sh BIN_DIR [DATA_FOLDER] [RUNS]
#
# DATA_FOLDER is copied for each run (a start may repair and rewrite files); without
# one every run is a first start. Needs xvfb-run. Runs with loopback only where
# `unshare` allows it, so the update and price checks cannot leave the machine.
set -euo pipefail
bin_dir=$(cd "$1" && pwd)
data=${2:-}
runs=${3:-5}
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

one_run() {
    local scratch
    scratch=$(mktemp -d)
    mkdir -p "$scratch/home" "$scratch/data" "$scratch/config"
    if [ -n "$data" ]; then
        cp -r "$data" "$scratch/data/Quorvane"
    fi
    (
        cd "$bin_dir"
        # A process group of its own: xvfb-run leaves the program and the display
        # server running when only it is stopped, so the whole group is ended.
        HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
            QVN_AUDIT_FIRST_SHOW=1 setsid timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" ./qvn \
            >"$scratch/log" 2>&1 &
        local pid=$!
        # Two seconds of watching after the show, then the line; the window is closed by the timeout's end.
        for _ in $(seq 1 600); do
            if grep -q "longestGapMs=" "$scratch/log" 2>/dev/null; then
                break
            fi
            sleep 0.1
        done
        kill -TERM -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    )
    grep -o "cpuMsAtShow=[0-9]* watchedMs=[0-9]* longestGapMs=[0-9.]* longestGapEndMs=[0-9]* ticks=[0-9]* cpuMsAfter=[0-9]*" "$scratch/log" \
        || echo "no measure (see $scratch/log)"
    rm -rf "$scratch"
}

for run in $(seq 1 "$runs"); do
    printf 'run %s: ' "$run"
    if unshare -n true 2>/dev/null; then
        export -f one_run
        export bin_dir data
        unshare -n bash -c 'ip link set lo up 2>/dev/null || true; one_run'
    else
        one_run
    fi
done
