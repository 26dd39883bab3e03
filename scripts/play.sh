#!/usr/bin/env bash
# Installs what the game needs, builds it in release form and starts it on the
# data the project ships.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --no-tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOR_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/bin/solitaire "$@"
