// The menu's action buttons through frames of the headless host: the music
// and sound icons follow their switches, and the life-restore button is
// pressable only while lives are missing and answers a press with the
// click, or with the refusal when the lives are full; a caption takes the
// first font size given for the current language, else the language's own.
#include "app/text/LocalizationSystem.h"
#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "online/community/SocialSignals.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/Image.h"
#include "save/NeighbourSignals.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/buttons/actions/UIRestoreEnergyButton.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Drives five small controls built from one JSON page, by firing the signals they listen to or by
// pressing them, and reads the result back from the sprite, the visibility, the font size or the
// recorded sounds. State such as the life count or the language is changed first and announced by
// a signal second, because the controls refresh on the signal. Anything a control reads while the
// page is built must be in place before Build. The sprites "x" and the font size 12 are start
// values that a working control replaces.
constexpr const char* kActionsPage = R"({"objects": [{"name": "Page", "components": [{"type": "RectTransform"}],
 "children": [
  {"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "x"},
    {"type": "UIMusicButton", "EnabledSprite": "music_on", "DisabledSprite": "music_off"}]},
  {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "x"},
    {"type": "UISoundButton", "EnabledSprite": "sound_on", "DisabledSprite": "sound_off"}]},
  {"name": "Restore", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"},
    {"type": "UIRestoreEnergyButton"}]},
  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "fontSize": 12},
    {"type": "FontSizeHandler", "_fontOverrideSettings": [{"Localization": "RU", "Size": 40}, {"Localization": "RU", "Size": 50},
                                                          {"Localization": "DE", "Size": 20}]}]},
  {"name": "Login", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIFacebookLogin", "_loginButton": "Page/Login", "_type": "LastLevel"}]}
 ]}]})";

class ActionButtonsTest : public MenuButtonsFixture {
protected:
    ActionButtonsTest() {
        // Each declaration is guarded, so a signal that the shared setup has already declared is
        // not declared a second time.
        more = [](DiContainer& c) {
            if (!c.Bus().IsDeclared<fx::AudioSettingsUpdatedSignal>()) c.DeclareSignal<fx::AudioSettingsUpdatedSignal>();
            if (!c.Bus().IsDeclared<save::EnergyCountChangedSignal>()) c.DeclareSignal<save::EnergyCountChangedSignal>();
            if (!c.Bus().IsDeclared<online::FacebookLoginChangedSignal>()) c.DeclareSignal<online::FacebookLoginChangedSignal>();
        };
    }
    std::string Sprite(const char* path) { return page->Find(path)->GetComponent<platform::ui::Image>()->sprite(); }
    ui::UIButton2022& Restore() { return *page->Find("Restore")->GetComponent<ui::UIButton2022>(); }
};

TEST_F(ActionButtonsTest, TheMusicAndSoundIconsFollowTheirOwnSwitch) {
    Build(0, {.page = kActionsPage});
    EXPECT_EQ(Sprite("Music"), "music_on");
    EXPECT_EQ(Sprite("Sound"), "sound_on");
    struct Case {
        bool sound;
        bool music;
    };
    // The first two cases give the switches opposite values, so icons wired to the wrong switch
    // would fail there. The last case turns both on again, which shows that the change also works
    // backwards. The order of the fields, sound before music, matches the signal's.
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        project->Bus().Fire(fx::AudioSettingsUpdatedSignal{c.sound, c.music});
        EXPECT_EQ(Sprite("Music"), c.music ? "music_on" : "music_off");
        EXPECT_EQ(Sprite("Sound"), c.sound ? "sound_on" : "sound_off");
    }
}

TEST_F(ActionButtonsTest, TheRestoreButtonWaitsForAMissingLifeAndRestoresNothing) {
    // Set before the build, so the button's first state already comes from full lives.
    lives.current = lives.maximum;
    Build(0, {.page = kActionsPage});
    EXPECT_FALSE(Restore().Interactable()) << "full lives";
    sounds.clear();
    // Calls the widget's own handler directly, since a button that is not interactable could not
    // be used to reach the refusal. The refusal sound comes first and the base's click after it.
    Widget<ui::UIRestoreEnergyButton>("Restore").Click();
    EXPECT_EQ(sounds, (std::vector{fx::AudioUIHandler::EUIAudioClip::BonusCancel, fx::AudioUIHandler::EUIAudioClip::ButtonClick}));

    // Changing the number alone must leave the button as it was; only the signal on the line after
    // next makes it look again.
    lives.current = lives.maximum - 1;
    EXPECT_FALSE(Restore().Interactable()) << "until the count is announced";
    project->Bus().Fire(save::EnergyCountChangedSignal{lives.current, lives.maximum});
    ASSERT_TRUE(Restore().Interactable());
    sounds.clear();
    // This press takes the whole way through the toolkit button, unlike the direct call above, and
    // so the control's own click is heard as well.
    ASSERT_TRUE(Restore().ToolkitButton()->Press());
    // The control's own click, the press's answer and the base's click.
    EXPECT_EQ(sounds, std::vector<fx::AudioUIHandler::EUIAudioClip>(3, fx::AudioUIHandler::EUIAudioClip::ButtonClick));
    EXPECT_EQ(lives.restored, 0) << "it grants nothing";
}

TEST_F(ActionButtonsTest, TheSocialLogInButtonKeepsItselfHidden) {
    Build(0, {.page = kActionsPage});
    EXPECT_FALSE(Shows("Login"));
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (auto fire : {+[](platform::signals::SignalBus& bus) { bus.Fire(online::FacebookLoginChangedSignal{}); },
                      +[](platform::signals::SignalBus& bus) { bus.Fire(level::LevelSettingsUpdatedSignal{3}); }}) {
        // Shown by force before each signal; without this the button would still be hidden from
        // the build and the check would pass even if the signal did nothing.
        page->Find("Login")->SetActive(true);  // as scene data could
        fire(project->Bus());
        EXPECT_FALSE(Shows("Login"));
    }
}

TEST_F(ActionButtonsTest, ACaptionTakesTheFirstSizeGivenForItsLanguageElseTheLanguagesOwn) {
    // The two defaults differ from each other and from the sizes on the page, so the result tells
    // where a size came from: Russian must give 40, the first of its two entries, and not 50 or
    // its default 28. English has no entry and falls back to 30.
    std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
    assets[0].Asset.Id = "en";
    assets[0].DefaultSize = 30;
    assets[1].Asset.Id = "ru";
    assets[1].DefaultSize = 28;
    app::LocalizationSystem languages(core::ELanguage::EN, assets);
    moreMenu = [&](DiContainer& c) { c.Bind<app::LocalizationSystem>().FromInstance(languages); };
    Build(0, {.page = kActionsPage});
    auto* caption = page->Find("Caption")->GetComponent<platform::ui::Text>();
    EXPECT_EQ(caption->fontSize(), 30) << "no size given for English: its own";
    struct Case {
        core::ELanguage language;
        int size;
    };
    for (const Case& c : {Case{core::ELanguage::RU, 40}, Case{core::ELanguage::EN, 30}}) {
        // Selecting comes before the signal, as the caption works out its size when the signal
        // arrives. Going back to English shows that the size for Russian does not stick.
        languages.SelectAsset(c.language);
        project->Bus().Fire(app::LocalizationChangedSignal{});
        EXPECT_EQ(caption->fontSize(), c.size) << core::EnumName(c.language);
    }
}

}  // namespace
}  // namespace ui_test
