#!/usr/bin/env bash
# The test command's check of the account's Qt settings, on homes made for each case: it
# speaks after a failing or stopped command too, follows a link to the file Qt writes
# into, takes no new settings folder for a change, fails a file it cannot read or cannot
# see for a folder it may not search, takes a home's path whole whatever it holds, and
# leaves nothing of the command running however the check ends.
set -uo pipefail
check="$(realpath -- "$1")/with-qt-settings-check.sh"
# Absolute, also when the test's own TMPDIR is not: the cases work from other folders.
work=$(mktemp -d) && work=$(cd -- "$work" && pwd) || exit 1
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

# Every way of stopping the check ends all of its command's session, in one order: each
# process is asked to end (make then deletes the file it had half written, which the next
# build would take as made), also one in a process group of its own, and nothing runs on:
# what goes on when asked is killed after the guard's patience. Ctrl-C, a closed terminal or a cancelled job reach the check: the verdict still comes, and
# the status tells the signal. A SIGKILL to the check alone, or to the group it was started
# in (a runner's hard stop, timeout -s KILL), leaves no verdict. The guard that stops the
# session prints nothing of its own, also while other processes of the machine come and go.
# The check leads a group of its own here, so the test stays out of it, and takes Ctrl-C
# as a terminal's foreground job does, not ignored as bash leaves it for one in the
# background.
cat > "$work/steps.sh" <<'STEPS'
# A step and its child in a process group of its own: each notes its pid and that it was
# asked to end, and would note that it ran on. The step notes its session, whose leader is
# the check's guard. Stubborn ones, as a LibreOffice converting on a busy machine, go on
# when asked, starting process after process, and must be killed.
stubborn=$1
run() {
  if [ "$stubborn" = stubborn ]; then
    trap 'echo > "$HOME/$1 asked"' INT TERM HUP
  else
    trap 'echo > "$HOME/$1 asked"; exit 143' INT TERM HUP
  fi
  echo "$BASHPID" > "$HOME/$1.pid"
  sleep 3 & wait
  while [ "$stubborn" = stubborn ]; do sleep 0.2; done
  echo > "$HOME/$1 ran on"
}
read -r stat < "/proc/$$/stat"
set -- ${stat##*) }
echo "$4" > "$HOME/session"
set -m
run child &
set +m
run step
STEPS
# Whether a process runs: one that ended may stay a zombie a while, as its parent is gone.
running() {
  local stat
  read -r stat 2>/dev/null < "/proc/$1/stat" || return 1
  set -- ${stat##*) }
  [ "$1" != Z ]
}
for row in "INT|check|" "TERM|check|" "HUP|check|" "KILL|check|" "KILL|group|" "HUP|check|stubborn"; do
  IFS='|' read -r signal target stubborn <<< "$row"
  name="SIG$signal to the $target${stubborn:+, $stubborn steps}"
  home="$work/$name"
  mkdir -p -- "$home/.config"
  echo "[FileDialog]" > "$home/.config/QtProject.conf"
  setsid env --default-signal=INT -u XDG_CONFIG_HOME HOME="$home" bash "$check" bash "$work/steps.sh" "$stubborn" > "$home/said" 2>&1 &
  checker=$!
  for _ in $(seq 100); do [ -s "$home/step.pid" ] && [ -s "$home/child.pid" ] && [ -s "$home/session" ] && break; sleep 0.1; done
  # Processes elsewhere that end while the guard looks through /proc.
  (while :; do /bin/true; done) &
  churn=$!
  if [ "$target" = group ]; then kill -s "$signal" -- "-$checker"; else kill -s "$signal" "$checker"; fi
  status=0
  wait "$checker" 2>/dev/null || status=$?
  guard=$(cat "$home/session")
  for _ in $(seq 150); do running "$guard" || break; sleep 0.1; done
  kill "$churn"
  wait "$churn" 2>/dev/null
  ! running "$guard" || fail "$name: the guard runs on"
  for process in step child; do
    [ -e "$home/$process asked" ] || fail "$name: the $process was not asked to end"
    [ ! -e "$home/$process ran on" ] || fail "$name: the $process ran on"
    pid=$(cat "$home/$process.pid")
    if running "$pid"; then
      fail "$name: the $process outlived the check"
      kill -KILL "$pid"
    fi
  done
  if [ "$signal" = KILL ]; then
    [ ! -s "$home/said" ] || fail "$name: said $(cat "$home/said")"
  else
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: status $status"
    [ "$(sed -n 1p "$home/said")" = "The tests were stopped by SIG$signal." ] &&
      [[ "$(sed -n 2p "$home/said")" == "This account's Qt settings are as they were before the tests: "* ]] &&
      [ "$(wc -l < "$home/said")" -eq 2 ] || fail "$name: said $(cat "$home/said")"
  fi
done

# A script's bash reported its command killed by the stop ("line 5: 10 Hangup  sleep 60",
# "Terminated") on the error output it shares with the check, when the signal reached the
# command before it reached the bash: /proc lists a child before its parent as often as not
# ("12345" comes before "9876"). Shown in a PID namespace of the test's own, where the
# command is numbered below a thousand other processes of the session and the script above
# them: the stop says the verdict and nothing else.
namespace=()
# --kill-child: a namespace whose unshare the test kills ends with it.
for tried in "--pid --fork --mount-proc --kill-child" "--user --map-root-user --pid --fork --mount-proc --kill-child"; do
  read -ra options <<< "$tried"
  if why=$(unshare "${options[@]}" true 2>&1); then
    namespace=(unshare "${options[@]}")
    break
  fi
done
# perl forks the thousand in a fraction of the time bash takes to.
cat > "$work/numbered.sh" <<'STEPS'
echo 99 > /proc/sys/kernel/ns_last_pid
perl -e 'for (1..1000) { my $child = fork; defined $child or die "fork: $!"; $child or do { sleep 60; exit } }'
echo 9 > /proc/sys/kernel/ns_last_pid
echo > "$HOME/started"
sleep 60
echo > "$HOME/ran on"
STEPS
for signal in HUP TERM; do
  name="SIG$signal to the check, a command numbered below its script"
  if [ ${#namespace[@]} -eq 0 ]; then
    echo "[ PASSED OVER ] $name: no PID namespace can be made here: $why"
    continue
  fi
  home="$work/$name"
  mkdir -p -- "$home/.config"
  "${namespace[@]}" setsid env --default-signal=INT -u XDG_CONFIG_HOME HOME="$home" bash "$check" bash "$work/numbered.sh" \
    > "$home/said" 2>&1 &
  outside=$!
  for _ in $(seq 200); do [ -e "$home/started" ] && break; sleep 0.05; done
  # The check is what unshare started.
  checker=
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null < "$stat" || continue
    set -- ${line##*) }
    [ "$2" != "$outside" ] || { checker=${stat%/stat}; checker=${checker#/proc/}; }
  done
  if [ ! -e "$home/started" ] || [ -z "$checker" ]; then
    fail "$name: the steps never started: $(cat "$home/said")"
    kill -KILL "$outside"
    wait "$outside" 2>/dev/null
    continue
  fi
  kill -s "$signal" "$checker"
  status=0
  wait "$outside" 2>/dev/null || status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: status $status"
  [ ! -e "$home/ran on" ] || fail "$name: the command ran on"
  [ "$(sed -n 1p "$home/said")" = "The tests were stopped by SIG$signal." ] &&
    [[ "$(sed -n 2p "$home/said")" == "This account's Qt settings are as they were before the tests: "* ]] &&
    [ "$(wc -l < "$home/said")" -eq 2 ] || fail "$name: said $(cat "$home/said")"
done

[ "$failures" -eq 0 ] && echo "The Qt settings check said what happened in every case"
exit $((failures > 0))
