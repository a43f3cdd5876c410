# Sourced by run.sh and test.sh, from the project's root.

# install_packages game|tests: installs those of packages.txt that are missing.
install_packages() {
    local wanted missing=() package as_root=()
    if [[ $1 == game ]]; then wanted=$(sed '/^# \[tests\]/q' packages.txt); else wanted=$(<packages.txt); fi
    wanted=$(grep -v '^#' <<<"$wanted")

    if ! command -v apt-get >/dev/null; then
        [[ -d build/release ]] || echo "This is not Debian. Install what your distribution has for:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
