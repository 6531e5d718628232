// The home tab's booster tutorial: which booster it offers for the player's
// level, the three granted to a player without any, and when it stays quiet.
#include "meta/rewards/MenuTutorialHandler.h"
#include "tests/ui/windows/level/LevelWindowFixture.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using OfferWindow = ui::BonusBoosterWindow;

class MenuTutorialHandlerTest : public LevelWindowFixture {
protected:
    MenuTutorialHandlerTest() {
        // Acceleration unlocks after level 0 and is owned; the start pack after level 4, none owned.
        Build({MakeBooster(BoosterType::Acceleration, 2, 0), MakeBooster(BoosterType::StartPack, 0, 4)});
        SetLevel(level::LevelSettings{});
        handler.emplace(Common(), &stock, nullptr, project->Bus(), &saves, nullptr);
    }
    void OpenTab(int level, ui::ETabType tab = ui::ETabType::Home) {
        saves.profile.SetCurrentLevel(level);
        handler->OnTabWindowOpened(ui::TabWindowOpenedSignal{tab});
        Step(30);
    }
    std::optional<meta::MenuTutorialHandler> handler;
};

TEST_F(MenuTutorialHandlerTest, TheBoosterUnlockedByThePreviousLevelIsOfferedAndGrantedOnlyToAPlayerWithoutAny) {
    OpenTab(5);
    ASSERT_TRUE(Offer().IsShowing());
    EXPECT_EQ(TextOf(Offer(), "Window/Icon/Count"), "3");
    EXPECT_TRUE(Active(Offer(), "Window/Ok/Unlock"));
    EXPECT_TRUE(Active(Offer(), "Window/Labels/BoosterStartPack"));
    EXPECT_EQ(stock.GetBoosterCount(BoosterType::StartPack), 3);
    Common().Hide<OfferWindow>();
    Step(30);

    OpenTab(1);
    ASSERT_TRUE(Offer().IsShowing());
    EXPECT_TRUE(Active(Offer(), "Window/Labels/BoosterAcceleration"));
    EXPECT_EQ(TextOf(Offer(), "Window/Icon/Count"), "2");
    EXPECT_EQ(stock.GetBoosterCount(BoosterType::Acceleration), 2) << "owned: nothing granted";
}

TEST_F(MenuTutorialHandlerTest, NothingOpensForAnotherTabALevelWithoutAnUnlockOrOneAlreadyUnlocked) {
    OpenTab(5, ui::ETabType::Market);
    EXPECT_FALSE(Offer().IsShowing());
    OpenTab(3);
    EXPECT_FALSE(Offer().IsShowing());
    saves.profile.SetIsBoosterAlreadyUnlocked(5);
    OpenTab(5);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_EQ(stock.GetBoosterCount(BoosterType::StartPack), 0);
}

}  // namespace
}  // namespace ui_test
