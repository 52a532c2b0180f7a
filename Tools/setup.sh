# Shared by play.sh and test.sh: installs what Tools/packages.txt lists and is missing, then configures the build.
# Sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local package
    grep -v '^\s*\(#\|$\)' "$top/Tools/packages.txt" | while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure the equivalents of these are installed:" >&2
        grep -v '^\s*\(#\|$\)' "$top/Tools/packages.txt" | sed 's/^/  /' >&2
        return 0
    fi
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [ -z "$missing" ] && return 0
    echo "Installing $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

configure() {
    cd "$top" || exit 1
    [ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
}

jobs_to_run() {
    nproc 2>/dev/null || echo 4
}
