# The one way the scripts that drive the program's window from outside start it, press its button and
# close it, on an X display with a window manager. Sourced by them; they run with set -euo pipefail.
#
#   start_form1 SECONDS COMMAND [ARG...]   starts the program and activates its window Form1
#   press_button1 space|enter|click [X Y]  presses Button1 with real input (a click at X Y of the client)
#   close_form1 [SECONDS]                  Alt+F4, then the program's exit status
#
# The program's process and window are in form1_pid and form1_window. A script that stops early (a
# failed check) leaves no program behind: end_form1 runs on exit; a script with a trap of its own calls it.

form1_pid=
form1_window=

end_form1() {
    [ -z "$form1_pid" ] || kill "$form1_pid" 2>/dev/null || true
}
trap end_form1 EXIT

# Starts COMMAND in the background, waits up to SECONDS for its mapped window titled exactly "Form1"
# and activates it, through XTEST, so that real input goes there. Returns 1 if no such window appeared.
start_form1() {
    local seconds=$1
    shift
    "$@" &
    form1_pid=$!
    form1_window=$(timeout "$seconds" xdotool search --sync --onlyvisible --all --pid "$form1_pid" --name '^Form1$' |
        head -n1) || true
    [ -n "$form1_window" ] || return 1
    xdotool windowactivate --sync "$form1_window"
}

# Real input goes to whatever has the focus, as a user's would (xdotool's --window sends synthetic
# events instead, which can leave a key held down if the window closes).
press_button1() {
    case $1 in
    space) xdotool key space ;;
    enter) xdotool key Return ;;
    click) xdotool mousemove --sync --window "$form1_window" "$2" "$3" click 1 ;;
    *)
        echo "press_button1: unknown press '$1'" >&2
        return 2
        ;;
    esac
}

# Closes the active window with Alt+F4, as a user would, and waits up to SECONDS (10 unless given) for
# the program to end. Returns its exit status, or 124 (after killing it) if it did not end.
close_form1() {
    local seconds=${1:-10} pid=$form1_pid status=0
    xdotool key alt+F4
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    form1_pid=
    if kill -0 "$pid" 2>/dev/null; then
        echo "error: the program still runs $seconds s after Alt+F4" >&2
        kill "$pid"
        wait "$pid" || true
        return 124
    fi
    wait "$pid" || status=$?
    return "$status"
}
