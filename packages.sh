# shellcheck shell=bash disable=SC2034
# The Debian packages that ./play and ./check need, and how both install them.

play_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation)
check_packages=("${play_packages[@]}" clang-format clang-tidy libgtest-dev libgmock-dev
    xvfb openbox xdotool xclip x11-utils)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here. You need what Debian calls: $*"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
