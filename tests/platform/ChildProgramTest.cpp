// This program started again beside itself: a handle, "still running" until it ends, then its exit status;
// a program stopped says so. The program started is this test program, running one of the helpers below.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Platform.h"

namespace {

constexpr int stoppedStatus = 128 + 15;

int startHelper(const std::string& name)
{
    return startThisProgram({"--gtest_also_run_disabled_tests", "--gtest_filter=ChildProgramHelper.DISABLED_" + name},
                            false);
}

// The status once the program ended (or -1 after a minute).
int awaitStatus(int handle)
{
    for (int waited = 0; waited < 60000; waited += 5) {
        const int status = programStatus(handle);
        if (status >= 0) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

}  // namespace

// Run only as the child programs of the test below.
TEST(ChildProgramHelper, DISABLED_EndsWell) {}
TEST(ChildProgramHelper, DISABLED_EndsWithThree)
{
    std::_Exit(3);
}
TEST(ChildProgramHelper, DISABLED_WaitsToBeStopped)
{
    std::this_thread::sleep_for(std::chrono::seconds(60));
    std::_Exit(0);
}

TEST(ChildProgram, GivesItsStatusOnceItEndsAndSaysWhenItWasStopped)
{
    struct Case {
        const char* helper;
        bool stopped;
        int status;
    };
    for (const Case& c : {Case{"EndsWell", false, 0}, Case{"EndsWithThree", false, 3},
                          Case{"WaitsToBeStopped", true, stoppedStatus}}) {
        SCOPED_TRACE(c.helper);
        const int handle = startHelper(c.helper);
        ASSERT_GT(handle, 0);
        if (c.stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(programStatus(handle), -1);
            stopProgram(handle);
            EXPECT_EQ(programStatus(handle), c.status);
        }
        EXPECT_EQ(awaitStatus(handle), c.status);
        // Read again, and stopped when it has ended: the status stays.
        stopProgram(handle);
        EXPECT_EQ(programStatus(handle), c.status);
    }
    // A handle that never started.
    EXPECT_EQ(programStatus(0), 1);
    stopProgram(0);
}
