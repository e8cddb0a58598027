#!/bin/sh
# Runs a command inside its own session bus with the accessibility bus up (asking for its
# address starts it), so that Qt's bridge to assistive technology is active. Run it under
# xvfb-run on the xcb platform.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || exit 1
exec "$@"
