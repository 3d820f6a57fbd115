#!/usr/bin/env bash
# The one way the scripts drive the program's window from outside: start it, press its button, see
# what it shows and close it, on an X display with a window manager (scripts/with-xvfb gives one).
#
# Sourced, it gives the window tests these functions; they run with set -euo pipefail:
#   start_form1 SECONDS COMMAND [ARG...]   starts the program and activates its window Form1
#   press_button1 space|enter|click [X Y]  presses Button1 with real input (a click at X Y of the client)
#   wait_for_client SECONDS CLIENT_CHECK SOURCE.bmp white|converted button|top SHOT.png
#                                          waits for the client area to show that picture on the right,
#                                          scrolled so; sets button_x and button_y
#   capture_settled SHOT.png UNLIKE.png|"" [IMPORT_ARG...]
#                                          saves the window once it has finished repainting (-frame:
#                                          with its frame) into something other than UNLIKE
#   capture_laid_out SHOT.png WIDTH HEIGHT [UNLIKE.png]
#                                          once the framed window's sizes hold still, saves it as laid out
#                                          and, enlarged to WIDTH x HEIGHT, as SHOT-enlarged.png
#   close_form1 [SECONDS]                  Alt+F4, then the program's exit status, or 124 saying whether
#                                          the key was lost, the window stayed or the program hangs
#   form1_geometry                         prints the client area's left, top, width and height
#   form1_frame_extents                    prints the frame's left, right, top and bottom extents
#   form1_icon_is ICON_CHECK ICON.png      whether the window's icon is ICON.png, pixel for pixel
#   same_size SHOT.png REFERENCE.png       whether the two are of one size
#   nearly_alike SHOT.png REFERENCE.png    whether SHOT is REFERENCE but for at most 1 % of its pixels
#   fail MESSAGE...                        prints the error and exits 1
# The program's process and window are in form1_pid and form1_window. A script that stops early (a
# failed check) leaves no program behind: end_form1 runs on exit; a script with a trap of its own calls it.
#
# Run, it walks the window once, from its start to Alt+F4, pressing Button1 with a real Space key:
#   form1-window.bash capture PROGRAM DIRECTORY
#       saves a screenshot of the window, frame included, before and after the press in DIRECTORY and
#       prints their paths (./run)
#   form1-window.bash press-once CLIENT_CHECK SOURCE.bmp DIRECTORY COMMAND [ARG...]
#       runs COMMAND, which starts the program, checks the client area before and after the press with
#       CLIENT_CHECK (tests/window's checker; the screenshots and its findings stay in DIRECTORY) and
#       exits with the command's status. Each step may take two minutes, for a program slowed down
#       many times over, as under valgrind (scripts/valgrind).

# shellcheck source=scripts/wait-until.bash
. "$(dirname "${BASH_SOURCE[0]}")/wait-until.bash"

form1_pid=
form1_window=

fail() {
    echo "error: $*" >&2
    exit 1
}

end_form1() {
    [ -z "$form1_pid" ] || kill "$form1_pid" 2>/dev/null || true
}
trap end_form1 EXIT

# Sets form1_window to the program's mapped window titled exactly "Form1", if there is one yet.
form1_mapped() {
    form1_window=$(xdotool search --onlyvisible --all --pid "$form1_pid" --name '^Form1$' | head -n1)
    [ -n "$form1_window" ]
}

# Starts COMMAND in the background, waits up to SECONDS for its window and activates it, through XTEST,
# so that real input goes there. Returns 1 if no such window appeared.
start_form1() {
    local seconds=$1
    shift
    "$@" &
    form1_pid=$!
    wait_until --while "$form1_pid" "$seconds" "a mapped window titled Form1" form1_mapped || return 1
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

form1_geometry() {
    xwininfo -id "$form1_window" | sed -n -e 's/^ *Absolute upper-left [XY]: *\(-\?[0-9]*\)$/\1/p' \
        -e 's/^ *\(Width\|Height\): *\([0-9]*\)$/\2/p' | paste -sd' '
}

# As the window manager states them once it has framed the window; fails before.
form1_frame_extents() {
    [[ $(xprop -id "$form1_window" -notype _NET_FRAME_EXTENTS) =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+)$ ]] &&
        echo "${BASH_REMATCH[*]:1}"
}

