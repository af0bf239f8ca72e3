#!/bin/sh
# Starts the real program on a virtual X display, checks that its window comes up with its
# icon, that the windows carry their titles exactly (a letter typed brings the message box,
# GAUSS >> the echelon window, which takes the keys), then clicks QUIT and checks that the
# program ends by itself.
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
        window=$(xdotool search --onlyvisible --name "^TALVENOR$" 2>/dev/null | head -n 1)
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
        for w in $(xdotool search --onlyvisible --name "^TALVENOR$"); do
            xprop -id "$w" _NET_WM_ICON | grep -q "Icon (48 x 48)" && icon=$w
        done
        if [ -z "$icon" ]; then
            echo "FAIL: the window has no icon"; kill $pid; exit 1
        fi
        echo "window $icon shows the icon"
    fi
    # The title the window system shows, both in its old and in its UTF-8 form.
    title_is() {
        for property in WM_NAME _NET_WM_NAME; do
            xprop -id "$1" "$property" | grep -q "= \"$2\"$" || {
                echo "FAIL: $property of window $1 is not \"$2\": $(xprop -id "$1" "$property")"
                kill $pid; exit 1
            }
        done
    }
    find_window() {
        for i in $(seq 1 50); do
            found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
            [ -n "$found" ] && break
            sleep 0.1
        done
        [ -n "$found" ] || { echo "FAIL: no window $1"; kill $pid; exit 1; }
    }
    if command -v xprop >/dev/null 2>&1; then
        title_is "$window" "TALVENOR"
        # A letter in the first box (70, 1080 twips) brings the message box.
        xdotool mousemove --window "$window" 20 80 click 1
        sleep 0.3
        xdotool type a
        find_window "^CHECK INPUT"
        title_is "$found" "CHECK INPUT !"
        xdotool windowfocus "$found" key Return
        sleep 0.5
        # GAUSS >> (840, 7800 twips, 1815 x 495) opens the echelon window, which takes the keys.
        xdotool mousemove --window "$window" 116 536 click 1
        find_window "^SYSTEME ECHELONNE"
        title_is "$found" "SYSTEME ECHELONNE"
        sleep 0.3
        if [ "$(xdotool getwindowfocus)" != "$found" ]; then
            echo "FAIL: the echelon window does not take the keys"; kill $pid; exit 1
        fi
        echo "the three windows carry their titles; the echelon window takes the keys"
        # Space presses SYSTEME ECHELONNE, which moves focus to BACK; space again goes back.
        xdotool key space
        sleep 0.3
        xdotool key space
        sleep 0.5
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
