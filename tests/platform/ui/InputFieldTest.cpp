// The text entry: what it holds, what its label shows (escaped), and the
// placeholder while it is empty.
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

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
    InputField& field = root.AddComponent<InputField>();
    Step();
    EXPECT_TRUE(placeholder.activeSelf());
    EXPECT_FALSE(label.activeSelf());

    field.SetText("a <b>bold</b> & plain");
    EXPECT_EQ(field.text(), "a <b>bold</b> & plain");
    EXPECT_EQ(shown.text(), "a &lt;b&gt;bold&lt;/b&gt; &amp; plain");
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_TRUE(label.activeSelf());

    field.SetText("");
    EXPECT_TRUE(placeholder.activeSelf());
    EXPECT_FALSE(label.activeSelf());
}

}  // namespace
