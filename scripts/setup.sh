#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# As root it runs apt-get; otherwise it prints the command to run.
set -euo pipefail

packages=(
  # the toolchain and the build
  build-essential cmake ninja-build pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # MessagePack saves, JSON content, vectors and quaternions
  libmsgpack-cxx-dev nlohmann-json3-dev libglm-dev
  # physics and navigation, the command queue's lock-free queues, tween easings
  libbullet-dev librecast-dev libconcurrentqueue-dev libtweeny-dev
  # the renderer: OpenGL through libepoxy, Mesa's software OpenGL and EGL for
  # headless pictures, SDL2 for the window, PNG, the font and its rasteriser
  libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libsdl2-dev libpng-dev
  libfreetype-dev fonts-dejavu-core
  # the internet check's HTTP probe (and the loopback server of its test)
  libcpp-httplib-dev
  # the fuzzer (clang's libFuzzer runtime), the format check and the static
  # analysis (scripts/tidy.sh)
  clang libclang-rt-14-dev clang-format clang-tidy
  # scripts/compile-memory.sh: the compile database's reader and the timer
  jq time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # apt's output is kept aside and shown only when it fails.
  echo "setup.sh: installing ${missing[*]}" >&2
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup.sh: apt-get failed (its output is above)" >&2
    exit 1
  fi
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
