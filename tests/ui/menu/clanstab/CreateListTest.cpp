// The founding sub-tab: its form, its checks, the name window and the paid
// creation against the local server.
#include "tests/ui/menu/clanstab/ClansTabFixture.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "ui/menu/buttons/UIChangeButton.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"

namespace clanstab_test {

class CreateListTest : public ClansTabFixture {
protected:
    // The device outside a clan with `coins`, the page on its founding sub-tab.
    void OnCreate(int coins, bool chosenName = true, int maxLevel = 100) {
        Start();
        ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
        if (chosenName) {
            auto named = profile->SetUsername("Ivan");
            ASSERT_TRUE(Await(named));
        }
        ASSERT_EQ(this->coins->GetCount(), 0);
        if (coins > 0) this->coins->Increase(coins);
        BuildPage(maxLevel);
        ShowPage();
        Controller().SetCurrentTab(ui::EClanTab::Create);
        FramesFor(0.4f);
    }
    ui::CreateList& Form() { return List<ui::CreateList>(); }
    platform::ui::InputField& NameInput() { return PartOf<platform::ui::InputField>(Form(), "Name"); }
    platform::ui::InputField& DescriptionInput() { return PartOf<platform::ui::InputField>(Form(), "Description"); }
    platform::ui::Button& CreateButton() { return PartOf<platform::ui::Button>(Form(), "Create"); }
    void Hold(const char* button) {
        auto& change = PartOf<ui::UIChangeButton>(Form(), button);
        change.OnPointerDown({});
        change.OnPointerUp({});
    }
    std::string Level() { return TextAt(Form(), "LevelValue"); }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    ui::WindowManager& Common() { return project->Resolve<ui::WindowManager>(); }
    // The name window's close action, as the form gave it.
    std::function<void(bool)> NameWindowClose() {
        const auto* args = ShownWith(Menu(), ui::SetNameWindow::ClassName);
        if (args == nullptr || args->empty()) return {};
        return std::any_cast<ui::SetNameWindow::WindowParams>((*args)[0]).CloseAction;
    }
    bool Founded() {
        return FramesUntil([&] { return clans->_currentState() == online::EClansState::InClan; });
    }
};

TEST_F(CreateListTest, TheFormShowsItsTextsAndThePrice) {
    economy.economy.ClansSettings.CreatePrice = 250;
    OnCreate(0);
    EXPECT_EQ(TextAt(Form(), "Create/Price"), "250");
    EXPECT_EQ(TextAt(Form(), "TypeValue"), localization->_("ui.tabs.clans.type_open"));
    EXPECT_EQ(Level(), "0");
    ASSERT_TRUE(PartOf<platform::ui::Button>(Form(), "TypeLeft").Press());
    EXPECT_EQ(TextAt(Form(), "TypeValue"), localization->_("ui.tabs.clans.type_close"));
    ASSERT_TRUE(PartOf<platform::ui::Button>(Form(), "TypeRight").Press());
    EXPECT_EQ(TextAt(Form(), "TypeValue"), localization->_("ui.tabs.clans.type_open"));
}

// Refused characters are not inserted and answered with a toast; the
// description takes what the name does not.
TEST_F(CreateListTest, TheInputsRefuseCharactersTheClanRulesDoNot) {
    OnCreate(0);
    NameInput().Type("Fox es!");
    EXPECT_EQ(NameInput().text(), "Foxes");
    EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.locked_char"));
    DescriptionInput().Type("We play, daily!");
    EXPECT_EQ(DescriptionInput().text(), "We play, daily!");
}

// The minimum level stays within 0 and the player's level plus one, and
// never above the level group's last level.
TEST_F(CreateListTest, TheMinimumLevelStaysWithinItsBounds) {
    OnCreate(0, true, 100);
    saves.profile.SetCurrentLevel(7);
    Hold("LevelDown");
    EXPECT_EQ(Level(), "0");
    for (int i = 0; i < 8; ++i) Hold("LevelUp");
    EXPECT_EQ(Level(), "8");
    EXPECT_EQ(Toasted(), "");
    Hold("LevelUp");
    EXPECT_EQ(Level(), "8");
    EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.level_error"));
}

TEST_F(CreateListTest, TheMinimumLevelStopsAtTheLevelGroupsLastLevel) {
    OnCreate(0, true, 3);
    saves.profile.SetCurrentLevel(50);
    for (int i = 0; i < 6; ++i) Hold("LevelUp");
    EXPECT_EQ(Level(), "3");
    EXPECT_EQ(Toasted(), "");
}

TEST_F(CreateListTest, ShortOrBlankNamesAreRefused) {
    OnCreate(1000);
    for (const char* name : {"   ", " ab ", "ab"}) {
        sounds.clear();
        NameInput().SetText(name);
        ASSERT_TRUE(CreateButton().Press());
        EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.empty_input")) << name;
        EXPECT_EQ(sounds, (std::vector{fx::AudioUIHandler::EUIAudioClip::BonusCancel})) << name;
        EXPECT_TRUE(CreateButton().interactable());
    }
    EXPECT_EQ(NameInput().text(), "ab");
    Settle();
    EXPECT_FALSE(clans->IsTeam());
}

// One coin short: the dialog offers the store and nothing is sent.
TEST_F(CreateListTest, TooFewCoinsOfferTheStore) {
    economy.economy.ClansSettings.CreatePrice = 100;
    OnCreate(99);
    NameInput().SetText("Foxes");
    ASSERT_TRUE(CreateButton().Press());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.no_coins");
    EXPECT_TRUE(Dialog().CurrentParams().AllowCloseButton);
    ASSERT_EQ(Dialog().CurrentParams().Buttons.size(), 1u);
    Dialog().OnClick(0);
    EXPECT_NE(ShownWith(Common(), ui::PremiumMarketWindow::ClassName), nullptr);
    Settle();
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(coins->GetCount(), 99);
}

// Exactly the price: the clan is founded with the trimmed name, one request
// for two presses, and the coins go only once the server has made it.
TEST_F(CreateListTest, AFoundedClanIsPaidForAfterTheServerMadeIt) {
    economy.economy.ClansSettings.CreatePrice = 100;
    OnCreate(100);
    NameInput().SetText("  Foxes ");
    DescriptionInput().SetText("Daily players");
    ASSERT_TRUE(CreateButton().Press());
    EXPECT_FALSE(CreateButton().Press());
    EXPECT_EQ(NameInput().text(), "Foxes");
    EXPECT_EQ(coins->GetCount(), 100);
    ASSERT_TRUE(Founded());
    EXPECT_EQ(clans->GetTeam()->name, "Foxes");
    EXPECT_EQ(clans->GetTeam()->description, "Daily players");
    EXPECT_EQ(coins->GetCount(), 0);
    EXPECT_FALSE(CreateButton().interactable());
}

// A generated name: the name window comes first; closed without a name it
// founds nothing, closed with one it founds the name checked before it
// opened, whatever the field holds by then.
TEST_F(CreateListTest, TheNameWindowComesFirstAndTheCheckedNameIsFounded) {
    OnCreate(100, false);
    NameInput().SetText(" Foxes  ");
    ASSERT_TRUE(CreateButton().Press());
    std::function<void(bool)> close = NameWindowClose();
    ASSERT_TRUE(close);
    close(false);
    Settle();
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_TRUE(CreateButton().interactable());
    EXPECT_EQ(NameInput().text(), "Foxes");

    NameInput().SetText("  Wolves of the north ");
    close(true);
    ASSERT_TRUE(Founded());
    EXPECT_EQ(clans->GetTeam()->name, "Foxes");
}

// A name longer than the server keeps: the error dialog, no coins taken, the button usable again.
TEST_F(CreateListTest, ARefusedFoundingTakesNoCoins) {
    OnCreate(500);
    NameInput().SetText(std::string(65, 'a'));
    ASSERT_TRUE(CreateButton().Press());
    ASSERT_TRUE(FramesUntil([&] { return CreateButton().interactable(); }));
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.unknown");
    EXPECT_FALSE(Dialog().CurrentParams().AllowCloseButton);
    EXPECT_EQ(sounds.back(), fx::AudioUIHandler::EUIAudioClip::BonusCancel);
    EXPECT_EQ(coins->GetCount(), 500);
    EXPECT_FALSE(clans->IsTeam());
}

}  // namespace clanstab_test
