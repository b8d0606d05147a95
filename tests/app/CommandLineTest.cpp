#include "tests/app/BriefProgramRun.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program takes no options: an argument that Qt would act on (here a platform
// that does not exist, which would end the start at once) must be ignored.
TEST(CommandLineTest, TheProgramIgnoresItsArguments)
{
    QTemporaryDir folder;
    const auto run = RunProgramBriefly(folder.path(), {"-platform", "none-such", "-reverse"});
    if (!run)
        GTEST_SKIP() << "the program is not built";
    EXPECT_TRUE(run->ranOn) << run->ending;
}

} // namespace