form1_icon_is() {
    xprop -id "$form1_window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | "$1" "$2"
}

# One screenshot of the client area to SHOT, judged by the checker, whose findings go beside it.
client_shows() {
    local client_check=$1 source_bmp=$2 right=$3 scroll=$4 shot=$5 centre
    # shellcheck disable=SC2034 # button_x and button_y are the caller's
    import -window "$form1_window" "$shot" &&
        centre=$("$client_check" "$shot" "$source_bmp" "$right" "$scroll" 2>"${shot%.png}.txt") &&
        read -r _ button_x button_y <<<"$centre"
}

# The program repaints a moment after each input, and much later under valgrind: screenshots until
# the checker accepts one. Shows the last one's findings if none was.
wait_for_client() {
    local seconds=$1 right=$4 scroll=$5 shot=$6
    shift
    local what="the client area to show the $right picture on the right, scrolled to the $scroll"
    wait_until --while "$form1_pid" "$seconds" "$what" client_shows "$@" && return 0
    cat "${shot%.png}.txt" >&2
    echo "the last screenshot: $shot" >&2
    return 1
}

# Saves the window to FILE once two screenshots in a row agree and differ from UNLIKE (if not empty):
# the window has then finished repainting.
window_settled() {
    local file=$1 unlike=$2 previous=$1.previous.png current=$1.current.png
    shift 2
    # Without time stamps, equal pixels give equal files.
    import -window "$form1_window" "$@" -define png:exclude-chunks=date,time "$current" || return 1
    if [ -f "$previous" ] && cmp -s "$current" "$previous" && ! { [ -n "$unlike" ] && cmp -s "$current" "$unlike"; }; then
        mv "$current" "$file"
        rm "$previous"
        return 0
    fi
    mv "$current" "$previous"
    return 1
}

capture_settled() {
    rm -f "$1.previous.png"
    wait_until 10 "the window to settle${2:+ into a new picture}" window_settled "$@"
}

# True once the window is framed and its sizes are those of the last look, a fifth of a second and more
# before. Sets form1_sizes: "client WIDTHxHEIGHT, frame LEFT RIGHT TOP BOTTOM", empty while unframed.
form1_sizes_held_still() {
    local last=$form1_sizes extents width height
    sleep 0.2 # and wait_until's own tenth
    extents=$(form1_frame_extents) || {
        form1_sizes=
        return 1
    }
    read -r _ _ width height <<<"$(form1_geometry)"
    form1_sizes="client ${width}x$height, frame $extents"
    [ "$form1_sizes" = "$last" ]
}

# The window manager frames the window and the program fits its size to the frame only after mapping, or
# lays it out again after a move to another screen: the layout is final once its sizes hold still.
capture_laid_out() {
    local shot=$1 width=$2 height=$3 unlike=${4:-}
    form1_sizes=
    wait_until 10 "the framed window's sizes to hold still" form1_sizes_held_still &&
        capture_settled "$shot" "$unlike" &&
        xdotool windowsize --sync "$form1_window" "$width" "$height" &&
        capture_settled "${shot%.png}-enlarged.png" ""
}

# Where the two differ in size, says how.
same_size() {
    local shot=$1 reference=$2 size
    size=$(identify -format '%wx%h' "$reference")
    [ "$(identify -format '%wx%h' "$shot")" = "$size" ] || {
        echo "$shot is $(identify -format '%wx%h' "$shot"), $reference $size"
        return 1
    }
}

