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
            seeds+=("$tables/description")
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
