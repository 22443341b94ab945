#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
tools/ensure_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target duskvane -- -j"${DUSKVANE_JOBS:-$(nproc)}" >&2
exec build/release/duskvane --content "$PWD/content" "$@"
