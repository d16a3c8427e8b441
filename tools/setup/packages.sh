# shellcheck shell=bash
# The Debian 12 packages that the project needs, and how they are installed. Sourced by ./play and ./test.

# shellcheck disable=SC2034
{
    play_packages=(
        clang-19 libstdc++-12-dev cmake ninja-build pkgconf ccache mold
        libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev libmd-dev
        libglm-dev libtweeny-dev libfmt-dev libcli11-dev nlohmann-json3-dev
        libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri ca-certificates fonts-dosis
    )
    test_packages=(
        "${play_packages[@]}"
        libclang-rt-19-dev llvm-19 clang-format-19 libgtest-dev libgmock-dev jq xvfb xauth xdotool python3 python3-xlib
    )
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2> /dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo > /dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...], in the project's folder
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
