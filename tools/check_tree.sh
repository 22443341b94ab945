#!/usr/bin/env bash
# The rules of the tree: formatting, the layer rules, and no bare co_yield.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
status=0
files=$(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ -n "$files" ]; then
  unformatted=$(clang-format --dry-run $files 2>&1 | grep -oE '^[^:]+:[0-9]+' | cut -d: -f1 | sort -u || true)
  if [ -n "$unformatted" ]; then
    echo "Not formatted (run clang-format -i): $unformatted" >&2
    status=1
  fi
  bare=$(grep -nE '\bco_yield\b' $files | grep -v 'co_yield std::move(yielded_)' | grep -vE '^[^:]+:[0-9]+:\s*//' || true)
  if [ -n "$bare" ]; then
    echo "Yield through YIELD(...), never a bare co_yield:" >&2
    echo "$bare" >&2
    status=1
  fi
fi
python3 tools/check_layers.py || status=1
exit $status
