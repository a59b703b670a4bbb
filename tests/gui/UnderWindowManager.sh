#!/bin/sh
# Runs a GUI test program on a virtual X display whose windows openbox
# manages: a window manager activates a window it maps for the first time,
# which the offscreen platform never does. The screen is 1024 x 768 unless
# SCREEN_SIZE names another (e.g. 1920x1080).
#   UnderWindowManager.sh PROGRAM [ARGUMENTS...]
set -eu
exec xvfb-run -a -s "-screen 0 ${SCREEN_SIZE:-1024x768}x24" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    # The manager owns the screen once it names its check window on the root.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then echo "openbox did not start" >&2; kill "$manager"; exit 1; fi
        sleep 0.1
    done
    status=0
    QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill "$manager"
    exit "$status"
' sh "$@"
