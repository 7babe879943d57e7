// The soak's account of a run: the share of frames on each screen, every screen by its name.
#include <gtest/gtest.h>

#include <string>

#include "../ui/UiTestSupport.h"
#include "app/Invariants.h"
#include "ui/objUI.h"

TEST(Invariants, ScreenSharesNameEveryScreen)
{
    UiGame test;
    Invariants invariants;
    for (const int screen : {ScreenId::Options, ScreenId::Options, ScreenId::Controls, ScreenId::Title}) {
        ui->switchScreen(screen);
        invariants.observe();
    }
    EXPECT_EQ(invariants.screenShares(),
              "frames by screen: title 25.0% controls 25.0% options 50.0%; paused in play 0.0%");
}
