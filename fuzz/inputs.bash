# What each fuzz target starts from and how it is run, for fuzz/run and fuzz/coverage, which source
# this file. fuzz_inputs BUILD TARGET sets, for a build folder in which make_seeds and the target are
# built:
#   seeds     the seed folders: every folder of the target's regression inputs (libFuzzer reads no
#             subfolders), the reader tests' table cases, and the program's own data
#   options   libFuzzer options of the target: its longest input, its dictionary
fuzz_targets='bmp|description|picture_data|form'

fuzz_inputs() {
    local build=$1 target=$2
    local tables=$build/seeds/tables-$target # one folder a target, so that runs in parallel keep theirs
    "$build/fuzz/make_seeds" "$tables"

    seeds=()
    local folder
    for folder in "tests/regressions/$target"/*/; do
        seeds+=("${folder%/}")
    done
    options=()
    case $target in
        bmp)
            seeds+=("$tables/bmp" pictures/data)
            options+=(-max_len=524288) # the stored pictures (523,190 bytes) fit whole
            ;;
        description)
            seeds+=("$tables/description" "$(mainFormSeed "$build")")
            options+=(-max_len=65536 -dict=fuzz/description.dict)
            ;;
        picture_data)
            options+=(-max_len=65536)
            ;;
        form)
            seeds+=("$tables/form")
            options+=(-max_len=65536 -dict=fuzz/description.dict)
            ;;
    esac
}

# The main form's description with a small picture held inline, in the hex form of Picture.Data
# (class name TBitmap, byte count, BMP file), in place of each embedded file it names, so that its
# mutations stay quick. Prints the folder that holds it.
mainFormSeed() {
    local build=$1
    local bmp=tests/regressions/bmp/accepted/3x2-top-down.bmp
    local size data
    size=$(stat -c %s "$bmp")
    data=$(printf '07%s%02X%02X%02X%02X%s' "$(printf TBitmap | od -An -v -tx1 | tr -d ' \n')" \
        $((size & 255)) $((size >> 8 & 255)) $((size >> 16 & 255)) $((size >> 24 & 255)) \
        "$(od -An -v -tx1 "$bmp" | tr -d ' \n')")
    local form=$build/seeds/form/description
    mkdir -p "$form"
    sed -E "s|Picture\.EmbeddedFile = '[^']*'|Picture.Data = {${data^^}}|" unit1/Unit1.dfm >"$form/Unit1.dfm"
    echo "$form"
}
