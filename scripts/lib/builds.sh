# Shared by the scripts that build: warnings are errors in CI, and the Linux builds' one way of
# being configured, so that a script building part of one leaves it as scripts/test.sh expects.
KELVO_WERROR=OFF
[[ "${CI:-}" == "true" ]] && KELVO_WERROR=ON
JOBS=$(nproc)

# configure DIR [cmake options...]
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DKELVO_WERROR=$KELVO_WERROR "$@" >/dev/null
}

# build DIR [cmake options...]: configures, then builds everything.
build() {
  configure "$@"
  cmake --build "$1" -j "$JOBS"
}

# The Release build of Linux, which the Windows build's tests compare with.
configure_release() { configure build-release -DCMAKE_BUILD_TYPE=Release; }
