# Helpers for driving the program's window from outside on an X display with a window manager.
# Sourced by the scripts that drive it; they run with set -euo pipefail.

# Prints the id of the program's mapped window titled exactly "Form1", waiting up to SECONDS (20 unless
# given) for it.
form1_window() {
    local pid=$1 seconds=${2:-20}
    timeout "$seconds" xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Form1$' | head -n1
}

# Closes the active window with Alt+F4, as a user would, and waits up to SECONDS (10 unless given) for
# the program PID (a child of this shell) to end. Returns its exit status, or 124 (after killing it)
# if it did not end.
close_with_alt_f4() {
    local pid=$1 seconds=${2:-10} status=0
    xdotool key alt+F4
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "error: the program still runs $seconds s after Alt+F4" >&2
        kill "$pid"
        wait "$pid" || true
        return 124
    fi
    wait "$pid" || status=$?
    return "$status"
}
