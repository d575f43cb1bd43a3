#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (verimund_<version>_<arch>.deb) into the project folder, the
# Debian way: debian/ with debhelper's cmake build system, dpkg-buildpackage, in a
# clean copy of the sources so the project's own build folders stay out of it. Installs
# the build dependencies with apt-get first; safe to repeat. JOBS limits the build's
# parallel jobs (default: all cores).
#
#   scripts/package.sh
#   sudo apt-get install ./verimund_2.0.0-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! command -v dpkg-checkbuilddeps >/dev/null || ! dpkg-checkbuilddeps 2>/dev/null; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends dpkg-dev
  "${sudo_cmd[@]}" apt-get build-dep -y -q ./
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/verimund"
tar --exclude=./build --exclude=./.git --exclude='./*.deb' -cf - . | tar -xf - -C "$work/verimund"
(cd "$work/verimund" && dpkg-buildpackage -b -us -uc -j"${JOBS:-auto}")

# The detached debugging symbols (-dbgsym) stay behind.
package=$(cd "$work" && ls verimund_*.deb)
cp "$work/$package" .
echo "built $(pwd)/$package"
