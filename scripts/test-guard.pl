# test-guard.pl CHECK_PID COMMAND [ARGUMENT...]
# test-guard.pl --end CHECK_PID SIGNAL
#
# Leads the session the test command's steps run in, as the subreaper of all they start
# (with-qt-settings-check.sh starts it so, through adopting.pl), runs the command and ends
# with it. So every process of the run is a descendant of the guard, also one in a session
# of its own whose parent has ended, and the guard finds them all from itself down, through
# the children /proc lists for each process, without reading the whole table.
#
# Stopped, it ends every process of the run at once: Ctrl-C, SIGTERM and SIGHUP are forwarded
# to it, and the check's death makes the system send it SIGUSR1 (setpriv --pdeathsig), taken
# as SIGTERM. Every process gets the signal at once, as from a terminal, so that make deletes
# the file it had half written (the next build would take it as made) and the X server's
# wrapper and the RTF tests' watcher of LibreOffice remove theirs; what is left after ten
# seconds is killed. A run that ends by itself ends what its steps left running the same way,
# and names each such process on the error output.
#
# With --end, it ends what is left of the run under the check that started it, whose guard
# was killed outright (a SIGKILL to it alone, an out-of-memory kill), also in the middle of
# its stop: the check is the subreaper of the run too, and the guard's orphans come to it.
use strict;
use warnings;
use POSIX qw(:signal_h :sys_wait_h);

# The same numbers on every architecture adopting.pl knows, which the check goes through first.
use constant { PIDFD_SEND_SIGNAL => 424, PIDFD_OPEN => 434 };
my $ticks = POSIX::sysconf(POSIX::_SC_CLK_TCK());

# The processes held, in the order they were found, each after the one that started it: a
# pidfd, which signals that process and never one the system gave its number meanwhile, its
# number, start time and name.
my @held;
my %held_at;    # by number

