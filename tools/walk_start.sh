# Sourced by the walk scripts: starts BIN/qvn under Xvfb in a fresh home (loopback only)
# and waits until the main window is viewable.
#   walk_start BIN DATA_FOLDER_TO_COPY DISPLAY [THEME]
# Sets APP (the program's pid, which is also its GUI thread's id), XVFB and HOME_DIR;
# walk_stop ends both and removes the home; thread_us, settle and ms read the window
# thread's CPU. The tab positions are those of the English
# titles at 1280x800.
WALK_TAB_X=(71 213 297 379 462 546 647 752 837 912)

walk_start() {
    local bin=$1 data=$2 disp=$3 theme=${4:-light}
    HOME_DIR=$(mktemp -d); mkdir -p "$HOME_DIR/data/Quorvane" "$HOME_DIR/config"
    [ -n "$data" ] && cp -r "$data/." "$HOME_DIR/data/Quorvane/"
    [ -f "$HOME_DIR/data/Quorvane/settings.json" ] \
        || echo "{\"settings\":{\"theme\":\"$theme\",\"language\":\"en\",\"compareInfoSeen\":true}}" \
            > "$HOME_DIR/data/Quorvane/settings.json"
    Xvfb "$disp" -screen 0 1280x800x24 >/dev/null 2>&1 & XVFB=$!
    sleep 1
    export DISPLAY=$disp HOME=$HOME_DIR XDG_DATA_HOME=$HOME_DIR/data XDG_CONFIG_HOME=$HOME_DIR/config
    # unshare and bash both exec: the job's pid is the program's.
    unshare -n bash -c "ip link set lo up; cd '$bin' && exec ./qvn" >"$HOME_DIR/qvn.log" 2>&1 & APP=$!
    for _ in $(seq 1 3000); do
        [ -n "$(xdotool search --onlyvisible --name '^Quorvane v' 2>/dev/null | head -1)" ] && break
        sleep 0.01
    done
}

walk_stop() {
    kill "$APP"; sleep 1; kill "$XVFB"; rm -rf "$HOME_DIR"
}

# The thread's time on a CPU in microseconds: schedstat in ns where the kernel keeps it,
# else utime + stime in clock ticks from stat.
thread_us() {
    local task=/proc/$APP/task/$APP
    if [ -r "$task/schedstat" ]; then
        awk '{printf "%d\n", $1 / 1000}' "$task/schedstat"
    else
        # The name field may hold spaces: count from the closing parenthesis.
        sed 's/.*) //' "$task/stat" | awk -v hz="$(getconf CLK_TCK)" '{printf "%d\n", ($12 + $13) * 1000000 / hz}'
    fi
}
ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }

# Waits until the thread used under 2 ms in the last 500 ms (or 6 s passed).
settle() {
    local before now
    before=$(thread_us)
    for _ in $(seq 1 12); do
        sleep 0.5
        now=$(thread_us)
        [ $((now - before)) -lt 2000 ] && return
        before=$now
    done
}

# The first start's boxes (the documents folder, the welcome), answered as memory_walk.sh does.
walk_answer_first_start() {
    sleep 7
    xdotool key Return; sleep 1; xdotool key Escape; sleep 1
    settle
}
