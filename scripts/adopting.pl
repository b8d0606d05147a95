# adopting.pl COMMAND [ARGUMENT...]
#
# Runs the command as the subreaper of all it starts: a process whose parent ends (a daemon's
# `(setsid command &)`, what a killed step leaves) comes to it, not to the system's init, and
# so stays where a stop of the test run looks for it. The mark is kept across exec. In perl,
# which every Debian system has, as no command of util-linux sets it.
use strict;
use warnings;
use POSIX ();

# prctl's number differs between architectures.
my %prctl = (x86_64 => 157, aarch64 => 167, riscv64 => 167, ppc64le => 171, ppc64 => 171, s390x => 172,
             i386 => 172, i486 => 172, i586 => 172, i686 => 172, armv7l => 172, armv6l => 172);
use constant PR_SET_CHILD_SUBREAPER => 36;

my $machine = (POSIX::uname())[4];
my $prctl = $prctl{$machine} // die "adopting.pl: prctl's system call number on $machine is not known here\n";
syscall($prctl, PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0
  or die "adopting.pl: the command cannot be made the subreaper of what it starts: $!\n";
exec { $ARGV[0] } @ARGV or die "adopting.pl: $ARGV[0]: $!\n";