# Text may be drawn a little differently from one run to the next. Where the two differ more, or in
# size, says how.
nearly_alike() {
    local shot=$1 reference=$2 pixels differing
    same_size "$shot" "$reference" || return 1
    pixels=$(($(identify -format '%w * %h' "$reference")))
    differing=$(compare -metric AE "$shot" "$reference" null: 2>&1) || true
    [[ $differing =~ ^[0-9]+$ ]] && ((differing * 100 <= pixels)) || {
        echo "$differing of the $pixels pixels of $shot differ from $reference (more than 1 %)"
        return 1
    }
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Whether the window is still mapped and on the screen; a closed or destroyed one is not.
form1_shown() {
    [[ $(xwininfo -id "$form1_window" 2>/dev/null) =~ Map\ State:\ IsViewable ]]
}

form1_closed_or_ended() {
    ! form1_shown || process_ended "$form1_pid"
}

# The window outlived Alt+F4. The window manager's own request to close it, the one Alt+F4 has it send,
# tells a key lost on its way to the window manager from a program that does not close when asked.
explain_window_stayed() {
    local stayed="the window is still mapped $1 s after Alt+F4"
    wmctrl -i -c "$form1_window"
    if wait_until 10 "the window to close at the window manager's request" form1_closed_or_ended; then
        echo "error: $stayed, yet closed when the window manager asked it to: the key was lost on its" \
            "way, a fault of the test's display, not of the program" >&2
    else
        echo "error: $stayed and stayed when the window manager asked it to close: the program does not" \
            "close when asked" >&2
    fi
}

# After Alt+F4, waits up to SECONDS for the window to close, then as long again for the program to end,
# and says whose fault it is when either does not happen.
form1_ends() {
    local seconds=$1
    if ! wait_until "$seconds" "the window to close after Alt+F4" form1_closed_or_ended; then
        explain_window_stayed "$seconds"
        return 1
    fi
    wait_until "$seconds" "the program to end after its window closed" process_ended "$form1_pid" || {
        echo "error: the program hangs on its way out: its window closed after Alt+F4, but it is still" \
            "running $seconds s later" >&2
        return 1
    }
}

# Closes the active window with Alt+F4, as a user would, and waits up to SECONDS (60 unless given) for
# the window to close and as long again for the program to end: built with the sanitizers, it looks for
# leaks as it ends, which on a loaded machine has taken more than 10. Returns its exit status, or 124
# (after killing it) if it did not end.
close_form1() {
    local pid=$form1_pid status=0
    xdotool key alt+F4
    if ! form1_ends "${1:-60}"; then
        kill "$pid"
        wait "$pid" || true
        form1_pid=
        return 124
    fi
    form1_pid=
    wait "$pid" || status=$?
    return "$status"
}

# Sourced, the file ends here.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
set -euo pipefail

usage() {
    echo "usage: $0 capture PROGRAM DIRECTORY" >&2
    echo "       $0 press-once CLIENT_CHECK SOURCE.bmp DIRECTORY COMMAND [ARG...]" >&2
    exit 2
}

case ${1:-} in
capture)
    (($# == 3)) || usage
    program=$2
    directory=$3
    mkdir -p "$directory"
    before=$directory/before.png
    after=$directory/after.png

    start_form1 20 "$program"
    capture_settled "$before" "" -frame
    press_button1 space
    capture_settled "$after" "$before" -frame
    status=0
    close_form1 || status=$?
    if ((status != 0)); then
        echo "error: the program ended with exit code $status" >&2
        exit 1
    fi
    echo "Before the press: $before"
    echo "After the press:  $after"
    ;;
press-once)
    (($# >= 5)) || usage
    client_check=$2
    source_bmp=$3
    directory=$4
    shift 4
    readonly patience=120 # seconds for each step
    mkdir -p "$directory"

    start_form1 "$patience" "$@"
    wait_for_client "$patience" "$client_check" "$source_bmp" white button "$directory/white.png"
    press_button1 space
    wait_for_client "$patience" "$client_check" "$source_bmp" converted button "$directory/converted.png"
    status=0
    close_form1 "$patience" || status=$?
    exit "$status"
    ;;
*) usage ;;
esac
