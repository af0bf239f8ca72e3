#!/bin/sh
# Starts the real program on a virtual X display, checks that its window comes up with its
# icon, then clicks QUIT and checks that the program ends by itself.
program=$1
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "SKIP: xvfb-run and xdotool are needed to start the program on a virtual display"
    exit 77
fi
export PROGRAM="$program"
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    unset QT_QPA_PLATFORM
    "$PROGRAM" & pid=$!
    window=""
    for i in $(seq 1 100); do
        window=$(xdotool search --name "^TALVENOR$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: the main window did not come up"; kill $pid; exit 1
    fi
    echo "window $window is up"
    sleep 0.5
    # The window carries the icon of the menu entry (xprop, from x11-utils, reads it).
    if command -v xprop >/dev/null 2>&1; then
        icon=""
        for w in $(xdotool search --name "^TALVENOR$"); do
            xprop -id "$w" _NET_WM_ICON | grep -q "Icon (48 x 48)" && icon=$w
        done
        if [ -z "$icon" ]; then
            echo "FAIL: the window has no icon"; kill $pid; exit 1
        fi
        echo "window $icon shows the icon"
    fi
    # QUIT stands at 2520, 120 twips, 1215 x 495: its centre is near (209, 24) pixels.
    xdotool mousemove --window "$window" 209 24 click 1
    for i in $(seq 1 50); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid; status=$?
            echo "the program ended with status $status"
            exit $status
        fi
        sleep 0.1
    done
    echo "FAIL: the program is still running after QUIT"; kill $pid; exit 1
'
