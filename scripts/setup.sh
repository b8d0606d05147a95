#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, skipping
# the install when every one of them is already present.
set -euo pipefail
packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-translations-l10n libsodium-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 libreoffice-writer-nogui poppler-utils xvfb xauth
          qt6-gtk-platformtheme desktop-file-utils procps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # A fresh machine's daily apt run, or a second command started beside this one,
  # may hold apt's locks for some minutes: wait for them rather than fail at once.
  wait_for_locks=(-o DPkg::Lock::Timeout=1200)
  # Without the caller's TMPDIR, as sudo runs apt: the install is the system's, and some
  # Debian package scripts put TMPDIR into a shell command (dictionaries-common failed the whole
  # install under a folder whose name holds "$HOME").
  env -u TMPDIR apt-get "${wait_for_locks[@]}" update
  env -u TMPDIR DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_locks[@]}" install -y "${missing[@]}"
fi
