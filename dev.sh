#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./dev.sh run [demo options]  install what is missing, build, and start the demo (zembo-demo --help)
#   ./dev.sh test   install what is missing, build (Release), run every test, then again under ASan/UBSan
#                   (Debug), build everything with Clang too, then the Windows build's tests under Wine
#   ./dev.sh windows  cross-build the Windows program (build-win/) and run its tests under Wine
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages the build, the tests and the demo need. Keep this the only list.
PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-liberation zlib1g-dev libpng-dev
  libx11-dev libxext-dev libxtst-dev xvfb openbox trayer
  alsa-utils xdg-utils
)
# Only for the Windows build and its checks under Wine (the test command, not the run command).
WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64 wine64
)
# Only for the test command: the second compiler, the reader's check in a real browser, and the check of
# the installed desktop entry.
TEST_PACKAGES=(
  clang chromium desktop-file-utils
)

jobs=$(nproc 2>/dev/null || echo 2)

install_packages() {  # install_packages <package...>
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {  # build <dir> [cmake options...]; here a warning stops the build
  local dir=$1; shift
  cmake -S . -B "$dir" -DZEMBO_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() {  # run_tests <dir> [ctest options...]
  local dir=$1; shift
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" --timeout 900 "$@"
}

windows() {  # the Windows program cross-built into build-win, and its tests run under Wine
  build build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
  run_tests build-win
}

case "${1:-}" in
  run)
    install_packages "${PACKAGES[@]}"
    build build -DCMAKE_BUILD_TYPE=Release -DZEMBO_TESTS=OFF
    exec build/tools/practice/zembo-demo "${@:2}"
    ;;
  test)
    install_packages "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    # The build packagers ship.
    build build -DCMAKE_BUILD_TYPE=Release -DZEMBO_TESTS=ON
    run_tests build
    build build-sanitize -DZEMBO_SANITIZE=ON -DZEMBO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    # The hour-long end-to-end runs (label "long") are left to the plain pass.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize -LE long
    # A second compiler sees other faults in the code; everything is compiled, the tests have run above.
    build build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
    windows
    ;;
  windows)
    install_packages "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    windows
    ;;
  *)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
