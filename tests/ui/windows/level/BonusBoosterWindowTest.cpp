// The bonus and booster offer from its shipped template: what each state
// shows, what OK buys or takes, the advice answer the game-over state reads,
// and the briefing that a booster bought or refused from it brings back.
#include "tests/ui/windows/level/LevelWindowFixture.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using OfferWindow = ui::BonusBoosterWindow;
using OfferState = OfferWindow::WindowState;

// Opens the offer with chosen parameters, taps its parts by path and reads the outcome from the
// fakes of the level fixture. The market starts at 1000 coins, and a purchase here costs 100 and
// adds a pack of 3.
class BonusBoosterWindowTest : public LevelWindowFixture {
protected:
    BonusBoosterWindowTest() {
        // Two are owned of the first and none of the second, which gives the advice tests both a
        // free and a paid case. The order matters: stock.boosters[1] further down is StartPack.
        Build({MakeBooster(BoosterType::Acceleration, 2, 0), MakeBooster(BoosterType::StartPack, 0, 0)});
        SetLevel(level::LevelSettings{});
    }
    // The count matters to the Unlock state, which displays it; Buy and Advice take their number
    // from elsewhere. The steps let the show finish before a test reads or taps.
    void ShowBooster(OfferState state, BoosterType type, int count = 0) {
        OfferWindow::WindowParams params;
        params.WindowState = state;
        params.IsBonus = false;
        params.BoosterType = type;
        params.Count = count;
        Common().Show<OfferWindow>({params});
        Step(30);
    }
    int Stock(BoosterType type) { return stock.GetBoosterCount(type); }
    bool OkInteractable() { return Part(Offer(), "Window/Ok").GetComponent<ui::UIButton2022>()->Interactable(); }
};

TEST_F(BonusBoosterWindowTest, EachStateShowsItsAmountAndItsButtonContent) {
    struct Case {
        OfferState state;
        BoosterType type;
        const char* count;
        const char* content;
    };
    // Every row is shown with a count of 7, so the other numbers prove that Buy and Advice ignore
    // what the opener passed. The last row asks for Advice yet expects the Buy content, as
    // StartPack has no stock.
    const Case cases[] = {
        {OfferState::Unlock, BoosterType::Acceleration, "7", "Unlock"},  // the opener's count
        {OfferState::Buy, BoosterType::Acceleration, "3", "Buy"},        // the pack size
        {OfferState::Advice, BoosterType::Acceleration, "2", "Advice"},  // the player's stock
        {OfferState::Advice, BoosterType::StartPack, "0", "Buy"},        // none in stock: to buy first
    };
    for (const Case& c : cases) {
        ShowBooster(c.state, c.type, 7);
        SCOPED_TRACE(c.content);
        EXPECT_EQ(TextOf(Offer(), "Window/Icon/Count"), c.count);
        // Checks the two contents that must be off as well as the one that must be on, so a
        // leftover from the previous case fails.
        for (const char* content : {"Buy", "Unlock", "Advice"}) {
            EXPECT_EQ(Active(Offer(), std::string("Window/Ok/") + content), std::string(content) == c.content) << content;
        }
        // The price is filled in for every state, even where the Buy content holding it is
        // inactive.
        EXPECT_EQ(TextOf(Offer(), "Window/Ok/Buy/Price"), "100");
        // Bonuses have labels of their own under another prefix, and one shares the Acceleration
        // name, so the bonus label is checked to stay off.
        const std::string label = "Window/Labels/Booster" + core::EnumToString(c.type);
        EXPECT_TRUE(Active(Offer(), label));
        EXPECT_FALSE(Active(Offer(), "Window/Labels/BonusAcceleration"));
        Common().Hide<OfferWindow>();
        Step(30);
    }
}

TEST_F(BonusBoosterWindowTest, AdviceIsTakenForFreeWhenOwnedAndBoughtWhenNot) {
    ShowBooster(OfferState::Advice, BoosterType::Acceleration);
    Tap(Offer(), "Window/Ok");
    Step(30);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_TRUE(Offer().AdviceAccepted());
    EXPECT_EQ(market.coins, 1000) << "owned: nothing charged";
    // Still 2: accepting an advice records the answer but does not use up the booster.
    EXPECT_EQ(Stock(BoosterType::Acceleration), 2);

    // The previous show ended accepted, so the false below can come only from a reset at the new
    // show.
    ShowBooster(OfferState::Advice, BoosterType::StartPack);
    EXPECT_FALSE(Offer().AdviceAccepted()) << "each show starts unanswered";
    Tap(Offer(), "Window/Ok");
    Step(30);
    EXPECT_TRUE(Offer().AdviceAccepted());
    // With no stock the same tap buys first: 1000 - 100 leaves 900 coins, and 0 + 3 gives 3
    // boosters.
    EXPECT_EQ(market.coins, 900);
    EXPECT_EQ(Stock(BoosterType::StartPack), 3);
}

