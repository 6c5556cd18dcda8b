#!/bin/bash
# The whole process of a first start and a walk over every tab twice, for QVN or for the
# peer program it is compared with (docs/PERFORMANCE.md, "the walk, like with like"): starts
# the program in a fresh home on the X server DISPLAY (loopback only), waits until its
# window is viewable and the process is quiet, clicks every tab twice, each time until
# the process is quiet again, and prints the process's CPU (every thread, utime + stime,
# from exec to the walk's end), VmRSS and VmHWM; then ends the program. Both programs are
# walked at 1280x800 in English with their first start's content, the peer's window sized
# to the screen (there is no window manager). For pairs run in turn, under farm-bench:
#   Xvfb :61 -screen 0 1280x800x24 &
#   farm-bench -n 5 --timeout 600 -- tools/walk_whole_process.sh :61 qvn build/bin \
#       --vs 'tools/walk_whole_process.sh :61 brewtarget'
# (the X server outside the pair: its drawing is neither program's CPU). Each run also
# appends its line to $WALK_LOG when it is set.
# usage: tools/walk_whole_process.sh DISPLAY qvn BINDIR | DISPLAY brewtarget
# Needs xdotool; the peer is Debian's brewtarget package.
set -u
export DISPLAY=$1
program=$2
HOME_DIR=$(mktemp -d); mkdir -p "$HOME_DIR/data/Quorvane" "$HOME_DIR/config"
export HOME=$HOME_DIR XDG_DATA_HOME=$HOME_DIR/data XDG_CONFIG_HOME=$HOME_DIR/config
case $program in
qvn)
    bin=$(cd "$3" && pwd)
    echo '{"settings":{"theme":"light","language":"en","compareInfoSeen":true}}' \
        > "$HOME_DIR/data/Quorvane/settings.json"
    # unshare and bash both exec: the job's pid is the program's.
    unshare -n bash -c "ip link set lo up; cd '$bin' && exec ./qvn" >"$HOME_DIR/run.log" 2>&1 & APP=$!
    title='^Quorvane v'
    # The tab titles at 1280x800 in English.
    tabs=(71:18 213:18 297:18 379:18 462:18 546:18 647:18 752:18 837:18 912:18)
    ;;
brewtarget)
    unshare -n bash -c "ip link set lo up; exec brewtarget" >"$HOME_DIR/run.log" 2>&1 & APP=$!
    title='^Brewtarget'
    # The eight trees of the left tool box, the recipe's three pages, its five ingredient pages.
    tabs=(42:154 42:192 42:229 42:266 42:303 42:340 42:377 42:414
          382:96 450:96 525:96 404:503 490:503 578:503 666:503 727:503)
    ;;
*) echo "usage: $0 DISPLAY qvn BINDIR | DISPLAY brewtarget" >&2; exit 2 ;;
esac

process_us() {
    sed 's/.*) //' "/proc/$APP/stat" | awk -v hz="$(getconf CLK_TCK)" '{printf "%d\n", ($12 + $13) * 1000000 / hz}'
}
# Until the whole process used under 2 ms of CPU in half a second (at most 6 s).
settle() {
    local before now
    before=$(process_us)
    for _ in $(seq 1 12); do
        sleep 0.5
        now=$(process_us)
        [ $((now - before)) -lt 2000 ] && return
        before=$now
    done
}

window=""
for _ in $(seq 1 3000); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.01
done
if [ -z "$window" ]; then
    echo "$program: no window" >&2; kill "$APP"; wait "$APP"; rm -rf "$HOME_DIR"; exit 1
fi
case $program in
qvn)
    # The first start's boxes (the documents folder, the welcome), as tab_walk_cpu.sh answers them.
    sleep 7; xdotool key Return; sleep 1; xdotool key Escape; sleep 1 ;;
brewtarget)
    xdotool windowsize "$window" 1280 800; xdotool windowmove "$window" 0 0 ;;
esac
settle
start_ms=$(($(process_us) / 1000))
for round in 1 2; do
    for tab in "${tabs[@]}"; do
        xdotool mousemove "${tab%:*}" "${tab#*:}" click 1
        settle
    done
done
line=$(printf "%s start+walk cpuMs=%d startCpuMs=%d rssMB=%s hwmMB=%s" "$program" "$(($(process_us) / 1000))" "$start_ms" \
    "$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$APP/status")" \
    "$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$APP/status")")
echo "$line"
[ -n "${WALK_LOG:-}" ] && echo "$line" >> "$WALK_LOG"
kill "$APP"; wait "$APP"
rm -rf "$HOME_DIR"
