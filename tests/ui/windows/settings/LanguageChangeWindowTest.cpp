// The language window from its shipped template: the current language lit
// at each show, a pick lighting its items, switching the texts and keeping
// the choice in the profile (or keeping both when the language has no
// texts), and the two ways out.
#include "app/text/LocalizationChangedSignal.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/windows/settings/LanguageChangeItem.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using core::ELanguage;

// Fixture that counts the text refreshes announced on the project bus. Together with the lit
// buttons and the stored code, that count tells a real language change from a mere highlight.
class LanguageChangeWindowTest : public SettingsWindowFixture {
protected:
    LanguageChangeWindowTest() {
        Build();
        // The token goes into the fixture's list so that the subscription lasts beyond the
        // constructor.
        tokens.push_back(project->Bus().Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { ++refreshes; }));
    }
    // Collects the lit languages in item order and checks on the way that each item shows exactly
    // one of its On and Off pictures. A result with one entry therefore means that no other button
    // is lit.
    std::vector<ELanguage> Lit() {
        std::vector<ELanguage> lit;
        for (const auto& ref : Language().Items()) {
            ui::LanguageChangeItem* item = ref.Get();
            EXPECT_EQ(Active(*item, "On"), item->IsActive());
            EXPECT_NE(Active(*item, "On"), Active(*item, "Off"));
            if (item->IsActive()) lit.push_back(item->Language());
        }
        return lit;
    }
    void Pick(const char* code) { Tap(Language(), std::string("Window/Languages/") + code); }
    // "none" is the fallback handed to the storage, so it comes back as long as no language has
    // been stored.
    std::string Stored() { return saves.GetActiveStorage()->GetLocalizationAssetId("none"); }
    int refreshes = 0;
};

TEST_F(LanguageChangeWindowTest, APickSwitchesTheTextsAtOnceAndALanguageWithoutTextsKeepsThem) {
    Menu().Show<ui::LanguageChangeWindow>();
    Step(30);
    EXPECT_EQ(Lit(), std::vector<ELanguage>{ELanguage::EN});
    EXPECT_EQ(Stored(), "none") << "showing stores nothing";
    // Saves are counted from here, because building the scene may have made some already.
    const std::size_t savesBefore = saves.saves.size();

    Pick("RU");
    EXPECT_EQ(localization->CurrentLocalization(), ELanguage::RU);
    EXPECT_EQ(localization->_("ui.common.ok"), "ОК");
    EXPECT_EQ(Lit(), std::vector<ELanguage>{ELanguage::RU});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Language().IsShowing()) << "the window stays open";
    EXPECT_EQ(Stored(), "ru");
    ASSERT_EQ(saves.saves.size(), savesBefore + 1);
    EXPECT_FALSE(saves.saves.back()) << "a save at the end of the frame, as for the other settings";

    Pick("RU");
    EXPECT_EQ(refreshes, 2) << "the current language again refreshes again";

    // EN and then RU bring the refreshes from 2 to 4. The failed pick of DE below must leave that
    // number alone.
    Pick("EN");
    EXPECT_EQ(Stored(), "en");
    Pick("RU");

    // Counted afresh, as the picks just made have saved too.
    const std::size_t savesBeforeDe = saves.saves.size();
    Pick("DE");
    EXPECT_EQ(localization->CurrentLocalization(), ELanguage::RU) << "no texts for DE";
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(Stored(), "ru") << "a language without texts is not kept";
    EXPECT_EQ(saves.saves.size(), savesBeforeDe);
    EXPECT_EQ(Lit(), std::vector<ELanguage>{ELanguage::DE}) << "the buttons show the pick until the next show";

    // The next show lights the language in use, RU, and drops the DE highlight left by the failed
    // pick.
    Menu().Hide<ui::LanguageChangeWindow>();
    Step(30);
    Menu().Show<ui::LanguageChangeWindow>();
    Step(30);
    EXPECT_EQ(Lit(), std::vector<ELanguage>{ELanguage::RU});
}

TEST_F(LanguageChangeWindowTest, OnlyTheCloseButtonBringsTheSettingsWindowBack) {
    Menu().Show<ui::LanguageChangeWindow>();
    Step(30);
    // The back key is played in two steps: the window allows it by returning true, then the test
    // hides the window itself. The settings window would appear here if the hide brought it back.
    ASSERT_TRUE(Menu().OnBackButton(Language()));
    Menu().Hide(Language());
    Step(30);
    EXPECT_FALSE(Language().IsShowing());
    EXPECT_FALSE(Settings().IsShowing()) << "the back key only hides";

    Menu().Show<ui::LanguageChangeWindow>();
    Step(30);
    Tap(Language(), "Window/Close");
    Step(30);
    EXPECT_FALSE(Language().IsShowing());
    EXPECT_TRUE(Settings().IsShowing());
}

TEST_F(LanguageChangeWindowTest, TheSettingsLanguageButtonSwapsTheWindows) {
    ShowSettings();
    // The language button sits on the Game page, so that tab is opened first.
    Tap(Settings(), "Window/Tabs/Game");
    Tap(Settings(), "Window/Pages/Game/Language");
    Step(30);
    EXPECT_TRUE(Language().IsShowing());
    EXPECT_FALSE(Settings().IsShowing());
}

}  // namespace
}  // namespace ui_test
