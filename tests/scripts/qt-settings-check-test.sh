#!/usr/bin/env bash
# The test command's check of the account's Qt settings, on homes made for each case: it
# speaks after a failing or stopped command too, follows a link to the file Qt writes
# into, takes no new settings folder for a change, fails a file it cannot read or cannot
# see for a folder it may not search, takes a home's path whole whatever it holds, and
# leaves nothing of the command running however the check ends.
set -uo pipefail
check="$(realpath -- "$1")/with-qt-settings-check.sh"
work=$(mktemp -d) || exit 1
# The cases close folders: opened again, so that an ordinary account can remove them.
trap 'chmod -R u+rwx -- "$work"; rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Root reads every file: the unreadable cases run it without the capabilities that let it.
as_the_account=()
[ "$(id -u)" -ne 0 ] || as_the_account=(setpriv --bounding-set=-dac_override,-dac_read_search)

# case name, the home folder's name, how the home is prepared, the command's shell code,
# expected status, and "kept", "changed" or "unreadable"
cases=(
  "passing, kept|home|plain|true|0|kept"
  "failing, kept|home|plain|exit 3|3|kept"
  "failing, changed|home|plain|echo x >> \"\$HOME/.config/QtProject.conf\"; exit 3|3|changed"
  "passing, changed|home|plain|echo x >> \"\$HOME/.config/QtProject.conf\"|1|changed"
  "link, target changed|home|link|echo x >> \"\$HOME/dotfiles/QtProject.conf\"|1|changed"
  "link, kept|home|link|true|0|kept"
  "no settings folder, one made|home|none|mkdir \"\$HOME/.config\"|0|kept"
  "no settings folder, settings made|home|none|mkdir \"\$HOME/.config\"; echo x > \"\$HOME/.config/QtProject.conf\"|1|changed"
  "blanks, c++ and a pattern in the path, kept|x y/c++ [h]*|plain|true|0|kept"
  "blanks, c++ and a pattern in the path, changed|x y/c++ [h]*|plain|echo x >> \"\$HOME/.config/QtProject.conf\"|1|changed"
  "unreadable before|home|unreadable|touch \"\$HOME/ran\"|1|unreadable"
  "made unreadable|home|plain|chmod 000 \"\$HOME/.config/QtProject.conf\"|1|changed"
  "behind a folder it cannot search|home|closed 000|touch \"\$HOME/ran\"|1|unreadable"
  "behind a folder it may list but not search|home|closed 600|touch \"\$HOME/ran\"|1|unreadable"
  "a link into a folder it cannot search|home|link closed|touch \"\$HOME/ran\"|1|unreadable"
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r name home_name home_kind code want_status want <<< "$c"
  n=$((n + 1))
  home="$work/$n/$home_name"
  mkdir -p -- "$home/.config" "$home/dotfiles"
  case "$home_kind" in
    plain|unreadable|closed*) echo "[FileDialog]" > "$home/.config/QtProject.conf" ;;
    link*) echo "[FileDialog]" > "$home/dotfiles/QtProject.conf"
           ln -s ../dotfiles/QtProject.conf "$home/.config/QtProject.conf" ;;
    none)  rmdir -- "$home/.config" ;;
  esac
  case "$home_kind" in
    unreadable)    chmod 000 "$home/.config/QtProject.conf" ;;
    "closed "*)    chmod "${home_kind#closed }" "$home/.config" ;;
    "link closed") chmod 000 "$home/dotfiles" ;;
  esac
  status=0
  # From the case's own folder, so that a path split at a blank lands where it is seen.
  output=$(cd -- "$work/$n" && env -u XDG_CONFIG_HOME HOME="$home" "${as_the_account[@]}" bash "$check" sh -c "$code" 2>&1) ||
    status=$?
  said=kept
  [[ "$output" != *"cannot read its Qt settings file"* ]] || said=unreadable
  [[ "$output" != *"changed this account's Qt settings"* ]] || said=changed
  if [ "$status" != "$want_status" ] || [ "$said" != "$want" ]; then
    fail "$name: status $status, said $said; expected $want_status, $want"
    echo "$output" | sed 's/^/    /' >&2
  fi
  [ "$said" != unreadable ] || [ ! -e "$home/ran" ] || fail "$name: the command ran on a file the check cannot read"
  [ "$(find "$work/$n" -mindepth 1 -maxdepth 1)" = "$work/$n/${home_name%%/*}" ] ||
    fail "$name: something was made beside the home"
done

# Without HOME, the account's home comes from the password database.
status=0
output=$(env -u HOME -u XDG_CONFIG_HOME bash "$check" true 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  fail "without HOME: status $status"
  echo "$output" | sed 's/^/    /' >&2
fi

# Ctrl-C, a closed terminal or a cancelled job: what the command runs ends at once, the
# verdict still comes, and the status tells the signal. The check starts with Ctrl-C taken
# as a terminal's foreground job takes it, not ignored as bash leaves it for one in the
# background.
for signal in INT TERM HUP; do
  home="$work/$signal home"
  mkdir -p -- "$home/.config"
  echo "[FileDialog]" > "$home/.config/QtProject.conf"
  env --default-signal=INT -u XDG_CONFIG_HOME HOME="$home" bash "$check" \
    sh -c 'echo "$$" > "$HOME/started"; sleep 2; echo later > "$HOME/later"' > "$home/said" 2>&1 &
  checker=$!
  for _ in $(seq 100); do [ -s "$home/started" ] && break; sleep 0.1; done
  kill -s "$signal" "$checker"
  status=0
  wait "$checker" || status=$?
  sleep 3
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status"
  grep -q "as they were before the tests" "$home/said" || fail "SIG$signal: no verdict: $(cat "$home/said")"
  [ ! -e "$home/later" ] || fail "SIG$signal: the command ran on after the signal"
  ! kill -0 "$(cat "$home/started")" 2>/dev/null || fail "SIG$signal: the command outlived the check"
done

# SIGKILL leaves no verdict, but nothing of the command outlives the check, whether the
# check alone is killed or the process group it was started in (a runner's hard stop,
# timeout -s KILL). The command is asked to end first, as make then deletes the file it
# had half written, which the next build would otherwise take as made. The check leads a
# group of its own here, so the test stays out of it.
for target in check group; do
  home="$work/KILL to the $target home"
  mkdir -p -- "$home/.config"
  setsid env -u XDG_CONFIG_HOME HOME="$home" bash "$check" \
    sh -c 'trap "echo > \"\$HOME/asked\"; exit 143" TERM
           echo "$$" > "$HOME/started"; sleep 2 & wait; echo later > "$HOME/later"' > "$home/said" 2>&1 &
  checker=$!
  for _ in $(seq 100); do [ -s "$home/started" ] && break; sleep 0.1; done
  if [ "$target" = check ]; then kill -KILL "$checker"; else kill -KILL -- "-$checker"; fi
  wait "$checker" 2>/dev/null
  sleep 3
  [ ! -e "$home/later" ] || fail "SIGKILL to the $target: the command ran on"
  [ -e "$home/asked" ] || fail "SIGKILL to the $target: the command was killed without being asked to end"
  ! kill -0 "$(cat "$home/started")" 2>/dev/null || fail "SIGKILL to the $target: the command outlived the check"
done

[ "$failures" -eq 0 ] && echo "The Qt settings check said what happened in every case"
exit $((failures > 0))
