#!/usr/bin/env bash
# Installs what Kelvo needs from Debian's archive and is not there yet.
#   scripts/install-deps.sh          what building and running the saver needs
#   scripts/install-deps.sh --package   that, and what building the Debian packages needs
#   scripts/install-deps.sh --test   that, and what the tests, benchmarks and fuzzers need
#   scripts/install-deps.sh --measure  that, and what scripts/measure-saver.sh needs
#   scripts/install-deps.sh --windows [--test]   what the Windows build needs (and Wine for its tests)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libx11-dev libxinerama-dev libxcb1-dev libxcb-shm0-dev libxfixes-dev libfontconfig-dev
          fonts-dejavu-core)
# The Wayland backend: its libraries, wayland-scanner and the protocols' XML files (the layer
# shell's ships only among the sources of a Rust crate), the keymaps xkbcommon reads.
packages+=(libwayland-dev libwayland-bin libxkbcommon-dev xkb-data wayland-protocols librust-wayland-protocols-dev)
# The source package's build: debhelper, and what its own test step needs.
[[ "${1:-}" == --package || "${1:-}" == --test ]] && packages+=(dpkg-dev file debhelper libgtest-dev libgmock-dev)
if [[ "${1:-}" == "--windows" ]]; then
  packages=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
  [[ "${2:-}" == "--test" ]] && packages+=(wine64 xvfb xserver-xephyr x11-xserver-utils xdotool imagemagick x11-apps x11-utils)
elif [[ "${1:-}" == "--test" || "${1:-}" == "--measure" ]]; then
  # xfonts-base: the X core fonts that message boxes need, which Xvfb alone lacks.
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
             xvfb xfonts-base xserver-xephyr x11-xserver-utils dbus-x11 xdotool imagemagick x11-apps
             x11-utils man-db groff-base binutils util-linux mount strace procps)
  packages+=(librsvg2-bin lintian appstream desktop-file-utils libxml2-utils mandoc)
  # The X clipboard and real window managers with a panel, for the end-to-end tests; xfwm4 reads
  # its settings over a session bus, which the test starts with dbus-daemon.
  packages+=(xclip openbox xfwm4 tint2 dbus-daemon)
  # A headless Wayland compositor, its background, screenshots, typing, the idle daemon and the
  # clipboard.
  packages+=(sway swaybg grim wtype swayidle wl-clipboard)
  # MATE's screen-saver daemon, whose settings go through gsettings to dconf on the session bus.
  packages+=(mate-screensaver libglib2.0-bin dconf-service dconf-gsettings-backend)
fi
if [[ "${1:-}" == "--measure" ]]; then
  packages+=(libxtst-dev libxext-dev linux-perf xscreensaver-data)
fi

missing=()
for p in "${packages[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" == *"install ok installed"* ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
