// The text entry: what it holds, what its label shows (escaped), the
// placeholder while it is empty, typing through the validators, the focus,
// and where the text-entry router sends typed text.
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::ui::InputField;
using platform::ui::Text;

class InputFieldTest : public test_support::HostFixture {};

TEST_F(InputFieldTest, ShowsTheTypedTextEscapedAndThePlaceholderOnlyWhileEmpty) {
    SceneObject& root = SceneObject::Create("Field");
    SceneObject& label = SceneObject::Create("Text");
    label.SetParent(&root, false);
    Text& shown = label.AddComponent<Text>();
    SceneObject& placeholder = SceneObject::Create("Placeholder");
    placeholder.SetParent(&root, false);
    // The field is handed neither child; it has to find both below its own object.
    InputField& field = root.AddComponent<InputField>();
    Step();
    EXPECT_TRUE(placeholder.activeSelf());
    EXPECT_FALSE(label.activeSelf());

    // No frame is stepped from here on, so label and placeholder must follow the text within the
    // call itself. The field keeps the raw text and the label gets the escaped copy, so typed tags
    // appear as characters instead of styling.
    field.SetText("a <b>bold</b> & plain");
    EXPECT_EQ(field.text(), "a <b>bold</b> & plain");
    EXPECT_EQ(shown.text(), "a &lt;b&gt;bold&lt;/b&gt; &amp; plain");
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_TRUE(label.activeSelf());

    field.SetText("");
    EXPECT_TRUE(placeholder.activeSelf());
    EXPECT_FALSE(label.activeSelf());
}

// Each character goes through the validators in the order they were added, one's result feeding
// the next, and 0 drops it. For "a1x" and é the first validator sees "" at 0, "a" at 1, "a" at 1
// again because the 1 was refused, then "ay" at 2 because the second had turned x into y.
TEST_F(InputFieldTest, TypedCharactersPassTheValidatorsInOrderAndARefusedOneIsDropped) {
    InputField& field = SceneObject::Create("Field").AddComponent<InputField>();
    std::vector<std::string> seen;
    const int digits = field.AddValidator([&](const std::string& text, int index, char32_t c) -> char32_t {
        seen.push_back(text + "|" + std::to_string(index));
        return c >= U'0' && c <= U'9' ? 0 : c;
    });
    field.AddValidator([](const std::string&, int, char32_t c) -> char32_t { return c == U'x' ? U'y' : c; });
    field.Type("a1x\xC3\xA9");  // a, 1, x, é
    EXPECT_EQ(field.text(), "ay\xC3\xA9") << "1 refused, x replaced, é kept whole";
    EXPECT_EQ(seen, (std::vector<std::string>{"|0", "a|1", "a|1", "ay|2"})) << "text so far and the index in characters";
    // é takes two bytes in UTF-8, C3 A9; removing one would leave a broken character behind.
    field.Backspace();
    EXPECT_EQ(field.text(), "ay") << "one character, not one byte";
    field.RemoveValidator(digits);
    // The handle from AddValidator takes out the digit check alone, so a 7 now passes.
    field.Type("7");
    EXPECT_EQ(field.text(), "ay7");
    field.SetText("123");
    EXPECT_EQ(field.text(), "123") << "set text bypasses the validators";
}

// A keyboard that takes text while visible and hides itself on Submit, which lets the test see the
// router switch between it and the focused field.
struct FakeKeyboard final : platform::ui::ITextEntry {
    bool AcceptsText() const override { return visible; }
    void TypeText(std::string_view utf8) override { text += utf8; }
    void Backspace() override { text.pop_back(); }
    void Submit() override { visible = false; }
    bool visible = true;
    std::string text;
};

TEST_F(InputFieldTest, OneFieldHasTheFocusAndTheRouterPrefersAVisibleKeyboard) {
    using platform::ui::TextEntryRouter;
    InputField& first = SceneObject::Create("First").AddComponent<InputField>();
    InputField& second = SceneObject::Create("Second").AddComponent<InputField>();
    Step();
    EXPECT_FALSE(TextEntryRouter::Type("lost")) << "nobody takes text";
    first.ActivateInputField();
    second.ActivateInputField();
    // Focus moves in the call: activating the second field takes it from the first without a step.
    EXPECT_FALSE(first.isFocused());
    EXPECT_TRUE(second.isFocused());
    EXPECT_TRUE(TextEntryRouter::Type("ab"));
    EXPECT_TRUE(TextEntryRouter::Backspace());
    EXPECT_EQ(second.text(), "a");

    auto keyboard = std::make_shared<FakeKeyboard>();
    TextEntryRouter::SetKeyboard(keyboard);
    TextEntryRouter::Type("kb");
    EXPECT_EQ(keyboard->text, "kb");
    EXPECT_EQ(second.text(), "a");
    EXPECT_TRUE(TextEntryRouter::Submit());
    EXPECT_FALSE(keyboard->visible);
    // The keyboard is still registered, but AcceptsText is now false, so the router falls back to
    // the field that kept its focus throughout.
    TextEntryRouter::Type("c");
    EXPECT_EQ(second.text(), "ac") << "a closed keyboard takes nothing";
    keyboard.reset();

    EXPECT_TRUE(TextEntryRouter::Submit()) << "Return ends the field's entry";
    EXPECT_EQ(InputField::Focused(), nullptr);
    second.ActivateInputField();
    second.gameObject().SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr) << "a disabled field loses the focus";
    // Changed while the object is inactive, so that after it is switched on again interactability
    // is what keeps the focus away.
    second.SetInteractable(false);
    second.gameObject().SetActive(true);
    second.ActivateInputField();
    EXPECT_EQ(InputField::Focused(), nullptr) << "nor does a field that takes no input get it";
}

// Deselect marks a real loss of focus, not a call to DeactivateInputField. Deactivating the
// unfocused first field and activating it twice raise nothing. Then the second field's activation
// gives "first", its own deactivation "second" and the repeat nothing; switching off the focused
// first object gives "first" again.
TEST_F(InputFieldTest, DeselectIsRaisedOnceEachTimeTheFieldLosesTheFocus) {
    InputField& first = SceneObject::Create("First").AddComponent<InputField>();
    InputField& second = SceneObject::Create("Second").AddComponent<InputField>();
    Step();
    std::vector<std::string> left;
    auto a = first.onDeselect().Add([&] { left.push_back("first"); });
    auto b = second.onDeselect().Add([&] { left.push_back("second"); });
    first.DeactivateInputField();
    first.ActivateInputField();
    first.ActivateInputField();
    EXPECT_TRUE(left.empty()) << "neither focused nor refocused is a deselect";
    second.ActivateInputField();
    second.DeactivateInputField();
    second.DeactivateInputField();
    first.ActivateInputField();
    first.gameObject().SetActive(false);
    second.ActivateInputField();
    // The second field holds the focus when it is destroyed. No event follows, yet after the step
    // Focused() must be null and not point to the dead field.
    SceneObject::Destroy(&second.gameObject());
    Step();
    EXPECT_EQ(left, (std::vector<std::string>{"first", "second", "first"})) << "a destroyed field is gone, not left";
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
