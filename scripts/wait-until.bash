# The one way the scripts wait for something outside them to happen: a window to appear, a server to
# start, a process to end. Sourced; the scripts run with set -euo pipefail.
#
#   wait_until [--while PID] SECONDS WHAT COMMAND [ARG...]
#
# Runs COMMAND (a shell function may set variables for the caller) every tenth of a second until it
# succeeds, and returns 0 then. Returns 1 with an error naming WHAT once SECONDS have passed, or, with
# --while, as soon as process PID has ended, since then nothing can come any more.
wait_until() {
    local pid=
    if [ "${1:-}" = --while ]; then
        pid=$2
        shift 2
    fi
    if (($# < 3)) || [[ ! $1 =~ ^[0-9]+$ ]]; then
        echo "usage: wait_until [--while PID] SECONDS WHAT COMMAND [ARG...]" >&2
        return 2
    fi
    local seconds=$1 what=$2
    shift 2
    # Microseconds, whatever the locale's decimal sign.
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
    while true; do
        if "$@"; then
            return 0
        fi
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "error: gave up waiting for $what: process $pid ended" >&2
            return 1
        fi
        if ((${EPOCHREALTIME//[!0-9]/} >= deadline)); then
            echo "error: gave up after $seconds s waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}
