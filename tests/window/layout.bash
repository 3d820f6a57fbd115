# Where the form's rule places the pictures and Button1 at a text height and scale, and whether a
# screenshot shows them there. Sourced by the window tests.
#
#   make_pictures SOURCE.bmp DIRECTORY      the right picture's two states beside the screenshots:
#                                           DIRECTORY/white.png and DIRECTORY/converted.png
#   device VALUE TEXT_HEIGHT SCALE          where an edge at VALUE (at 96 pixels per inch) comes
#   pictures_exact SHOT X Y TEXT_HEIGHT SCALE white|converted
#                                           with the form's client area at X Y of SHOT, unscrolled:
#                                           prints each picture's AE and Button1's place, fails unless
#                                           both pictures are exact and Button1 is drawn

make_pictures() {
    layout_source=$1
    layout_directory=$2
    convert "$1" -channel R -separate +channel -threshold 50% -type TrueColor "$2/converted.png"
    convert "$1" -fill white -colorize 100 "$2/white.png"
}

# Scaled by the text height over 13, then at the nearest logical pixel, in device pixels, where Qt
# puts an edge at a fractional scale too: each rounding to the nearest, halves away from zero.
device() {
    awk -v value="$1" -v text_height="$2" -v scale="$3" '
        function nearest(x) { return int(x + 0.5) }
        BEGIN { print nearest(nearest(nearest(value * text_height / 13) / scale) * scale) }'
}

pictures_exact() {
    local shot=$1 x=$2 y=$3 text_height=$4 scale=$5 right=$6 top left wanted differing exact=0
    top=$((y + $(device 16 "$text_height" "$scale")))
    for picture in "112 $layout_source" "507 $layout_directory/$right.png"; do
        read -r left wanted <<<"$picture"
        left=$((x + $(device "$left" "$text_height" "$scale")))
        differing=$(compare -metric AE "$shot[357x488+$left+$top]" "$wanted" null: 2>&1) || true
        echo "  $(basename "$shot"): the picture at $left,$top shows $(basename "$wanted") with AE $differing"
        [ "$differing" = 0 ] || exact=1
    done
    local button_x button_y width height colours
    button_x=$(device 448 "$text_height" "$scale")
    button_y=$(device 544 "$text_height" "$scale")
    width=$(($(device 553 "$text_height" "$scale") - button_x))
    height=$(($(device 585 "$text_height" "$scale") - button_y))
    colours=$(convert "$shot" -crop "${width}x$height+$((x + button_x))+$((y + button_y))" +repage -format %k info:)
    echo "  $(basename "$shot"): Button1 at $button_x,$button_y ${width}x$height of the client, $colours colours"
    ((colours > 1)) && return "$exact"
}
