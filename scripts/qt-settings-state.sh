#!/usr/bin/env bash
# Prints what the running account's Qt settings file holds (or that it and its folder are
# missing), so that the test command can tell the tests left it as it was.
set -euo pipefail
folder=${XDG_CONFIG_HOME:-}
[[ "$folder" == /* ]] || folder="$HOME/.config"
file="$folder/QtProject.conf"
if [ -f "$file" ] && [ ! -L "$file" ]; then
  echo "$file: $(stat -c '%a' "$file") $(sha256sum < "$file" | cut -d ' ' -f 1)"
elif [ -e "$file" ] || [ -L "$file" ]; then
  echo "$file: $(stat -c '%F' "$file")"
elif [ -e "$folder" ]; then
  echo "$file: missing"
else
  echo "$folder: missing"
fi
