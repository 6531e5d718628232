// The inbox window from its template: the gift list and its arrows, the
// claim of each gift kind with its analytics, one claim per show, a message
// built in place, the marks kept by the mail manager (each written at once),
// plain-text labels and the autorun of the next mail.
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/community/InboxMessageJson.h"
#include "online/community/MailManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/ScrollRect.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/InboxMessageWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using online::InboxMessage;
using online::InboxMessageGift;

// The tests hand a message to the inbox window as its show argument, wait for the fade and claim
// by calling OnContinueClick. Some messages are first put into the mail manager, which keeps their
// marks in the fixture's profile and announces changes on the project bus. Build has to come
// first, since it creates the window and the manager and connects the window mirror. Between a
// claim and the next message the tests call Settle, so that the window can finish hiding.
InboxMessageGift Gift(ChestSetItemType type, int count) {
    InboxMessageGift gift;
    gift.Type = type;
    gift.Count = count;
    return gift;
}

// The texts are fixed and only the id and the gifts vary. An empty id stands for a message built
// in place, which the inbox does not hold.
InboxMessage Mail(std::string id, std::vector<InboxMessageGift> gifts) {
    InboxMessage message;
    message.MailID = std::move(id);
    message.Title = "Hello";
    message.Body = "A gift";
    message.Signature = "The team";
    message.Gifts = std::move(gifts);
    return message;
}

class InboxMessageWindowTest : public RewardWindowFixture {
protected:
    void Build() {
        BuildWorld(
            [this](DiContainer& c) {
                c.DeclareSignal<online::InboxChangedSignal>();
                // The manager needs the container's bus, so it is made when the binding is first
                // resolved, and mails is empty until then. AsSingle matters: a second emplace
                // would destroy the manager that others already refer to.
                c.Bind<online::MailManager>().FromMethod([this](DiContainer& container) -> online::MailManager& {
                    mails.emplace(nullptr, &container.Bus(), &saves, &mirror);
                    return *mails;
                }).AsSingle();
            },
            [](DiContainer& c) {
                ui::BindInboxMessageWindowRow(c, platform::engine::Template::Load("ui/windows/rewards/InboxMessageWindow"),
                                              NoParent());
            });
        tokens.push_back(project->Bus().Subscribe<online::InboxChangedSignal>([this](const online::InboxChangedSignal&) { ++changes; }));
        // The mail manager was given only the mirror, so the real window manager is registered
        // there once the menu exists.
        mirror.OnWindowRegister({&Menu()});
    }
    ui::InboxMessageWindow& Window() { return menu->Resolve<ui::InboxMessageWindow>(); }
    // The 1.6 seconds outlast the fade, after which the continue button can be pressed.
    void Open(InboxMessage message) {
        Menu().Show<ui::InboxMessageWindow>({std::any(std::move(message))});
        StepSeconds(1.6f);
    }
    std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (auto* item : Window().Items()) counts.push_back(item->Count());
        return counts;
    }
    SceneObject& Part(const char* path) { return *Window().gameObject().Find(path); }

    // Declared before mails, which keeps its address, so it is destroyed after the manager.
    ui::MenuWindowManagerMirror mirror;
    std::optional<online::MailManager> mails;
    int changes = 0;
};

TEST_F(InboxMessageWindowTest, TheGiftListShowsAmountsAndArrowsOnlyBeyondTwoGifts) {
    Build();
    lives.perGame = 1;
    Open(Mail("m1", {Gift(ChestSetItemType::Coin, 100), Gift(ChestSetItemType::LifeRestore, 2)}));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"+100", "+2"}));
    // Two gifts fit without scrolling, so both the arrow and horizontal scrolling are off.
    EXPECT_FALSE(Part("Window/Left").activeSelf());
    EXPECT_FALSE(Part("Window/Rewards").GetComponent<platform::ui::ScrollRect>()->horizontal());
    Window().OnContinueClick();
    Settle();

    Open(Mail("m2", {Gift(ChestSetItemType::AccelerationBonus, 3), Gift(ChestSetItemType::Medal, 5), Gift(ChestSetItemType::LifeInfinity, 90)}));
    EXPECT_EQ(Counts().size(), 3u) << "the earlier mail's items went back to the pool";
    EXPECT_EQ(Counts()[0], "x3");
    EXPECT_EQ(Counts()[1], "+5");
    EXPECT_TRUE(Part("Window/Left").activeSelf());
    auto* scroll = Part("Window/Rewards").GetComponent<platform::ui::ScrollRect>();
    EXPECT_TRUE(scroll->horizontal());
    // At the left end there is nothing more to the left, so that arrow is transparent and the
    // right one is solid.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Part("Window/Left").GetComponent<platform::ui::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Part("Window/Right").GetComponent<platform::ui::CanvasGroup>()->alpha(), 1.0f);
    // A scroll by 0.15 from 0 has to end at 0.15. It is animated, so the test waits and allows a
    // small error.
    Window().ScrollBy(0.15f, nullptr);
    StepSeconds(0.3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.15f, 1e-4);
}

