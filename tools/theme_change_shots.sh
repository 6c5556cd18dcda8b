#!/bin/bash
# A theme changed in a working window, as docs/PERFORMANCE.md reports it: a first start
# in the light theme opens every tab once, then picks dark, qvn_gold and light again on
# the settings page; for each change it prints the window thread's CPU from the pick
# until the thread is quiet (under 2 ms in half a second), then clicks and photographs
# every tab (change-THEME-TAB.png) with each tab's CPU until quiet. Then a fresh start in
# each theme opens every tab, opens the theme list and leaves it (the keyboard focus where
# a change leaves it) and photographs every tab again (fresh-THEME-TAB.png), and each
# changed tab is compared to its fresh one (`compare -metric AE`, the pixels that differ;
# change-THEME-TAB-diff.png shows where).
# usage: tools/theme_change_shots.sh BINDIR SHOTS_DIR [DISPLAY]
# Needs Xvfb, xdotool and ImageMagick's import and compare.
set -u
. "$(dirname "$0")/walk_start.sh"
bin=$(cd "$1" && pwd); shots=$2; display=${3:-:147}
mkdir -p "$shots"
# The theme list's place on the settings page at 1280x800, and the letter that picks
# each theme in its open list.
THEME_LIST_X=340; THEME_LIST_Y=104; SETTINGS_TAB=8
declare -A THEME_KEY=([light]=l [dark]=d [qvn_gold]=q)

open_every_tab() {
    for x in "${WALK_TAB_X[@]}"; do
        xdotool mousemove "$x" 18 click 1
        settle
    done
}
# Prints each tab's CPU from its click until the thread is quiet: a page shown for the
# first time after a change is restyled then.
photograph_every_tab() {
    local prefix=$1 tab=0 line="" before
    for x in "${WALK_TAB_X[@]}"; do
        before=$(thread_us)
        xdotool mousemove "$x" 18 click 1
        settle
        line="$line $(ms $(($(thread_us) - before)))"
        import -window root "$shots/$prefix-$tab.png"
        tab=$((tab + 1))
    done
    echo "$prefix, ms per tab:$line"
}

# The theme list opened, and left with the keyboard focus.
open_theme_list() {
    xdotool mousemove "${WALK_TAB_X[$SETTINGS_TAB]}" 18 click 1
    settle
    xdotool mousemove "$THEME_LIST_X" "$THEME_LIST_Y" click 1
    sleep 1
    settle
}

walk_start "$bin" "" "$display" light
walk_answer_first_start
open_every_tab
for theme in dark qvn_gold light; do
    open_theme_list
    before=$(thread_us)
    xdotool key "${THEME_KEY[$theme]}" Return
    settle
    echo "to $theme: window thread CPU $(ms $(($(thread_us) - before))) ms"
    # The toast that says the settings were saved is gone before the tabs are photographed.
    sleep 6
    photograph_every_tab "change-$theme"
done
walk_stop

for theme in light dark qvn_gold; do
    walk_start "$bin" "" "$display" "$theme"
    walk_answer_first_start
    open_every_tab
    # The focus where the change leaves it: on the theme list.
    open_theme_list
    xdotool key Escape
    settle
    photograph_every_tab "fresh-$theme"
    walk_stop
done

for theme in dark qvn_gold light; do
    line=""
    for tab in $(seq 0 $((${#WALK_TAB_X[@]} - 1))); do
        changed="$shots/change-$theme-$tab.png"
        differ=$(compare -metric AE "$changed" "$shots/fresh-$theme-$tab.png" "$shots/change-$theme-$tab-diff.png" 2>&1 >/dev/null)
        line="$line $differ"
    done
    echo "$theme, pixels that differ from a fresh start, tab by tab:$line"
done
