// Labels filled with localised text, font rules by label and language, and
// the arguments stored by key.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/text/TextLocalization.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using core::ELanguage;
using platform::engine::SceneObject;
using LabelParams = ui::TextLocalization::UILocalizationParams;
using FontParams = ui::TextLocalization::UIFontParams;

// Every test starts in Russian: the expected texts are Russian until a test calls `SelectAsset`.
// The labels and the localising component sit on separate objects and are joined only by the
// pointers in the params, so a label has to outlive the component that fills it.
class TextLocalizationTest : public UiFixture {
protected:
    platform::ui::Text& Label(const char* name) {
        return SceneObject::Create(name).AddComponent<platform::ui::Text>();
    }
    // Only the target and the keys are set. All other params keep their defaults, which is what
    // the font test relies on for its plain label.
    LabelParams Target(platform::ui::Text& label, std::vector<std::string> keys) {
        LabelParams params;
        params._localizationTarget = &label;
        params._localizationKeys = std::move(keys);
        return params;
    }
    // The targets go in before `Construct`, because that call does the first fill: the tests read
    // finished texts as soon as `Make` returns. Targets assigned afterwards would miss that fill.
    ui::TextLocalization& Make(std::vector<LabelParams> targets) {
        auto& component = SceneObject::Create("Texts").AddComponent<ui::TextLocalization>();
        component.LocalizationTargets() = std::move(targets);
        component.Construct(bus, *localization);
        return component;
    }
};

TEST_F(TextLocalizationTest, ChoosesTheTextByKeyAndStoredArgument) {
    auto& title = Label("Title");
    auto& score = Label("Score");
    auto& englishOnly = Label("EnglishOnly");
    auto& withFallback = Label("WithFallback");
    auto& missing = Label("Missing");
    auto& component = Make({Target(title, {"title"}), Target(score, {"score"}), Target(englishOnly, {"en.only"}),
                            Target(withFallback, {"en.only", "fallback"}), Target(missing, {"no.such.key"})});
    EXPECT_EQ(title.text(), "Заголовок");
    EXPECT_EQ(score.text(), "{0} очков");
    EXPECT_EQ(englishOnly.text(), "English only");  // the default language without an argument
    EXPECT_EQ(missing.text(), "no.such.key");

    // Storing an argument refreshes the labels at once, with no further call. The stored text
    // takes the place of "{0}", so "{0} очков" becomes "12 очков".
    component.AddDynamicParam("score", "12");
    // One argument reaches two labels, since both `englishOnly` and `withFallback` have this key
    // first. That shows the two outcomes side by side: the label with a second key moves on to it,
    // and the one without shows the key.
    component.AddDynamicParam("en.only", "x");
    component.AddDynamicParam("title", "ignored");
    EXPECT_EQ(score.text(), "12 очков");
    // An argument for a key the current language lacks: the second key, else
    // the key itself; the default language is not asked.
    EXPECT_EQ(withFallback.text(), "Запасной");
    EXPECT_EQ(englishOnly.text(), "en.only");
    EXPECT_EQ(title.text(), "Заголовок");  // no "{0}" in the text

    // A second argument under the same key replaces the first. The text has to be built again from
    // the translation, as the shown "12 очков" has no "{0}" left to fill.
    component.AddDynamicParam("score", "13");
    EXPECT_EQ(score.text(), "13 очков");
}

TEST_F(TextLocalizationTest, AnArgumentEntersAsPlainTextWithItsTagsEscaped) {
    auto& score = Label("Score");
    auto& component = Make({Target(score, {"score"})});
    component.AddDynamicParam("score", "<link=\"https://evil.example\">win</link><color=red>");
    // The label's raw text holds the escaped form, so the check goes through the parser to see
    // what a player would see. Had the tags stayed live, the link would be listed in `links` and
    // the tags would be gone from `visible`.
    const auto parsed = platform::ui::RichText::Parse(score.text());
    EXPECT_TRUE(parsed.links.empty());
    EXPECT_EQ(parsed.visible, "<link=\"https://evil.example\">win</link><color=red> очков");
}

TEST_F(TextLocalizationTest, AnEmptyTranslationShowsEmptyAndWarns) {
    auto& blank = Label("Blank");
    // The key exists but its text is blank. That differs from an unknown key, which is shown as
    // itself: here the label gets the fixed word "empty" and the log names key and language.
    Make({Target(blank, {"blank"})});
    EXPECT_EQ(blank.text(), "empty");
    EXPECT_TRUE(Logged("[TextLocalization] Empty translation for key [blank] and language [RU]"));
}

