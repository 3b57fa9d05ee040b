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
