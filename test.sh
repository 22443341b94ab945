#!/usr/bin/env bash
# Installs what is missing, checks the rules of the tree, builds and runs every test.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
tools/ensure_packages.sh
tools/check_tree.sh
cmake --preset release >/dev/null
cmake --build --preset release -- -j"${DUSKVANE_JOBS:-$(nproc)}"
build/release/duskvane --content content --check-content
ctest --preset release
