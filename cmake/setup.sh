# Sourced by ./run and ./test, which set $root to the project's folder.

# install_missing_packages [FURTHER PACKAGE...]
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    export LC_ALL=C.UTF-8
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
)
