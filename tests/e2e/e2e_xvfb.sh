#!/usr/bin/env bash
# Starts the real program on a virtual X display, opens an editor window
# from a button, takes a screenshot, and closes the program from its own
# menus with the keyboard: File > Exit (Ctrl+X), then the editor's File > Close.
set -euo pipefail

program="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"

if [ -z "${E2E_INNER:-}" ]; then
    export E2E_INNER=1
    # The server keeps its screen in a file there, in xwd format: the screenshot.
    export E2E_FBDIR="$out/fb"
    mkdir -p "$E2E_FBDIR"
    exec xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $E2E_FBDIR" "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

find_window() { # name, timeout in tenths of a second
    for _ in $(seq 1 "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

unset QT_QPA_PLATFORM
# In a sanitizer build, what the system's D-Bus library keeps to the end is not ours to report.
printf 'leak:libdbus-1.so\n' > "$out/lsan.supp"
export LSAN_OPTIONS="suppressions=$out/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$program" &
pid=$!

main=$(find_window "Quillmere") || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"
# Command1 sits at 16,112 of the client area, below the menu bar.
menu_height=$(( HEIGHT - 199 ))
xdotool mousemove $(( X + 16 + 48 )) $(( Y + menu_height + 112 + 12 )) click 1

editor=$(find_window "Gym Leaders 1-4") || fail "the Gym Leaders 1-4 window did not open"
sleep 0.3
cp "$E2E_FBDIR/Xvfb_screen0" "$out/e2e.xwd"
[ -s "$out/e2e.xwd" ] || fail "no screenshot"

xdotool windowfocus --sync "$main"
xdotool key ctrl+x
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^Quillmere\$" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Quillmere\$" >/dev/null 2>&1 && fail "File > Exit left the main window open"
# An end of the program would follow the unload at once: give it the chance.
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while an editor window was open"
find_window "Gym Leaders 1-4" 1 >/dev/null || fail "File > Exit closed the Gym Leaders 1-4 window too"

# The menu's popup is one more window of the program.
windows_shown() { { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; } | wc -l; }
before=$(windows_shown)
xdotool windowfocus --sync "$editor"
xdotool key alt+f
for _ in $(seq 1 50); do
    [ "$(windows_shown)" -gt "$before" ] && break
    sleep 0.1
done
[ "$(windows_shown)" -gt "$before" ] || fail "Alt+F did not open the editor's File menu"
# Up from the first entry wraps round to the last: Close.
xdotool key Up Return
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "closing the last window did not end the program"
wait "$pid" || fail "the program exited with an error"
echo "e2e: main window, editor window, screenshot and shutdown all as expected"
