#!/usr/bin/env bash
# The test command's check of the account's Qt settings, on homes made for each case: it
# speaks after a failing command too, follows a link to the file Qt writes into, and takes
# no new settings folder for a change.
set -uo pipefail
check="$1/with-qt-settings-check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case name, how the home is prepared, the command's shell code, expected status, and
# "kept" or "changed"
cases=(
  "passing, kept|plain|true|0|kept"
  "failing, kept|plain|exit 3|3|kept"
  "failing, changed|plain|echo x >> \$HOME/.config/QtProject.conf; exit 3|3|changed"
  "passing, changed|plain|echo x >> \$HOME/.config/QtProject.conf|1|changed"
  "link, target changed|link|echo x >> \$HOME/dotfiles/QtProject.conf|1|changed"
  "link, kept|link|true|0|kept"
  "no settings folder, one made|none|mkdir \$HOME/.config|0|kept"
  "no settings folder, settings made|none|mkdir \$HOME/.config; echo x > \$HOME/.config/QtProject.conf|1|changed"
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r name home_kind code want_status want <<< "$c"
  n=$((n + 1))
  home="$work/home$n"
  mkdir -p "$home/.config" "$home/dotfiles"
  case "$home_kind" in
    plain) echo "[FileDialog]" > "$home/.config/QtProject.conf" ;;
    link)  echo "[FileDialog]" > "$home/dotfiles/QtProject.conf"
           ln -s ../dotfiles/QtProject.conf "$home/.config/QtProject.conf" ;;
    none)  rmdir "$home/.config" ;;
  esac
  status=0
  output=$(env -u XDG_CONFIG_HOME HOME="$home" bash "$check" sh -c "$code" 2>&1) || status=$?
  said=kept
  [[ "$output" != *"changed this account's Qt settings"* ]] || said=changed
  if [ "$status" != "$want_status" ] || [ "$said" != "$want" ]; then
    echo "FAIL: $name: status $status, said $said; expected $want_status, $want" >&2
    echo "$output" | sed 's/^/    /' >&2
    failures=$((failures + 1))
  fi
done

# Without HOME, the account's home comes from the password database.
status=0
output=$(env -u HOME -u XDG_CONFIG_HOME bash "$check" true 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: without HOME: status $status" >&2
  echo "$output" | sed 's/^/    /' >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "The Qt settings check said what happened in every case"
exit $((failures > 0))
