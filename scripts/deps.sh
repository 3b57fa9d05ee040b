# Installs the Debian packages trailcfg needs (sourced by run.sh, test.sh
# and .ci/run). Does nothing when everything is already there.
# Usage: trailcfg_install_deps [extra packages...]

trailcfg_install_deps() {
    local packages=(cmake ninja-build make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
                    libcli11-dev nlohmann-json3-dev fonts-noto-cjk
                    dosfstools exfatprogs e2fsprogs fusefat exfat-fuse
                    libcurl4-openssl-dev ca-certificates openssl python3 python3-aiosmtpd python3-pyftpdlib
                    qt6-translations-l10n "$@")
    local missing=()
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's curl source package, unpacked with Debian's patches into DIR
# (nothing when DIR already holds it): the Windows build makes a static
# libcurl from it (cmake/cross_deps.cmake). Source lines for Debian's own
# archive are added to apt when none are there yet.
# Usage: trailcfg_curl_source DIR
trailcfg_curl_source() {
    local dir="$1"
    [ -f "$dir/CMakeLists.txt" ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    trailcfg_install_deps dpkg-dev  # dpkg-source unpacks the package
    # A fresh Debian has no source lines ("You must put some 'deb-src' URIs
    # in your sources.list"): Debian's own archive is added for sources only.
    if ! apt-get source --print-uris curl > /dev/null 2>&1; then
        local codename parts
        codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
        eval "$(apt-config shell parts Dir::Etc::sourceparts/d)"
        printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
            "Suites: $codename $codename-updates" "Components: main" \
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" "" \
            "Types: deb-src" "URIs: http://deb.debian.org/debian-security" \
            "Suites: $codename-security" "Components: main" \
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
            $sudo tee "${parts:-/etc/apt/sources.list.d/}debian-src.sources" > /dev/null
        $sudo apt-get update -qq
    fi
    local unpack
    mkdir -p "$(dirname "$dir")" && unpack="$(mktemp -d "${dir%/}.XXXXXX")" && [ -d "$unpack" ] || {
        echo "trailcfg_curl_source: cannot make a folder next to $dir" >&2
        return 1
    }
    if (cd "$unpack" && apt-get source -qq curl > apt-get.log 2>&1) && [ -f "$unpack"/curl-*/CMakeLists.txt ]; then
        mv "$unpack"/curl-*/ "$dir"
        rm -rf "$unpack"
    else
        cat "$unpack/apt-get.log" >&2
        rm -rf "$unpack"
        echo "apt-get source curl failed: Debian's curl source package is needed for the Windows build" >&2
        return 1
    fi
}
