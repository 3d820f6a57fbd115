# Whether a screenshot shows the pictures and Button1 where a layout places them, in the lines that
# expected_layout prints (the form's client area at 0,0). Sourced by the window tests.
#
#   make_pictures SOURCE.bmp DIRECTORY      the right picture's two states beside the screenshots:
#                                           DIRECTORY/white.png and DIRECTORY/converted.png
#   placed NAME LAYOUT                      the numbers of the line NAME of the file LAYOUT
#   pictures_exact SHOT X Y LAYOUT white|converted
#                                           with the form's client area at X Y of SHOT, unscrolled:
#                                           prints each picture's AE and Button1's place, fails unless
#                                           both pictures are exact and Button1 is drawn

make_pictures() {
    layout_source=$1
    layout_directory=$2
    convert "$1" -channel R -separate +channel -threshold 50% -type TrueColor "$2/converted.png"
    convert "$1" -fill white -colorize 100 "$2/white.png"
}

placed() {
    awk -v name="$1" '$1 == name { $1 = ""; print substr($0, 2); found = 1 }
        END { if (!found) { print "no line " name " in " FILENAME > "/dev/stderr"; exit 1 } }' "$2"
}

pictures_exact() {
    local shot=$1 x=$2 y=$3 layout=$4 right=$5 name wanted left top differing exact=0
    for picture in "Image1 $layout_source" "Image2 $layout_directory/$right.png"; do
        read -r name wanted <<<"$picture"
        read -r left top <<<"$(placed "$name" "$layout")"
        left=$((x + left))
        top=$((y + top))
        differing=$(compare -metric AE "${shot}[357x488+$left+$top]" "$wanted" null: 2>&1) || true
        echo "  $(basename "$shot"): $name at $left,$top shows $(basename "$wanted") with AE $differing"
        [ "$differing" = 0 ] || exact=1
    done
    local button_x button_y width height colours
    read -r button_x button_y width height <<<"$(placed Button1 "$layout")"
    colours=$(convert "$shot" -crop "${width}x$height+$((x + button_x))+$((y + button_y))" +repage -format %k info:)
    echo "  $(basename "$shot"): Button1 at $button_x,$button_y ${width}x$height of the client, $colours colours"
    ((colours > 1)) && return "$exact"
}
