#!/usr/bin/env bash
# Prints what the running account's Qt settings file holds, its mode and SHA-256, or that
# it is missing, so that the test command can tell the tests left it as it was. A link is
# followed, as Qt writes into the file it leads to. Without HOME, the account's home is
# taken from the password database. A file it cannot read, or cannot see for a folder on
# the way it may not search, fails it: no state would show a change.
set -euo pipefail
home=${HOME:-}
[ -n "$home" ] || home=$(getent passwd "$(id -u)" | cut -d : -f 6) || true
if [ -z "$home" ]; then
  echo "Neither HOME nor the password database names this account's home folder, where its Qt settings are." >&2
  exit 1
fi
folder=${XDG_CONFIG_HOME:-}
[[ "$folder" == /* ]] || folder="$home/.config"
file="$folder/QtProject.conf"
name=$file
[ ! -L "$file" ] || name="$file -> $(readlink -- "$file")"
unreadable() {
  echo "This account cannot read its Qt settings file $name${1:+ ($1)}, so no one can tell whether the tests change it." >&2
  exit 1
}
# Why stat cannot see what its arguments name, as the system says it; nothing when the
# answer is that it does not exist. A folder on the way that this account cannot search
# hides a file that may well be there.
hidden() {
  local why
  why=$(LC_ALL=C stat "$@" 2>&1 >/dev/null) && return 0
  case "$why" in
    *": No such file or directory" | *": Not a directory") ;;
    *) echo "${why##*: }" ;;
  esac
}
# Only a regular file is read: a FIFO would hold the test command for good.
if [ -f "$file" ]; then
  if ! [ -r "$file" ] || ! hash=$(sha256sum < "$file" 2>/dev/null); then
    unreadable
  fi
  echo "$name: $(stat -L -c '%a' -- "$file") ${hash%% *}"
elif [ -e "$file" ]; then
  echo "$name: $(stat -L -c '%F' -- "$file")"
elif [ -L "$file" ]; then
  why=$(hidden -L -- "$file")
  [ -z "$why" ] || unreadable "$why"
  echo "$name: leads nowhere"
else
  why=$(hidden -- "$file")
  [ -z "$why" ] || unreadable "$why"
  echo "$name: missing"
fi
