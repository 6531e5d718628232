// Links in labels: which link a click lands on, and which addresses open.

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/text/TextHyperLinkHandler.h"
#include "ui/framework/text/TextLinkInstaller.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using platform::engine::SceneObject;

// Clicks on a label at chosen characters and checks which link is hit and whether its address is
// opened. The fixture lays out one line of known width, so a character index can be turned into a
// screen position. The handler finds the link, logs the click and asks the settings before passing
// the address to an opener that just records it. The later tests try the settings' rule on many
// addresses and check which opener the installer binds.
class TextHyperLinkHandlerTest : public UiFixture {
protected:
    void SetUp() override {
        auto& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<platform::ui::Canvas>();
        auto& label = SceneObject::Create("Label");
        label.SetParent(&canvas);
        auto& rect = label.AddComponent<platform::ui::RectTransform>();
        rect.SetSizeDelta({400, 40});
        text = &label.AddComponent<platform::ui::Text>();
        text->SetFontSize(20);  // 10 pixels a character
        // Visible: "Read the FAQ or this nothing"; links at [5,12), [16,20), [21,28).
        text->SetText("Read <link=\"https://help.example.com/faq\">the FAQ</link> or <link=\"http://help.example.com\">"
                      "this</link> <link=\"\">nothing</link>");
        handler = &label.AddComponent<ui::TextHyperLinkHandler>();
        handler->Construct(*logSystem, opener, settings);
        // Lets a frame pass before the label's screen rectangle is read below.
        Step();
        // The line of 28 characters is centred in the label.
        const auto area = *platform::ui::RectTransform::ScreenRectOf(label);
        // The 28 characters take 280 pixels. In a label 400 wide that leaves 60 on each side, so
        // the first character starts 60 pixels from the label's left edge.
        left = area.xMin() + (area.width - 28 * 10.0f) / 2;
        middle = platform::ui::RectTransform::ScreenRectOf(label)->center().y;
    }
    // Whole numbers are the left edges of characters and fractions lie inside them: 2.5 is the
    // middle of the third character.
    void ClickAtCharacter(float character) {
        platform::ui::PointerEventData click;
        click.position = {left + character * 10.0f, middle};
        handler->OnPointerClick(click);
    }

    // The label's first link spells this host in lower case and must still open, so the comparison
    // ignores case.
    ui::TextLinkSettings settings{{"Help.Example.com"}};
    platform::ui::RecordingUrlOpener opener;
    platform::ui::Text* text = nullptr;
    ui::TextHyperLinkHandler* handler = nullptr;
    float left = 0;
    float middle = 0;
};

TEST_F(TextHyperLinkHandlerTest, AClickOpensTheAllowedLinkUnderItAndNothingElse) {
    EXPECT_EQ(text->FindIntersectingLink({left + 4.9f * 10.0f, middle}), -1);
    // The left edge belongs to the link: 4.9 misses and 5.0 hits, as the range [5,12) says.
    EXPECT_EQ(text->FindIntersectingLink({left + 5.0f * 10.0f, middle}), 0);
    EXPECT_EQ(text->FindIntersectingLink({left + 17.5f * 10.0f, middle}), 1);
    EXPECT_EQ(text->FindIntersectingLink({left + 5.5f * 10.0f, middle + 30.0f}), -1);  // above the label

    // Clicks beside the links must leave no trace. Character 2.5 lies before the first link and 13
    // between the first two, so neither the opener nor the log may change.
    const std::size_t linesBefore = log.Lines().size();
    ClickAtCharacter(2.5f);
    ClickAtCharacter(13.0f);
    EXPECT_TRUE(opener.Opened().empty());
    EXPECT_EQ(log.Lines().size(), linesBefore);

    // Character 8 lies in [5,12), so this is the first link, the one whose address may open.
    ClickAtCharacter(8.0f);
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://help.example.com/faq"});
    EXPECT_TRUE(Logged("[TextHyperLinkHandler] Link pressed. Text: [the FAQ], url: [https://help.example.com/faq]"));

    // Not https: logged, not opened.
    ClickAtCharacter(17.0f);
    EXPECT_EQ(opener.Opened().size(), 1u);
    EXPECT_TRUE(Logged("[TextHyperLinkHandler] Link not opened"));

    ClickAtCharacter(22.0f);
    // A link without an address still counts as hit and gets a log line of its own, but the opener
    // is not called.
    EXPECT_EQ(opener.Opened().size(), 1u);
    EXPECT_TRUE(Logged("[TextHyperLinkHandler] Link pressed, but url is empty. Text: [nothing]"));
}

// The host must match as a whole. It does not count when it is merely the start of a longer host,
// stands before an @ or appears in the query. Upper case and an explicit port 443 are accepted,
// while a space or a backslash makes the address fail.
TEST(TextLinkSettingsTest, OnlyHttpsToAnAllowedHostMayOpen) {
    const ui::TextLinkSettings settings{{"help.example.com"}};
    const struct {
        const char* url;
        bool mayOpen;
    } cases[] = {
        {"https://help.example.com/faq?a=1#top", true},
        {"HTTPS://HELP.Example.com", true},
        {"https://help.example.com:443/x", true},
        {"http://help.example.com/faq", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://help.example.com.evil.test/", false},
        {"https://help.example.com@evil.test/", false},
        {"https://evil.test/?help.example.com", false},
        {"https://help.example.com/a b", false},
        {"https://help.example.com\\@evil.test", false},
        {"https://other.example.com/", false},
    };
    // The address is added to the message, so a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(settings.MayOpen(c.url), c.mayOpen) << c.url;
    // Settings without hosts allow nothing, not even an https address.
    EXPECT_FALSE(ui::TextLinkSettings{}.MayOpen("https://help.example.com/"));
}

// The installer binds the opener it is given (a window's), else the recording one.
TEST_F(TextHyperLinkHandlerTest, TheInstallerBindsTheOpenerItIsGiven) {
    auto given = std::make_shared<platform::ui::RecordingUrlOpener>();
    for (bool withOpener : {false, true}) {
        // Each round gets a fresh container and installer, so the opener given in the second
        // cannot affect the first.
        platform::di::DiContainer container;
        ui::TextLinkInstaller installer(settings);
        // The opener is handed over before the installer runs, since that is when the binding is
        // made.
        if (withOpener) installer.UseUrlOpener(given);
        container.Install(installer);
        container.Build();
        auto& bound = container.Resolve<platform::ui::IUrlOpener>();
        // Compares identity, not type: both possible openers are recording ones, so only the
        // address tells the given one from the installer's own.
        EXPECT_EQ(&bound == given.get(), withOpener);
        EXPECT_NE(dynamic_cast<platform::ui::RecordingUrlOpener*>(&bound), nullptr);
    }
}

}  // namespace
}  // namespace ui_test
