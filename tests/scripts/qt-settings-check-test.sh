#!/usr/bin/env bash
# The test command's check of the account's Qt settings, on homes made for each case: it
# speaks after a failing or stopped command too, follows a link to the file Qt writes
# into, takes no new settings folder for a change, fails a file it cannot read or cannot
# see for a folder it may not search, takes a home's path whole whatever it holds, leaves
# nothing of the command running however the check ends, and does not start where it could
# not end the command.
set -uo pipefail
check="$(realpath -- "$1")/with-qt-settings-check.sh"
# Absolute, also when the test's own TMPDIR is not: the cases work from other folders.
work=$(mktemp -d) && work=$(cd -- "$work" && pwd) || exit 1
# The cases close folders: opened again, so that an ordinary account can remove them.
trap 'chmod -R u+rwx -- "$work"; rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# A stopped check's verdict, for the case NAME, in the file SAID: the signal and the settings
# kept, with the status that tells the signal, and nothing else.
told_the_stop() {
  local name=$1 signal=$2 status=$3 said=$4
  [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "$name: status $status"
  [ "$(sed -n 1p "$said")" = "The tests were stopped by SIG$signal." ] &&
    [[ "$(sed -n 2p "$said")" == "This account's Qt settings are as they were before the tests: "* ]] &&
    [ "$(wc -l < "$said")" -eq 2 ] || fail "$name: said $(cat "$said")"
}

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

# A run that ends by itself ends what its steps left running, names it, and keeps its status.
name="a step left running"
home="$work/$name"
mkdir -p -- "$home/.config"
status=0
# Its output elsewhere, as a daemon's: the check's own would stay open while it ran.
output=$(env -u XDG_CONFIG_HOME HOME="$home" bash "$check" \
  bash -c 'exec -a leftover sleep 300 > /dev/null 2>&1 & echo "$!" > "$HOME/leftover.pid"; exit 0' 2>&1) || status=$?
leftover=$(cat "$home/leftover.pid")
[ "$status" -eq 0 ] || fail "$name: status $status"
# On a busy machine the run may end before the step's copy of bash has become the sleep.
grep -qx "The tests left this running, and it was ended: $leftover \(leftover 300\|bash -c .*\)" <<< "$output" ||
  fail "$name: said $output"
running=$(tr '\0' ' ' 2>/dev/null < "/proc/$leftover/cmdline")
if [ "$running" = "leftover 300 " ] || [[ "$running" == "bash -c exec -a leftover "* ]]; then
  fail "$name: it runs on"
  kill -KILL "$leftover"
fi

# In a PID namespace whose /proc is the system's, as `unshare --pid --fork` makes one, the
# guard would find none of the run's processes: the check refuses to start, and says why.
name="a PID namespace whose /proc is another's"
foreign=()
for tried in "--pid --fork --kill-child" "--user --map-root-user --pid --fork --kill-child"; do
  read -ra options <<< "$tried"
  if why=$(unshare "${options[@]}" true 2>&1); then
    foreign=(unshare "${options[@]}")
    break
  fi
done
if [ ${#foreign[@]} -eq 0 ]; then
  echo "[ PASSED OVER ] $name: no PID namespace can be made here: $why"
else
  home="$work/$name"
  mkdir -p -- "$home/.config"
  status=0
  output=$("${foreign[@]}" env -u XDG_CONFIG_HOME HOME="$home" bash "$check" touch "$home/ran" 2>&1) || status=$?
  [ "$status" -eq 1 ] && [ "$output" = "The tests will not start here: /proc shows the processes of another PID namespace than the one they run in, or none, so a stop could not end them. Mount a /proc of this namespace first, as unshare --mount-proc does." ] ||
    fail "$name: status $status, said $output"
  [ ! -e "$home/ran" ] || fail "$name: the command ran"
fi

# Every way of stopping the check ends all of what its command started, in one order: each
# process is asked to end (make then deletes the file it had half written, which the next
# build would take as made), also one in a process group or a session of its own, and
# nothing runs on: what goes on when asked is killed after the guard's patience. Ctrl-C, a
# closed terminal or a cancelled job reach the check: the verdict still comes, and the
# status tells the signal. A SIGKILL to the check alone, or to the group it was started
# in (a runner's hard stop, timeout -s KILL), leaves no verdict; one to the guard alone (an
# out-of-memory kill) leaves the check to end the steps. The guard that stops the
# session prints nothing of its own, also while other processes of the machine come and go.
# The check leads a group of its own here, so the test stays out of it.
cat > "$work/steps.sh" <<'STEPS'
# A step and its child in a process group of its own: each notes its pid and that it was
# asked to end, and would note that it ran on. The step notes its session, whose leader is
# the check's guard. Stubborn ones, as a LibreOffice converting on a busy machine, go on
# when asked, starting process after process, and must be killed. The others wait until
# asked, however long the machine takes to ask them. Each waits for its commands in the
# background: a bash reports a command in the foreground that dies of a signal it traps
# itself ("Hangup"), as no script of the tests does. The first command's name, as /proc
# shows it, holds a line break, and bash leaves Ctrl-C ignored in it, which env sets back.
# A daemon, started as one starts itself, in a session of its own by a subshell that ends,
# is left with no parent of the run's.
stubborn=$1
run() {
  if [ "$stubborn" = stubborn ]; then
    trap 'echo > "$HOME/$1 asked"' INT TERM HUP
  else
    trap 'echo > "$HOME/$1 asked"; exit 143' INT TERM HUP
  fi
  echo "$BASHPID" > "$HOME/$1.pid"
  env --default-signal=INT "$SLEEPER" 60 &
  echo "$!" > "$HOME/$1 command.pid"
  wait
  while [ "$stubborn" = stubborn ]; do sleep 0.2 & wait "$!"; done
  echo > "$HOME/$1 ran on"
}
read -r -d '' stat < "/proc/$$/stat"
set -- ${stat##*) }
echo "$4" > "$HOME/session"
if [ "$stubborn" = daemon ]; then
  (setsid "$SLEEPER" 60 & echo "$!" > "$HOME/daemon.pid")
fi
set -m
run child &
set +m
run step
STEPS
# Steps that run a check of their own, as this test's rows do: the inner check leads a
# session of its own, and its guard another, both outside the session of the outer check's
# guard. They note the session they run in, whose leader is the outer guard, and the inner
# steps what steps.sh notes, in the inner home.
cat > "$work/nested.sh" <<'STEPS'
check=$1 steps=$2 stubborn=$3
read -r -d '' stat < "/proc/$$/stat"
set -- ${stat##*) }
echo "$4" > "$HOME/session"
mkdir -p -- "$HOME/inner/.config"
echo "[FileDialog]" > "$HOME/inner/.config/QtProject.conf"
HOME="$HOME/inner" setsid bash "$check" bash "$steps" "$stubborn" > "$HOME/inner/said" 2>&1 &
echo "$!" > "$HOME/inner/check.pid"
wait
STEPS
export SLEEPER="$work/line"$'\n'"break"
cp -- "$(command -v sleep)" "$SLEEPER"
# A process by its number and start time, "PID START", while it runs; nothing once it has
# ended, also while it stays a zombie as its parent is gone. A number the system hands on
# meanwhile, as it soon does where many tests run at once, names another process.
identity() {
  local stat=
  read -r -d '' stat 2>/dev/null < "/proc/$1/stat"
  [ -n "$stat" ] || return 0
  set -- "$1" ${stat##*) }
  [ "$2" = Z ] || echo "$1 ${21}"
}
# Whether the process of an identity runs still.
running() {
  [ -n "$1" ] && [ "$(identity "${1%% *}")" = "$1" ]
}
# The rows' checks, and the namespaces below, go with this test however it ends, also when it
# is killed: each leads a session of its own, which no stop of the test reaches. So do the
# processes that come and go beside a row, which would otherwise run on for good. The death
# signal is set only after the fork: where the test was killed in between, the parent is no
# longer the test, and nothing starts. Each takes the signals the rows send as usual, also
# where the test was started with them ignored (under nohup, or Ctrl-C in the background),
# which no bash can trap.
with_the_test=(setpriv --pdeathsig KILL env --default-signal=HUP,INT,TERM
               bash -c '[ "$PPID" = "$1" ] && shift && exec "$@"' with-the-test "$$")
# signal, what it is sent to, and the steps: "plain", "stubborn", or "nested" (steps that run
# a check of their own) with the inner steps' kind.
for row in "INT|check|plain" "TERM|check|plain" "HUP|check|plain" "KILL|check|plain" "KILL|group|plain" "KILL|guard|plain" \
           "HUP|check|stubborn" "INT|check|nested plain" "HUP|check|nested stubborn" "KILL|check|nested plain" \
           "TERM|check|daemon" "KILL|guard in its stop|stubborn"; do
  IFS='|' read -r signal target steps <<< "$row"
  case "$steps" in
    plain) name="SIG$signal to the $target" ;;
    stubborn) name="SIG$signal to the $target, stubborn steps" ;;
    daemon) name="SIG$signal to the $target, a step that started a daemon" ;;
    nested*) name="SIG$signal to the $target, steps that run a check of their own with ${steps#nested } steps" ;;
  esac
  home="$work/$name"
  mkdir -p -- "$home/.config"
  echo "[FileDialog]" > "$home/.config/QtProject.conf"
  # Where the steps that note their processes run.
  noted=$home
  command=(bash "$work/steps.sh" "$steps")
  if [[ "$steps" == nested* ]]; then
    noted="$home/inner"
    command=(bash "$work/nested.sh" "$check" "$work/steps.sh" "${steps#nested }")
  fi
  "${with_the_test[@]}" setsid env -u XDG_CONFIG_HOME HOME="$home" bash "$check" "${command[@]}" \
    > "$home/said" 2>&1 &
  checker=$!
  # Waits for what a row needs are long: they cost nothing where the machine is quick, and
  # a machine busy with several test runs at once took half a minute to start the steps.
  for _ in $(seq 1200); do
    [ -s "$home/session" ] && [ -s "$noted/step command.pid" ] && [ -s "$noted/child command.pid" ] &&
      [ -s "$noted/session" ] && { [ "$steps" != daemon ] || [ -s "$noted/daemon.pid" ]; } && break
    sleep 0.1
  done
  # What must end, known while it runs.
  noted_processes=("guard|$home/session")
  [ "$noted" = "$home" ] || noted_processes+=("inner check|$noted/check.pid" "inner guard|$noted/session")
  for process in step child; do
    noted_processes+=("$process|$noted/$process.pid" "$process's command|$noted/$process command.pid")
  done
  [ "$steps" != daemon ] || noted_processes+=("daemon|$noted/daemon.pid")
  known=()
  for entry in "${noted_processes[@]}"; do
    known+=("${entry%%|*}|$(identity "$(cat "${entry#*|}")")")
  done
  # Processes elsewhere that end while the guard looks through /proc. At the lowest priority:
  # on a CPU they share, a loop that starts process after process at full speed kept the
  # guard, in a session of its own, from running for minutes (Linux 6.18, with a scheduling
  # group for each session).
  "${with_the_test[@]}" nice -n 19 bash -c 'while :; do /bin/true; done' &
  churn=$!
  case "$target" in
    group) kill -s "$signal" -- "-$checker" ;;
    guard) kill -s "$signal" "$(cat "$home/session")" ;;
    # Once the guard has asked, while it waits out its patience with the stubborn steps.
    "guard in its stop")
      kill -s TERM "$checker"
      for _ in $(seq 1200); do [ -e "$noted/step asked" ] && break; sleep 0.1; done
      kill -s "$signal" "$(cat "$home/session")" ;;
    *) kill -s "$signal" "$checker" ;;
  esac
  status=0
  wait "$checker" 2>/dev/null || status=$?
  # Every process of the steps has ended by the time the check has: its guard waits for them.
  # Only a check that was killed does not wait for its guard.
  guard=${known[0]#*|}
  if [ "$signal" = KILL ]; then
    for _ in $(seq 600); do running "$guard" || break; sleep 0.1; done
  fi
  kill "$churn"
  wait "$churn" 2>/dev/null
  for process in step child; do
    [ -e "$noted/$process asked" ] || fail "$name: the $process was not asked to end"
    [ ! -e "$noted/$process ran on" ] || fail "$name: the $process ran on"
  done
  for entry in "${known[@]}"; do
    IFS='|' read -r process identity <<< "$entry"
    if running "$identity"; then
      fail "$name: the $process outlived the check"
      kill -KILL "${identity%% *}"
    fi
  done
  # A stop that the guard's death interrupts is told as the stop.
  [ "$target" != "guard in its stop" ] || signal=TERM
  if [ "$target" = guard ]; then
    [ "$status" -eq 137 ] || fail "$name: status $status"
    [[ "$(cat "$home/said")" == "This account's Qt settings are as they were before the tests: "* ]] &&
      [ "$(wc -l < "$home/said")" -eq 1 ] || fail "$name: said $(cat "$home/said")"
  elif [ "$signal" = KILL ]; then
    [ ! -s "$home/said" ] || fail "$name: said $(cat "$home/said")"
  else
    told_the_stop "$name" "$signal" "$status" "$home/said"
  fi
done

# Shown in a PID namespace of the test's own, where processes are numbered at will, so that
# the order /proc lists them in is the one that goes wrong. The namespace goes with its
# unshare, and that with the test.
namespace=()
# --kill-child: a namespace whose unshare the test kills ends with it.
for tried in "--pid --fork --mount-proc --kill-child" "--user --map-root-user --pid --fork --mount-proc --kill-child"; do
  read -ra options <<< "$tried"
  if why=$(unshare "${options[@]}" true 2>&1); then
    namespace=("${with_the_test[@]}" unshare "${options[@]}")
    break
  fi
done
# A script's bash reported its command killed by the stop ("line 5: 10 Hangup  sleep 60",
# "Terminated") on the error output it shares with the check, when the signal reached the
# command before it reached the bash: /proc lists a child before its parent as often as not
# ("12345" comes before "9876"). Here the command is numbered below a thousand other
# processes of the session and the script above them: the stop says the verdict and nothing
# else. perl forks the thousand in a fraction of the time bash takes to.
cat > "$work/numbered.sh" <<'STEPS'
echo 99 > /proc/sys/kernel/ns_last_pid
perl -e 'for (1..1000) { my $child = fork; defined $child or die "fork: $!"; $child or do { sleep 60; exit } }'
echo 9 > /proc/sys/kernel/ns_last_pid
echo > "$HOME/started"
sleep 60
echo > "$HOME/ran on"
STEPS
# A process group whose only link to the other groups of its session is the process that
# started it: once that has ended, the system wakes the group with SIGHUP and SIGCONT if it
# finds a process of it stopped, as the guard stops every process before it signals it.
# Woken so before the guard's own signal came, a script's bash reported its command killed
# ("line 6: 4242 Killed  sleep 0.2"), or its command died of that SIGHUP ("Hangup"). Here the
# step is numbered 2000, its child, which leads the group, 9000, and a thousand processes of
# the session lie between them, as /proc lists them. The child and twenty helpers in its group
# note that they were asked to end, and a SIGHUP, which only the system sends here: one of
# them is sure to run before the guard's KILL reaches them, as the thousand die at the lowest
# priority. perl runs its handlers in the
# order of the signals' numbers, so a SIGHUP that comes with the guard's SIGTERM is noted first.
# Stubborn, the step, the child and the thousand go on when asked, and the guard kills them.
cat > "$work/orphaned.sh" <<'STEPS'
stubborn=$1
echo 1999 > /proc/sys/kernel/ns_last_pid
(
  [ "$stubborn" != stubborn ] || trap '' TERM
  echo 2999 > /proc/sys/kernel/ns_last_pid
  perl -e 'setpriority(0, 0, 19); for (1..1000) { my $child = fork; defined $child or die "fork: $!"; $child or do { sleep 60; exit } }'
  echo 8999 > /proc/sys/kernel/ns_last_pid
  perl -MPOSIX -e '
    my ($home, $stubborn) = @ARGV;
    sub note { open(my $file, ">", "$home/$_[0]") or die "$home/$_[0]: $!" }
    $SIG{TERM} = sub { note("asked"); exit 143 if $stubborn ne "stubborn" };
    $SIG{HUP} = sub { note("woken by SIGHUP") };
    POSIX::setpgid(0, 0) or die "setpgid: $!";
    for (1..20) { my $helper = fork; defined $helper or die "fork: $!"; last if !$helper }
    note("started");
    sleep 1 while 1;' "$HOME" "$stubborn" &
  wait
) &
wait
STEPS
for row in "HUP|numbered|a command numbered below its script" "TERM|numbered|a command numbered below its script" \
           "TERM|orphaned|a step that ends on it, its child's group numbered above a thousand others" \
           "TERM|orphaned stubborn|stubborn steps, the child's group numbered above a thousand others"; do
  IFS='|' read -r signal script description <<< "$row"
  name="SIG$signal to the check, $description"
  if [ ${#namespace[@]} -eq 0 ]; then
    echo "[ PASSED OVER ] $name: no PID namespace can be made here: $why"
    continue
  fi
  home="$work/$name"
  mkdir -p -- "$home/.config"
  read -ra command <<< "$script"
  "${namespace[@]}" setsid env -u XDG_CONFIG_HOME HOME="$home" \
    bash "$check" bash "$work/${command[0]}.sh" "${command[@]:1}" > "$home/said" 2>&1 &
  outside=$!
  for _ in $(seq 2400); do [ -e "$home/started" ] && break; sleep 0.05; done
  # The check is what unshare started.
  checker=
  for stat in /proc/[0-9]*/stat; do
    line=
    read -r -d '' line 2>/dev/null < "$stat"
    [ -n "$line" ] || continue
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
  [ ! -e "$home/ran on" ] || fail "$name: the command ran on"
  if [ "${command[0]}" = orphaned ]; then
    [ -e "$home/asked" ] || fail "$name: the child was not asked to end"
    [ ! -e "$home/woken by SIGHUP" ] || fail "$name: the system woke the child's group with SIGHUP"
  fi
  told_the_stop "$name" "$signal" "$status" "$home/said"
done

# Where the machine runs thousands of processes, a reading of the whole of /proc takes a
# second or more, while which the processes the reading found may end and their numbers pass
# to others. Here the namespace's first process, the test's, starts the check, whose step is
# numbered 100, and stops the check; then, as the row says, either the step ends a moment
# later and a process that is not the run's takes its number, which no stop may leave
# stopped, or the guard is killed as soon as it has stopped the step, which must not be left
# stopped either, nor running. Three thousand idle processes stand outside the run in the
# first case; in the second the step started them, and the guard holds them one by one once
# it has stopped the step. It notes what came of them in the row's home.
cat > "$work/crowded.sh" <<'INIT'
moment=$1 check=$2 steps=$3
if [ "$moment" = renumbered ]; then
  echo 1000 > /proc/sys/kernel/ns_last_pid
  perl -e 'for (1..3000) { my $child = fork; defined $child or die "fork: $!"; $child or do { sleep 600; exit } }'
fi
echo 9 > /proc/sys/kernel/ns_last_pid
setsid env -u XDG_CONFIG_HOME bash "$check" bash "$steps" "$moment" > "$HOME/said" 2>&1 &
checker=$!
for _ in $(seq 2400); do [ -e "$HOME/started" ] && break; sleep 0.05; done
[ -e "$HOME/started" ] || { echo "the steps never started" > "$HOME/seen"; exit; }
step=$(cat "$HOME/step.pid")
# "STATE START" of a process; nothing once it has been reaped.
entry() {
  local stat=
  read -r -d '' stat 2>/dev/null < "/proc/$1/stat"
  [ -n "$stat" ] || return 0
  set -- ${stat##*) }
  echo "$1 ${20}"
}
known=$(entry "$step")
kill -TERM "$checker"
case "$moment" in
  renumbered)
    sleep 0.15
    kill -KILL "$step" 2>/dev/null
    for _ in $(seq 3000); do [ -n "$(entry "$step")" ] || break; sleep 0.01; done
    echo $((step - 1)) > /proc/sys/kernel/ns_last_pid
    setsid sleep 600 &
    stranger=$!
    [ "$stranger" = "$step" ] || echo "the stranger took $stranger, not the step's number $step" >> "$HOME/seen" ;;
  stopped)
    guard=$(cat "$HOME/session")
    # Without a command started: the moment may be short.
    seen_stopped=
    patience=$((SECONDS + 120))
    while ((SECONDS < patience)); do
      stat=
      read -r -d '' stat 2>/dev/null < "/proc/$step/stat"
      set -- ${stat##*) }
      [ "${20:-}" = "${known#* }" ] || break
      [ "$1" != T ] || { seen_stopped=1; break; }
    done
    kill -KILL "$guard"
    [ -n "$seen_stopped" ] || echo "the step was never seen stopped before the guard was killed" >> "$HOME/seen" ;;
esac
status=0
wait "$checker" || status=$?
echo "$status" > "$HOME/status"
sleep 0.5
if [ "$moment" = renumbered ]; then
  now=$(entry "$stranger")
  [ "${now%% *}" != T ] || echo "the stranger was left stopped" >> "$HOME/seen"
else
  now=$(entry "$step")
  [ -z "$now" ] || [ "${now#* }" != "${known#* }" ] || echo "the step was left in state ${now%% *}" >> "$HOME/seen"
fi
INIT
cat > "$work/crowded-steps.sh" <<'STEPS'
moment=$1
read -r -d '' stat < "/proc/$$/stat"
set -- ${stat##*) }
echo "$4" > "$HOME/session"
echo 99 > /proc/sys/kernel/ns_last_pid
if [ "$moment" = stopped ]; then
  perl -e 'for (1..3000) { my $child = fork; defined $child or die "fork: $!"; $child or do { sleep 600; exit } }
           open(my $started, ">", "$ENV{HOME}/started") or die "started: $!"; close($started); sleep 600' &
  echo "$!" > "$HOME/step.pid"
else
  sleep 600 &
  echo "$!" > "$HOME/step.pid"
  echo > "$HOME/started"
fi
wait 2>/dev/null
# Runs on without a fork: a process it started now could take the number meant for the
# stranger.
exec sleep 600
STEPS
for row in "renumbered|the step ends while the guard looks, and another process takes its number" \
           "stopped|SIGKILL to the guard once it has stopped the step"; do
  IFS='|' read -r moment description <<< "$row"
  name="SIGTERM to the check among thousands of processes, $description"
  if [ ${#namespace[@]} -eq 0 ]; then
    echo "[ PASSED OVER ] $name: no PID namespace can be made here: $why"
    continue
  fi
  home="$work/$name"
  mkdir -p -- "$home/.config"
  HOME="$home" "${namespace[@]}" bash "$work/crowded.sh" "$moment" "$check" "$work/crowded-steps.sh" > "$home/init said" 2>&1
  [ ! -s "$home/seen" ] || fail "$name: $(cat "$home/seen")"
  told_the_stop "$name" TERM "$(cat "$home/status" 2>/dev/null)" "$home/said"
  [ ! -s "$home/init said" ] || fail "$name: the namespace's first process said $(cat "$home/init said")"
done

[ "$failures" -eq 0 ] && echo "The Qt settings check said what happened in every case"
exit $((failures > 0))
