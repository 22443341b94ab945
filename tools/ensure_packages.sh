#!/usr/bin/env bash
# Installs what tools/packages.txt lists and this machine lacks (Debian 12), through sudo when not root.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
mapfile -t wanted < <(grep -v '^#' "$here/packages.txt" | sed '/^$/d')
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if ! command -v apt-get >/dev/null; then
  echo "These packages are missing, and this is not a Debian system: ${missing[*]}" >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
cannot() {
  echo "Could not install what the game needs: ${missing[*]}" >&2
  echo "Install them by hand (tools/packages.txt lists everything), then run this again." >&2
  exit 1
}
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -q >&2 || cannot
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 || cannot
