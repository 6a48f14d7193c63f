#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDECKWOOD_TESTS=OFF -DDECKWOOD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target deckwood deckwood-script
exec build/release/deckwood "$@"