TEST_F(InboxMessageWindowTest, AClaimGrantsEveryKindOnceReportsTheLetterAndKeepsBothMarksAcrossARestart) {
    Build();
    // With full lives, neither restore pack can go to the lives.
    lives.current = 5;
    lives.maximum = 5;
    mails->AddMessageIntoInbox(Mail("m1", {Gift(ChestSetItemType::Coin, 100),
                                           Gift(ChestSetItemType::LifeRestore, 2),
                                           Gift(ChestSetItemType::LifeInfinity, 90),
                                           Gift(ChestSetItemType::Medal, 5)}));
    Open(mails->GetInbox().front());
    ASSERT_TRUE(Window().ContinueButton()->Interactable()) << "after the fade";
    Window().OnContinueClick();
    // The second press must change nothing; otherwise the coins would be 200 and the letter
    // reported twice.
    Window().OnContinueClick();
    EXPECT_EQ(coins.coins, 100);
    EXPECT_EQ(packs, (std::vector<int>{1, 1})) << "full lives: both packs to the storage";
    EXPECT_EQ(sources.front(), meta::EnergyStorage::ESourceType::Mail);
    // The gift counts minutes and the lives take hours: 90 / 60 = 1.5.
    EXPECT_FLOAT_EQ(lives.infinityHours, 1.5f);
    EXPECT_EQ(achievements, (std::vector<std::pair<meta::EAchievementEventType, int>>{
                                {meta::EAchievementEventType::CoinRewardReceived, 100}}));
    EXPECT_EQ(analyticsGroup.EventsNamed("letter_opened").size(), 1u);
    // The 100 coins are capped at 30 icons, and the other three gifts add only 3 between them,
    // although their counts are 2, 90 and 5.
    EXPECT_EQ(FlyingIcons(), 30 + 2 + 1);

    // What the profile holds is what a restart reads.
    const auto stored = saves.profile.GetInbox<InboxMessage>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].IsUnread);
    EXPECT_TRUE(stored[0].IsCoinsGetted);
    Settle();
    // Opens the copy read back from the profile, whose mark says that the gifts were taken, so
    // this claim has to stop at the mark.
    Open(stored[0]);
    Window().OnContinueClick();
    EXPECT_EQ(coins.coins, 100) << "taken gifts grant nothing";
}

TEST_F(InboxMessageWindowTest, AMessageBuiltInPlaceGrantsRunsItsCallbackAndMarksNothing) {
    Build();
    int called = 0;
    InboxMessage message = Mail("", {Gift(ChestSetItemType::SuperWorkerBooster, 2)});
    message.Callback = [&] { ++called; };
    Open(message);
    Window().OnContinueClick();
    EXPECT_EQ(called, 1);
    // No inbox signal was fired, because there is no stored mail to mark.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(analyticsGroup.EventsNamed("letter_opened").empty());
    Settle();
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(InboxMessageWindowTest, BackendTextsArePlainAndClosingOpensTheNextAutorunMail) {
    Build();
    InboxMessage first = Mail("a", {});
    first.Title = "<color=red>Win</color>";
    InboxMessage next = Mail("b", {});
    // Only this mail asks to be opened by itself; the first one is opened by the test.
    next.Autorun = true;
    next.Priority = 3;
    mails->AddMessageIntoInbox(first);
    mails->AddMessageIntoInbox(next);
    EXPECT_EQ(mails->GetUnreadCount(), 2);
    EXPECT_EQ(mails->GetLastUnreadMessage().MailID, "b");
    Open(first);
    EXPECT_EQ(Part("Window/Title").GetComponent<platform::ui::Text>()->text(), "&lt;color=red&gt;Win&lt;/color&gt;");
    EXPECT_FALSE(Part("Window/Rewards").activeSelf()) << "no gifts, no list";
    // Closing the first mail is all the test does. The second is opened through the mirror, with
    // no call to Open.
    Window().OnContinueClick();
    Settle();
    ASSERT_TRUE(Window().IsShowing()) << "the autorun mail";
    EXPECT_EQ(Window().Message().MailID, "b");
    // Both mails are now read, so nothing is left to open and the window stays hidden. With no
    // unread mail the manager returns an empty message.
    Window().OnContinueClick();
    Settle();
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(mails->GetUnreadCount(), 0);
    EXPECT_TRUE(mails->GetLastUnreadMessage().IsEmpty());
}

}  // namespace
}  // namespace ui_test
