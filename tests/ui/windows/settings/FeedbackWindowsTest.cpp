// The feedback windows from their shipped templates: the support mail link
// with every value percent-encoded, the mail window's answers, and the
// in-game form's send, network error and empty cases.
#include "platform/ui/controls/InputField.h"
#include "platform/ui/links/OpenableUrl.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/windows/settings/FeedbackInputWindow.h"
#include "ui/windows/settings/FeedbackWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using ui::FeedbackInputWindow;
using ui::FeedbackWindow;
using ui::FeedbackWindowParams;

// Checks the link builder alone, without a scene. Values that contain the link's own separators
// must come out as plain data, while the characters written by the template itself, such as
// "(L12)" and the colon after the subject's first word, stay unencoded.
TEST(SupportMailLinkTest, EveryValueIsEncodedSoNoneAddsAFieldAndTheTemplatesOwnBlanksStay) {
    struct Case {
        std::string email, tag, ab;
        bool updated;
        std::optional<std::string> login;
        std::string link;
    };
    // In the second case the brackets and comma of the ab value become %28, %2C and %29, and the
    // updated flag adds the "U" before the login part. In the third, "%41" becomes "%2541", so a
    // mail program shows "%41" and not "A". In the last, the "?" and "=" inside the address are
    // encoded but its "@" signs are kept.
    const Case cases[] = {
        {"help@example.org", "b7", "", false, std::nullopt,
         "mailto:help@example.org?subject=Ambertrail:%201.4.2.b7%20(L12)"},
        {"help@example.org", "b7", "(5_lvl,ab)", true, std::string("player_1"),
         "mailto:help@example.org?subject=Ambertrail:%201.4.2.b7%285_lvl%2Cab%29%20(L12)U%5BUID%3Aplayer_1%5D"},
        {"help@example.org", "a&cc=x@evil.org", "", false, std::string("me?body=hi#frag%41\nBcc: x"),
         "mailto:help@example.org?subject=Ambertrail:%201.4.2.a%26cc%3Dx%40evil.org%20(L12)"
         "%5BUID%3Ame%3Fbody%3Dhi%23frag%2541%0ABcc%3A%20x%5D"},
        {"help@example.org?cc=x@evil.org", "b7", "", false, std::nullopt,
         "mailto:help@example.org%3Fcc%3Dx@evil.org?subject=Ambertrail:%201.4.2.b7%20(L12)"},
    };
    for (const Case& c : cases) {
        const std::string link = FeedbackWindow::SupportMailLink(c.email, "1.4.2", c.tag, c.ab, 12, c.updated, c.login);
        EXPECT_EQ(link, c.link);
        // The one question mark left is the separator before the subject. A second would mean that
        // a value had kept its own.
        EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1) << link;
        // A raw "&" would start another field, "#" would cut the link off, and a blank or line
        // break does not belong in a link.
        EXPECT_EQ(link.find_first_of("&#\n "), std::string::npos) << link;
        EXPECT_TRUE(platform::ui::IsOpenableUrl(link)) << link;
    }
}

// Fixture with the mail window and the in-game form in one menu scene. The support address is set
// before the build, and the link opener and feedback service are fakes whose records the tests
// read.
class FeedbackWindowsTest : public SettingsWindowFixture {
protected:
    FeedbackWindowsTest() {
        urls.SupportEmail = "help@example.org";
        Build(std::nullopt, [](DiContainer& c) {
            BindShipped<FeedbackWindow>(c, "FeedbackWindow");
            BindShipped<FeedbackInputWindow>(c, "FeedbackInputWindow");
        });
    }
    FeedbackWindow& Mail() { return menu->Resolve<FeedbackWindow>(); }
    FeedbackInputWindow& Form() { return menu->Resolve<FeedbackInputWindow>(); }
    platform::ui::InputField& Field() { return *Part(Form(), "Window/Input").GetComponent<platform::ui::InputField>(); }
    // Visibility is tested first, so the parameters are read only from a dialog that is really up.
    bool DialogShowingError() {
        return Dialog().IsShowing() && Dialog().CurrentParams().DescriptionText == "ui.common.error.network";
    }
    void ShowForm() {
        // Both values come back in the tests: the text as the form's label, and Bad in the subject
        // of the mail. The 30 frames let the show finish.
        Menu().Show<FeedbackInputWindow>({FeedbackWindowParams{ui::ERating::Bad, "Tell us more"}});
        Step(30);
    }
};

