# What scripts/with-xvfb, with-weston and with-sway share: a display server of the run's own, in a
# folder of the run's own, torn down with everything it started however the run ends, and the command
# run on it. Sourced; the scripts run with set -euo pipefail. Each script:
#
#   display_needs TOOL...              exits naming the first TOOL that is not installed (also for
#                                      scripts/with-accessibility-bus)
#   display_work NAME                  makes the run's folder, $work, and arms the tear-down
#   SERVER ... >"$work/LOG" 2>&1 &
#   display_serving $! LOG WHAT CHECK [ARG...]
#                                      waits until CHECK succeeds; the tear-down stops the server
#   display_run COMMAND [ARG...]       runs the command and exits with its status
#
# display_serving exits, printing the server's LOG, if the server ends or 10 s pass first. set_xft_dpi,
# for an X display, is here too, for with-xvfb and for a test that changes the scale on a display it has.
# shellcheck source=scripts/wait-until.bash
. "$(dirname "${BASH_SOURCE[0]}")/wait-until.bash"

display_needs() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || {
            echo "error: $tool is not installed (scripts/setup installs it)" >&2
            exit 1
        }
    done
}

display_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    display_servers=()
    display_command=
    trap display_tear_down EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# The command first, then the servers, the last started first (a window manager before its X server).
# shellcheck disable=SC2317 # called by the trap
display_tear_down() {
    local pid
    [ -z "$display_command" ] || kill "$display_command" 2>/dev/null || true
    for pid in "${display_servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${display_servers[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}

display_serving() {
    local pid=$1 log=$work/$2 what=$3
    shift 3
    display_servers=("$pid" "${display_servers[@]}")
    wait_until --while "$pid" 10 "$what" "$@" || {
        cat "$log" >&2
        exit 1
    }
}

display_run() {
    # In the background, so that a signal to the script ends the run at once rather than after the command.
    "$@" <&0 &
    display_command=$!
    local status=0
    wait "$display_command" || status=$?
    display_command=
    exit "$status"
}

# set_xft_dpi DPI|-: on the X display in DISPLAY, sets the resource Xft.dpi as a desktop sets it to state
# its scale (xrdb writes it into the root window's RESOURCE_MANAGER, which Qt reads as it starts), or,
# with "-", leaves the display no resources at all. Replaces the display's other resources.
set_xft_dpi() {
    if [ "$1" = - ]; then
        xprop -root -remove RESOURCE_MANAGER
    else
        # Qt finds the resource only as xrdb writes it: a tab after the colon, a line end after the value.
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t'"$1"$'\n'
    fi
}
