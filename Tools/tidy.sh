#!/usr/bin/env bash
# clang-tidy over every source of the tree, with the checks of .clang-tidy, several files at once. It reads the
# compile commands of the "tidy" preset: clang's own, and with no precompiled headers, which clang cannot read from
# GCC. Any finding fails it; one that is wrong says why in the .clang-tidy nearest the file.
set -euo pipefail

usage() {
    cat <<USAGE
usage: Tools/tidy.sh [REGEX...]

  REGEX...   check only the files whose paths match (all of them)

JOBS sets how many files are checked at once (as many as there are cores).
USAGE
}

case ${1:-} in
--help|-h) usage; exit 0 ;;
-*) usage >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
cmake --preset tidy >/dev/null

# The samples of refused includes fail to compile on purpose.
files=("${@:-.}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p build-tidy -j "$jobs" -quiet "${files[@]/#/^(?!.*/Tests/Includes/).*}" >"$log" 2>&1 || status=$?
# What clang-tidy says of each file, in plain text, without its own commands and its counts of what it left out.
sed -e 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)' ||
    true
checked=$(grep -c '^clang-tidy' "$log" || true)
if [ "$status" -ne 0 ]; then
    echo "clang-tidy found something in the $checked files that it read" >&2
    exit 1
fi
echo "clang-tidy found nothing in $checked files"
