#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Only missing packages are named to apt-get, so a second run does nothing
# and nothing already installed gets upgraded behind the user's back.
# Usage: scripts/install-deps.sh [--no-tests]
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev libvorbis-dev libogg-dev
  libminizip-dev zlib1g-dev liblzo2-dev
  libpugixml-dev libboost-dev libstb-dev
  libfreetype-dev fonts-dejavu-core vorbis-tools sox zip
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  unzip xauth
  clang libclang-rt-14-dev
  libplist-dev
)

wanted=("${run_packages[@]}")
if [[ "${1:-}" != "--no-tests" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq </dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
