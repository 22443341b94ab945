#!/usr/bin/env bash
# Takes the README's screenshots from the real game, headless at 540x960: the main screen, level 1 being
# played, its win panel, the shop and the trophy road. Run from anywhere after a release build.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
game="$here/../../build/release/duskvane"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A player who has done the tutorial: the first start makes the data folder, then the flag is set.
"$game" --headless --frames 1 --seed 1 --data-dir "$work/start" --settings "$work/none.yaml" >/dev/null 2>&1
python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute("INSERT OR REPLACE INTO preferences VALUES (?, 1)", ("TutorialDone",)); db.commit()' "$work/start/preferences.db"

shoot() {  # NAME, then the script's lines after the splash screen
  local name=$1
  shift
  rm -rf "$work/data" && cp -r "$work/start" "$work/data"
  printf '%s\n' "wait 240" "$@" >"$work/$name.txt"
  "$game" --headless --size 540x960 --seed 1 --now 2026-06-01T10:00:00 --data-dir "$work/data" \
    --settings "$work/none.yaml" --script "$work/$name.txt" >/dev/null
}
shoot main "screenshot $here/main.png"
# Drag up, take the guards down with the development key W, walk out by the exit.
shoot level "press 270 260" "wait 1" "move 270 300" "wait 1" "move 300 410" "wait 70" \
  "screenshot $here/level.png" "key W down" "wait 1" "key W up" "move 170 380" "wait 60" \
  "move 290 410" "wait 200" "release" "wait 160" "screenshot $here/win.png"
shoot shop "tap MainScene:HUD/Menu/Characters" "wait 60" "tap Characters:Canvas/Docker/Shop" "wait 60" \
  "screenshot $here/shop.png"
shoot trophy-road "tap MainScene:HUD/Menu/PvPButtons/TrophyRoad" "wait 90" "screenshot $here/trophy-road.png"