TEST_F(BonusBoosterWindowTest, AFailedAdvicePurchaseOpensTheStoreAndIsNoAcceptance) {
    // Half the price of 100, so the purchase has to fail.
    market.coins = 50;
    ShowBooster(OfferState::Advice, BoosterType::StartPack);
    Tap(Offer(), "Window/Ok");
    // Read straight after the tap, before any step, so the button is usable again without waiting
    // for a frame.
    EXPECT_TRUE(OkInteractable()) << "given back when the handler ends";
    Step(30);
    EXPECT_FALSE(Offer().AdviceAccepted());
    EXPECT_EQ(store.opened, 1);
    EXPECT_EQ(Stock(BoosterType::StartPack), 0);
    EXPECT_EQ(market.coins, 50);

    // This one is owned and could be taken for free, so the missing acceptance comes from the
    // Close button alone.
    ShowBooster(OfferState::Advice, BoosterType::Acceleration);
    Tap(Offer(), "Window/Close");
    Step(30);
    EXPECT_FALSE(Offer().AdviceAccepted()) << "closed without taking it";
}

TEST_F(BonusBoosterWindowTest, ABoosterBoughtOrRefusedFromTheBriefingBringsTheBriefingBack) {
    // Both states must give the same result. Each pass buys once and refuses once, so the two
    // passes take the coins from 1000 to 800.
    for (GameState state : {GameState::Menu, GameState::GameOver}) {
        gameState.state = state;
        ShowBooster(OfferState::Buy, BoosterType::StartPack);
        Tap(Offer(), "Window/Ok");
        Step(30);
        EXPECT_TRUE(Briefing().IsShowing());
        EXPECT_EQ(Stock(BoosterType::StartPack), 3);
        Common().Hide<ui::BriefingWindow>();
        Step(30);

        ShowBooster(OfferState::Buy, BoosterType::StartPack);
        Tap(Offer(), "Window/Close");
        Step(30);
        EXPECT_FALSE(Offer().IsShowing());
        EXPECT_TRUE(Briefing().IsShowing()) << "the briefing that the slot hid comes back";
        Common().Hide<ui::BriefingWindow>();
        Step(30);
        // Puts StartPack back to none, so that the next pass again expects exactly 3 after its
        // purchase.
        stock.boosters[1].value.PlayerSettings.CountBooster = 0;
    }

    gameState.state = GameState::Gameplay;
    OfferWindow::WindowParams bonus;
    bonus.WindowState = OfferState::Buy;
    // With IsBonus set the offer goes by BonusType, and the booster type stays at its default.
    bonus.IsBonus = true;
    bonus.BonusType = core::BonusType::CancelTask;
    Common().Show<OfferWindow>({bonus});
    Step(30);
    EXPECT_TRUE(Active(Offer(), "Window/Labels/BonusCancelTask"));
    Tap(Offer(), "Window/Ok");
    Step(30);
    // 800 coins were left after the loop, and the bonus costs 100 more.
    EXPECT_EQ(market.coins, 700);
    EXPECT_FALSE(Briefing().IsShowing()) << "a bonus bought in a level reopens nothing";
}

TEST_F(BonusBoosterWindowTest, UnlockMarksTheLevelsItemAsIntroducedAndSaves) {
    // The unlock is recorded under the profile's current level, so the check below asks for the
    // same 4.
    saves.profile.SetCurrentLevel(4);
    ShowBooster(OfferState::Unlock, BoosterType::Acceleration, 1);
    Tap(Offer(), "Window/Ok");
    Step(30);
    EXPECT_TRUE(saves.profile.GetIsBoosterAlreadyUnlocked(4));
    // Comparing the whole list proves a single save as well as the flag it was made with.
    EXPECT_EQ(saves.saves, std::vector<bool>{false});
    EXPECT_FALSE(Offer().AdviceAccepted()) << "only an advice is accepted";
}

TEST_F(BonusBoosterWindowTest, AnItemWithoutItsTextsIsLoggedAndTheWindowGoesAgainWithItsPause) {
    gameState.state = GameState::Gameplay;
    // None has no texts to show, so the window closes itself within the steps of the show; the
    // checks below make sure that it leaves neither a last opened window nor a pause behind.
    ShowBooster(OfferState::Buy, BoosterType::None);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_FALSE(Pause().IsPaused()) << "the level goes on";
}

}  // namespace
}  // namespace ui_test
