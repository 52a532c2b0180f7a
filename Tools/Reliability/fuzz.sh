#!/usr/bin/env bash
# Fuzzes what the game reads: the save, the preferences, the remote configuration and the content. Each fuzzer runs
# for SECONDS, at most three at once, from a corpus that starts as the shipped files and grows from run to run.
#
#   Tools/Reliability/fuzz.sh [SECONDS] [--jobs 3] [--only save,content] [--no-build]
#
# It builds the "fuzz" preset first (clang, with -fsanitize=fuzzer,address,undefined). The corpora are kept in
# build-fuzz/corpus/NAME, and an input that crashed, hung or broke a rule in build-fuzz/found/NAME. It exits with 1
# when any fuzzer found something. 10 seconds each is the quick check; 600 the long one.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=10
jobs=3
only="save,preferences,remoteconfig,content"
build=yes
while (($#)); do
    case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --no-build) build=no; shift ;;
    -h | --help) sed -n '2,10p' "$0" | cut -c3-; exit 0 ;;
    *) seconds=$1; shift ;;
    esac
done

folder=build-fuzz
if [[ $build == yes ]]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j"${JOBS:-2}" >/dev/null
fi

# The seeds: the content's YAML files, and a few of each kind of the player's files.
seeds() {
    case $1 in
    content) echo "$folder/corpus/content" ;;
    remoteconfig) echo Tests/Fuzz/Seeds/remote-config ;;
    *) echo "Tests/Fuzz/Seeds/$1" ;;
    esac
}
dictionary() { [[ $1 == content ]] && echo Tests/Fuzz/Seeds/yaml.dict || echo Tests/Fuzz/Seeds/json.dict; }

run() {
    local name=$1 corpus=$folder/corpus/$1 found=$folder/found/$1
    mkdir -p "$corpus" "$found"
    if [[ $name == content && -z $(ls -A "$corpus") ]]; then
        find Content -name '*.yaml' | while read -r file; do cp "$file" "$corpus/$(tr / _ <<<"${file#Content/}")"; done
    fi
    # The content fuzzer starts an engine over the shipped content, which needs neither a display nor sound.
    if env -u DISPLAY SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 "$folder/fuzz-$name" "$corpus" "$(seeds "$name")" \
        -dict="$(dictionary "$name")" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=16384 \
        -artifact_prefix="$found/" -print_final_stats=1 >"$folder/found/$name.log" 2>&1; then
        echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$folder/found/$name.log" |
            cut -d' ' -f2) runs in ${seconds} s, nothing found, $(ls "$corpus" | wc -l) in the corpus"
    else
        echo "$name: FOUND $(ls "$found" | head -1), see $folder/found/$name.log"
        return 1
    fi
}
export -f run seeds dictionary
export folder seconds

tr ',' '\n' <<<"$only" | xargs -P "$jobs" -I{} bash -c 'run {}'