TEST_F(FeedbackWindowsTest, FeedbackOpensTheSupportMailOfARegisteredPlayerAndLaterOnlyHides) {
    // Called on the window directly, with a string where FeedbackWindowParams is expected: the
    // cast must throw, not fall back to defaults.
    EXPECT_THROW(Mail().Show({std::string("not params")}), std::bad_any_cast);
    save::ISaveStorage& profile = *saves.GetActiveStorage();
    profile.UserRegister();
    // The ampersand has to arrive as "%26" in the link, which ties the encoding to the login taken
    // from the profile.
    profile.SetUserLogin(std::string("ann&co"));
    Menu().Show<FeedbackWindow>({FeedbackWindowParams{ui::ERating::Good, ""}});
    Step(30);
    EXPECT_EQ(TextOf(Mail(), "Window/Label"), "ui.window.feedback.label");
    Tap(Mail(), "Window/Feedback");
    Step(30);
    EXPECT_FALSE(Mail().IsShowing());
    // Comparing the whole list also proves that the tap opened one link and not two.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{
                                   "mailto:help@example.org?subject=Ambertrail:%201.4.2.b7%285_lvl%29%20(L12)"
                                   "%5BUID%3Aann%26co%5D"});

    Menu().Show<FeedbackWindow>({FeedbackWindowParams{ui::ERating::Good, ""}});
    Step(30);
    Tap(Mail(), "Window/Later");
    Step(30);
    EXPECT_FALSE(Mail().IsShowing());
    // Still the one link from before: Later hides the window and opens nothing.
    EXPECT_EQ(opener.Opened().size(), 1u);
}

TEST_F(FeedbackWindowsTest, BothWindowsReportTheirVisitAndTimeAndTheMailWindowWhatThePlayerDid) {
    const std::pair<const char*, const char*> answers[] = {
        {"Window/Close", "Close"}, {"Window/Later", "NotNow"}, {"Window/Feedback", "ContactUs"}};
    for (const auto& [button, review] : answers) {
        // Cleared in each round, so the comparison below covers everything that one showing
        // reports, in order.
        analyticsGroup.Clear();
        Menu().Show<FeedbackWindow>({FeedbackWindowParams{ui::ERating::Bad, ""}});
        // 1.6 seconds must be reported as 2, so the time is not simply cut down to whole seconds.
        StepSeconds(1.6f);
        Tap(Mail(), button);
        Step(30);
        EXPECT_EQ(Reports(), (std::vector<std::string>{"ScreenVisit Feedback", "ScreenSpentTime Feedback 2",
                                                       std::string("rate_window rating=Bad review=") + review}))
            << button;
    }
    analyticsGroup.Clear();
    ShowForm();
    // 0.4 s plus 30 frames of a sixtieth make about 0.9 s, reported as 1. The form sends no
    // rate_window line, unlike the mail window.
    StepSeconds(0.4f);
    Tap(Form(), "Window/Cancel");
    Step(30);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ScreenVisit Support", "ScreenSpentTime Support 1"}))
        << "0.4 s and the 30 frames of its show";
}

TEST_F(FeedbackWindowsTest, SendMailsTheTypedTextWithTheSubjectAndKeepsItForTheNextShowing) {
    save::ISaveStorage& profile = *saves.GetActiveStorage();
    profile.UserRegister();
    profile.SetUserLogin(std::string("ann"));
    ShowForm();
    EXPECT_EQ(TextOf(Form(), "Window/Label"), "Tell us more");
    // Two blanks count as typed text. They are neither trimmed nor taken for an empty form.
    Field().SetText("  ");
    Tap(Form(), "Window/Send");
    Step(30);
    EXPECT_FALSE(Form().IsShowing());
    ASSERT_EQ(feedback.mails.size(), 1u);
    EXPECT_EQ(feedback.mails[0].first, "Marrowfen: Bad1.4.2.b7  (5_lvl) (L12)");
    // The body is the typed text, a line break and the login of the registered player.
    EXPECT_EQ(feedback.mails[0].second, "  \nUserID: ann") << "blanks are sent as typed";
    // Sending hides the form but leaves its text, whereas cancel empties it.
    EXPECT_EQ(Field().text(), "  ");
    EXPECT_FALSE(DialogShowingError());
}

TEST_F(FeedbackWindowsTest, WithoutNetworkTheErrorShowsAndNothingTypedSendsNothing) {
    ShowForm();
    Field().SetText("the chest did not open");
    // With the network off the form must stay open with its text, so that the player can try again
    // without retyping.
    feedback.network = false;
    Tap(Form(), "Window/Send");
    Step(30);
    EXPECT_TRUE(DialogShowingError());
    EXPECT_TRUE(Form().IsShowing());
    EXPECT_EQ(Field().text(), "the chest did not open");
    EXPECT_TRUE(feedback.mails.empty());

    // The network is back, so the empty field is the only thing left that can hold the mail back.
    feedback.network = true;
    Field().SetText("");
    Tap(Form(), "Window/Send");
    Step(30);
    EXPECT_TRUE(Form().IsShowing());
    EXPECT_TRUE(feedback.mails.empty());

    Field().SetText("draft");
    Tap(Form(), "Window/Cancel");
    Step(30);
    EXPECT_FALSE(Form().IsShowing());
    EXPECT_EQ(Field().text(), "") << "close and cancel empty the field";
}

}  // namespace
}  // namespace ui_test