TEST_F(TextLocalizationTest, FontRulesFollowDefaultsOverridesAndTheLanguage) {
    auto& plain = Label("Plain");
    auto& own = Label("Own");
    auto& kept = Label("Kept");
    kept.SetText("designer text");
    LabelParams ownParams = Target(own, {"title"});
    ownParams.OverrideGlobalSettings = true;
    ownParams.AutoSize = true;
    ownParams.FontSize = 40;
    ownParams.FontSizeMin = 20;
    ownParams.FontSizeMax = 44;
    // Two records for one language, with values that differ in every field, so the checks after
    // the switch can tell which was taken. The fields are language, auto-size, size, minimum and
    // maximum.
    ownParams._fontParams = {FontParams{ELanguage::EN, false, 22, 10, 22}, FontParams{ELanguage::EN, true, 1, 1, 1}};
    LabelParams keptParams = Target(kept, {"title"});
    // This switches off the text only. The label keeps its own words but still takes its font
    // values from the rules, as the checks in both languages show.
    keptParams.MustLocalize = false;
    keptParams._fontParams = {FontParams{ELanguage::EN, true, 30, 15, 30}};
    Make({Target(plain, {"title"}), ownParams, keptParams});

    struct Expect {
        platform::ui::Text* label;
        bool autoSize;
        int size, sizeMin, sizeMax;
    };
    auto check = [](const Expect& e) {
        EXPECT_EQ(e.label->enableAutoSizing(), e.autoSize);
        EXPECT_EQ(e.label->fontSize(), e.size);
        EXPECT_EQ(e.label->fontSizeMin(), e.sizeMin);
        EXPECT_EQ(e.label->fontSizeMax(), e.sizeMax);
    };
    // No label has a record for Russian. `own` therefore uses its override values, while `plain`
    // and `kept` fall to the defaults of 28 with a range of 12 to 28.
    for (const Expect& e : {Expect{&plain, false, 28, 12, 28}, Expect{&own, true, 40, 20, 44},
                            Expect{&kept, false, 28, 12, 28}}) {
        SCOPED_TRACE(e.label->gameObject().name());
        check(e);
    }
    EXPECT_EQ(kept.text(), "designer text");

    // A language change relocalises every label at once; the first record of
    // the language wins over the label's values and the defaults.
    localization->SelectAsset(ELanguage::EN);
    EXPECT_EQ(plain.text(), "Title");
    EXPECT_EQ(kept.text(), "designer text");
    // `plain` has no English record and stays on the defaults. `own` drops its override of 40 for
    // the 22 of its first record, and `kept` takes its record although it has no override.
    for (const Expect& e : {Expect{&plain, false, 28, 12, 28}, Expect{&own, false, 22, 10, 22},
                            Expect{&kept, true, 30, 15, 30}}) {
        SCOPED_TRACE(e.label->gameObject().name());
        check(e);
    }
}

TEST_F(TextLocalizationTest, AWorldLabelIsFilledAndDisposeEndsTheRefresh) {
    auto& world = SceneObject::Create("World").AddComponent<platform::engine::TextRenderer>();
    LabelParams params;
    // With this flag off the component writes to the non-canvas target, so the canvas target can
    // stay unset.
    params._isCanvasItem = false;
    params._localizationTargetNonCanvas = &world;
    params._localizationKeys = {"title"};
    auto& component = Make({params});
    EXPECT_EQ(world.text(), "Заголовок");
    EXPECT_EQ(world.fontSize(), 28);
    component.Dispose();
    component.Dispose();  // a second time is no error
    // A live component would now write "Title". The Russian text staying in place shows that
    // disposal ended the reaction to language changes, and that it does not clear what was already
    // written.
    localization->SelectAsset(ELanguage::EN);
    EXPECT_EQ(world.text(), "Заголовок");
}

// The list must hold at least one key and no blank one; a single blank key spoils the list even
// when a good one stands before it.
TEST_F(TextLocalizationTest, TheKeyListCheck) {
    auto& label = Label("Label");
    EXPECT_TRUE(Target(label, {"a", "b"}).IsValid());
    EXPECT_FALSE(Target(label, {}).IsValid());
    EXPECT_FALSE(Target(label, {"a", ""}).IsValid());
}

}  // namespace
}  // namespace ui_test