# The fields after the name in /proc/PID/stat, read whole: the name may hold a line break.
# None once the process is gone, also when it ends while it is read.
sub stat_of {
    my ($pid) = @_;
    open(my $file, '<', "/proc/$pid/stat") or return;
    local $/;
    my $line = <$file>;
    return unless defined $line && (my $end = rindex($line, ') ')) >= 0;
    my @fields = split ' ', substr($line, $end + 2);
    return unless @fields >= 20;
    my $name = substr($line, 0, $end);
    $name =~ s/^\d+ \(//;
    return { name => $name, state => $fields[0], parent => $fields[1], start => $fields[19] };
}

sub children_of {
    my ($pid) = @_;
    my @children;
    opendir(my $tasks, "/proc/$pid/task") or return;
    for my $task (grep { /^\d+$/ } readdir $tasks) {
        open(my $file, '<', "/proc/$pid/task/$task/children") or next;
        local $/;
        push @children, split ' ', (<$file> // '');
    }
    return @children;
}

# As ps shows it: the name in brackets where there is none. Read once the process is stopped:
# in the middle of an exec, /proc shows the new program's name with no command line yet.
sub command_line_of {
    my ($held) = @_;
    my $line = '';
    if (defined state_of_held($held) && open(my $file, '<', "/proc/$held->{pid}/cmdline")) {
        local $/;
        $line = <$file> // '';
    }
    $line =~ s/\0+\z//;
    $line = "[$held->{name}]" if $line eq '';
    $line =~ tr/\0\n/  /;
    return $line;
}

# Calls VISIT with the number and /proc entry of each live process under ROOT but this one,
# each after the process that started it; it goes below those for which VISIT returns true.
# A process counts only while /proc shows it as its parent's child both ways.
# ROOT is this process or the check, which is its parent while it runs: a number no other
# process may take meanwhile.
sub walk {
    my ($root, $visit) = @_;
    return if $root != $$ && getppid() != $root;
    my @queue = ($root);
    while (defined(my $parent = shift @queue)) {
        for my $pid (children_of($parent)) {
            next if $pid == $$;
            my $entry = stat_of($pid) or next;
            next if $entry->{parent} != $parent || $entry->{state} =~ /^[ZX]/;
            push @queue, $pid if $visit->($pid, $entry);
        }
    }
}

sub members {
    my ($root) = @_;
    my @found;
    walk($root, sub { push @found, $_[0]; 1 });
    return @found;
}

sub holds {
    my ($pid, $entry) = @_;
    my $held = $held_at{$pid};
    return $held && $held->{start} eq $entry->{start};
}

# The state /proc shows for a process held; none once it has ended.
sub state_of_held {
    my ($held) = @_;
    my $entry = stat_of($held->{pid});
    return unless $entry && $entry->{start} eq $held->{start} && $entry->{state} !~ /^[ZX]/;
    return $entry->{state};
}

# Holds and stops every live process under ROOT, until a look finds none it does not hold
# and all it holds have stopped: a stopped process starts nothing, and the children /proc
# lists for it are all it has. A process is held only where its entry, read again once the
# pidfd is open, still shows the start time and parent it was found with: the pidfd holds
# the process that had the number when it was opened, which may have taken it meanwhile.
sub freeze {
    my ($root) = @_;
    # Those let go since an earlier freeze.
    signal_held(SIGSTOP);
    for my $look (1 .. 100) {
        my $found = 0;
        walk($root, sub {
            my ($pid, $entry) = @_;
            return 1 if holds($pid, $entry);
            my $fd = syscall(PIDFD_OPEN, $pid + 0, 0);
            return 0 if $fd < 0;
            my $again = stat_of($pid);
            unless ($again && $again->{start} eq $entry->{start} && $again->{parent} == $entry->{parent}) {
                POSIX::close($fd);
                return 0;
            }
            my $held = { fd => $fd, pid => $pid, start => $entry->{start}, name => $entry->{name} };
            push @held, $held;
            $held_at{$pid} = $held;
            syscall(PIDFD_SEND_SIGNAL, $fd, SIGSTOP, 0, 0);
            $found = 1;
            return 1;
        });
        next if $found;
        return if !grep { (state_of_held($_) // 'T') !~ /^[Tt]/ } @held;
        # A process stops once it next runs, which may take a moment on a busy machine.
        select(undef, undef, undef, 0.01);
    }
}

# Each held process before the one that started it: a stopped process whose parent ends
# first may be left in a process group that no process of its session leads, and the system
# wakes such a group with SIGHUP and SIGCONT before the signal meant for it comes.
sub signal_held {
    my ($signal) = @_;
    syscall(PIDFD_SEND_SIGNAL, $_->{fd}, $signal, 0, 0) for reverse @held;
}

# Whether a process it holds, or one under ROOT, is still there: one held stays the run's when
# the root ends and it goes to the system's init.
sub left {
    my ($root) = @_;
    return 1 if grep { defined state_of_held($_) } @held;
    return scalar members($root);
}

sub reap {
    1 while waitpid(-1, WNOHANG) > 0;
}

sub now { (POSIX::times())[0] / $ticks }

# Every process is stopped before any gets the signal, and let go once all have it: a
# script's bash that sees its command end before its own signal reaches it reports the
# command killed ("line 16: 4242 Hangup  ctest ..."), on the error output it shares with the
# command. BEFORE_SIGNAL is called once the processes are held and stopped.
sub end_all {
    my ($root, $signal, $before_signal) = @_;
    freeze($root);
    $before_signal->() if $before_signal;
    signal_held($signal);
    signal_held(SIGCONT);
    my $patience = now() + 10;
    while (reap(), left($root) && now() < $patience) {
        select(undef, undef, undef, 0.1);
    }
    for (1 .. 10) {
        last unless left($root);
        freeze($root);
        signal_held(SIGKILL);
        select(undef, undef, undef, 0.1);
        reap();
    }
}

my %signals = (INT => SIGINT, TERM => SIGTERM, HUP => SIGHUP);

if (($ARGV[0] // '') eq '--end') {
    $SIG{$_} = 'IGNORE' for qw(INT TERM HUP);
    end_all($ARGV[1], $signals{$ARGV[2] // ''} // SIGTERM);
    exit 0;
}

my $check = shift @ARGV;
sub stop {
    my ($signal) = @_;
    $SIG{$_} = 'IGNORE' for qw(INT TERM HUP USR1);
    end_all($$, $signal);
    exit 128 + $signal;
}
$SIG{INT} = sub { stop(SIGINT) };
$SIG{TERM} = $SIG{USR1} = sub { stop(SIGTERM) };
$SIG{HUP} = sub { stop(SIGHUP) };
# The check may have died before setpriv set the death signal.
kill KILL => $$ if getppid() != $check;

# Blocked until the command has its own dispositions: a signal to the guard then is not
# handled by a copy of it.
my $stops = POSIX::SigSet->new(SIGINT, SIGTERM, SIGHUP, SIGUSR1);
my $mask = POSIX::SigSet->new;
sigprocmask(SIG_BLOCK, $stops, $mask);
my $command = fork // die "test-guard.pl: fork: $!\n";
if ($command == 0) {
    $SIG{$_} = 'DEFAULT' for qw(INT TERM HUP USR1);
    sigprocmask(SIG_SETMASK, $mask);
    exec { $ARGV[0] } @ARGV or do {
        print STDERR "$ARGV[0]: $!\n";
        POSIX::_exit($!{ENOENT} ? 127 : 126);
    };
}
sigprocmask(SIG_SETMASK, $mask);

# Orphans of the run come to the guard: reaped as they end.
my $status;
while (1) {
    my $pid = waitpid(-1, 0);
    next if $pid != $command && $pid > 0;
    $status = $pid < 0 ? 1 : $? & 127 ? 128 + ($? & 127) : $? >> 8;
    last;
}

# What the steps left running ends with the run; the command's status stays.
$SIG{$_} = 'IGNORE' for qw(INT TERM HUP USR1);
end_all($$, SIGTERM, sub {
    print STDERR "The tests left this running, and it was ended: $_->{pid} ", command_line_of($_), "\n" for @held;
}) if members($$);
exit $status;
