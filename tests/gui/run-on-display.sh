#!/bin/sh
# Runs a test program on a private Xvfb display, with a session bus of its
# own where D-Bus is installed (the X platform asks the bus for its settings);
# exits 77, which CTest counts as skipped, when there is no xvfb-run.
command -v xvfb-run >/dev/null || { echo "SKIPPED: xvfb-run is not installed"; exit 77; }
if command -v dbus-run-session >/dev/null; then set -- dbus-run-session -- "$@"; fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$@"
