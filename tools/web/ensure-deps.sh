#!/usr/bin/env bash
# Installs what the browser build and its test need, if missing: the desktop's packages (their
# versions name the sources the web libraries are built from), emscripten, the source-package
# tools with a deb-src entry for Debian's archive, and Chromium for the browser test.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/ensure-deps.sh

packages=(emscripten dpkg-dev xz-utils chromium fonts-dejavu-core)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done

# apt-get source needs a deb-src line; the machine may have only binary ones.
src_list=/etc/apt/sources.list.d/station-siege-src.sources
need_src=0
if ! grep -rqs --include='*.list' --include='*.sources' -E '^(deb-src|Types:.*deb-src)' \
  /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$need_src" = 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "The web build needs root once to set up:" >&2
  [ ${#missing[@]} -gt 0 ] && echo "  sudo apt-get install -y ${missing[*]}" >&2
  [ "$need_src" = 1 ] && echo "  deb-src entries for the machine's archives in $src_list" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ "$need_src" = 1 ]; then
  # The same archives the machine installs from, as source entries.
  echo "Adding source-package entries in $src_list" >&2
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$f" = "$src_list" ] && continue
      grep -v '^#' "$f" | sed -E 's/^Types:.*/Types: deb-src/'
      echo
    done
  } >"$src_list.tmp"
  mv "$src_list.tmp" "$src_list"
  if [ -f /etc/apt/sources.list ] && grep -qE '^deb ' /etc/apt/sources.list; then
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' \
      >/etc/apt/sources.list.d/station-siege-src.list
  fi
fi
apt-get update -q >&2
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >&2
fi
