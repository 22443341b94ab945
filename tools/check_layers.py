#!/usr/bin/env python3
"""Checks the layer rules: a layer includes only the layers before it, gameplay and pvp never include
each other, and third-party headers other than glm and fmt stay out of the layers' public headers."""
import re
import sys
from pathlib import Path

ORDER = ["engine", "framework", "ui", "services", "economy", "gameplay", "pvp", "app"]
RANK = {"engine": 0, "framework": 1, "ui": 2, "services": 3, "economy": 4, "gameplay": 5, "pvp": 5, "app": 6}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
STANDARD = re.compile(r"^[a-z_0-9]+(\.h)?$")  # <vector>, <cstdint>, <stdint.h>
ALLOWED_THIRD_PARTY = ("glm/", "fmt/")


def main():
    errors = []
    for path in sorted(Path("src").rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        layer = path.parts[1]
        if layer not in RANK:
            errors.append(f"{path}: not inside a layer")
            continue
        text = path.read_text(errors="replace")
        for match in INCLUDE.finditer(text):
            bracket, name = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            first = name.split("/")[0]
            if bracket == '"' and first in RANK:
                if first == layer:
                    continue
                if RANK[first] >= RANK[layer]:
                    errors.append(f"{path}:{line}: layer {layer} may not include {name}")
                continue
            if bracket == '"':
                continue
            if STANDARD.match(name) or name.startswith(ALLOWED_THIRD_PARTY):
                continue
            public = path.suffix == ".h" and "/detail/" not in str(path) and not path.name.endswith("_private.h")
            if layer not in ("engine", "app") or public:
                errors.append(f"{path}:{line}: third-party header {name} outside the engine's sources")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


sys.exit(main())
