// The menu's mail button and profile badge from a small template, over a
// real inbox (no backend): when the button shows, what a press opens, which
// tab refreshes it, and what the badge shows with and without an avatar.
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationSystem.h"
#include "core/runtime/GameVersion.h"
#include "fx/audio/AudioSignals.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/community/IProfileManager.h"
#include "online/community/MailManager.h"
#include "online/community/ProfileSignals.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/MailButton.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/UIFacebookUserProfile.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ui_test {
namespace {

// Checks the mail button and the profile badge from the outside: signals and presses go in, and
// the object tree, the recorded windows and the click count are read back. A project container
// holds the inbox, the profile and the saves, and a scene container under it makes the button and
// the window manager. A test calls Build before it touches the helpers, because root, scene and
// the subscriptions are set there. After that it changes the inbox or the profile, fires a signal
// on the project's bus and compares what is shown.
class MailBadgeProfile final : public online::IProfileManager {
public:
    // Hands out the member itself, so a name changed after Build is what the badge reads at its
    // next refresh.
    const online::UserDescription& GetUser() override { return user; }
    // Writes to the caller's pointer even when there is no avatar: it is then set to null and the
    // result is false.
    bool TryGetAvatar(std::shared_ptr<const platform::engine::Sprite>& sprite) override {
        sprite = avatar;
        return avatar != nullptr;
    }
    online::UserDescription user;
    std::shared_ptr<const platform::engine::Sprite> avatar;
};

// The component fields name their targets by paths from the root, such as "Home/Mail/Open", while
// Part looks below Home and takes "Mail/Open". Renaming an object means changing both. The sprite
// "scene_avatar" marks the picture the badge starts with, so a test can tell whether it was
// replaced.
constexpr const char* kMailBadgeMenu = R"({"objects": [{"name": "Home",
  "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"}],
  "children": [
   {"name": "Mail", "components": [{"type": "RectTransform"}, {"type": "MailButton", "OpenButton": "Home/Mail/Open"}],
    "children": [{"name": "Open", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]}]},
   {"name": "Badge", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"},
     {"type": "UIFacebookUserProfile", "_button": "Home/Badge", "_nickname": "Home/Badge/Name", "_avatar": "Home/Badge/Avatar"}],
    "children": [{"name": "Name", "components": [{"type": "Text"}]},
                 {"name": "Avatar", "components": [{"type": "Image", "sprite": "scene_avatar"}]}]}]}]})";

class MailButtonTest : public WindowFixture {
protected:
    // The component types used in the template are registered before any test loads it. The file
    // name pairs with Template::Load("MailHome") in Build.
    MailButtonTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        WriteContent("prefabs/MailHome.json", kMailBadgeMenu);
    }

    // Makes the button and the badge, so anything their first display should show, such as the
    // user's name, is set before this call.
    void Build() {
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<online::InboxChangedSignal>();
            c.DeclareSignal<online::ProfileChangedSignal>();
            c.DeclareSignal<online::UserRegisteredOnBackendSignal>();
            c.DeclareSignal<ui::TabWindowOpenedSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            // The saves and the profile are the fixture's own members, which lets a test go on
            // changing them after Build.
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<online::IProfileManager>().FromInstance(profile);
            c.BindInterfacesAndSelfTo<online::MailManager>().AsSingle();
        });
        // Only the ButtonClick clip is counted, so other interface sounds leave the number alone.
        _tokens.push_back(project->Bus().Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) {
            if (s.AudioClip == fx::AudioUIHandler::EUIAudioClip::ButtonClick) ++clicks;
        }));
        // The project container is the parent, which is how the button made in the scene gets the
        // inbox and the profile bound above.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // NonLazy has the prefab made during the scene's Build, without waiting for someone to
        // resolve it.
        scene->Bind<ui::MailButton>().FromComponentInNewPrefab(platform::engine::Template::Load("MailHome")).AsSingle().NonLazy();
        scene->Build();
        // The inbox and profile windows are doubles that record what the buttons open.
        test_support::RegisterRecordingWindows(scene->Resolve<ui::MenuWindowManager>(), scene->Bus(),
                                               {"InboxMessageWindow", "ProfileWindow"});
        Step(2);
        // MailButton sits on the Mail object, so its parent is Home, the start of the paths given
        // to Part.
        root = scene->Resolve<ui::MailButton>().gameObject().parent();
    }

    online::MailManager& Mails() { return project->Resolve<online::MailManager>(); }
    // The path must name an object of the template, since the result of Find is dereferenced
    // directly.
    platform::engine::SceneObject& Part(const std::string& path) { return *root->Find(path); }
    bool MailOffered() { return Part("Mail/Open").activeSelf(); }
    void PressMail() { Part("Mail/Open").GetComponent<platform::ui::Button>()->Press(); }
    // Null stands both for a window that isn't found and for one that is hidden, so a test
    // compares with null and needs no second question.
    const test_support::RecordingWindow* Shown(std::string_view windowClass) {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(scene->Resolve<ui::MenuWindowManager>(), windowClass);
        return window != nullptr && window->IsShowing() ? window : nullptr;
    }
    static online::InboxMessage MailOf(std::string id, int priority) {
        online::InboxMessage mail;
        mail.MailID = std::move(id);
        mail.Priority = priority;
        return mail;
    }

    test_support::ProfileSaveManager saves;
    MailBadgeProfile profile;
    int clicks = 0;
    platform::engine::SceneObject* root = nullptr;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

// Two unread mails, with priorities 1 and 5, make the choice visible: the later one with 5 opens.
// Reading it leaves "low" unread and the button in place, and reading that one too takes the
// button away.
TEST_F(MailButtonTest, TheButtonShowsWhileAMailIsUnreadAndOpensTheTopPriorityOne) {
    Build();
    EXPECT_FALSE(MailOffered()) << "an empty inbox";
    Mails().AddMessageIntoInbox(MailOf("low", 1));
    Mails().AddMessageIntoInbox(MailOf("high", 5));
    EXPECT_FALSE(MailOffered()) << "adding fires nothing";
    project->Bus().Fire(online::InboxChangedSignal{});
    ASSERT_TRUE(MailOffered());

    PressMail();
    const test_support::RecordingWindow* inbox = Shown("InboxMessageWindow");
    ASSERT_NE(inbox, nullptr);
    // The whole mail travels as the window's single argument. The any_cast needs exactly the type
    // InboxMessage, or it throws.
    ASSERT_EQ(inbox->Args().size(), 1u);
    EXPECT_EQ(std::any_cast<online::InboxMessage>(inbox->Args()[0]).MailID, "high");
    EXPECT_EQ(clicks, 1);

    // Unlike adding, marking as read announces the change itself, so no signal is fired by hand
    // here.
    Mails().MarkRead("high");
    EXPECT_TRUE(MailOffered()) << "one mail is still unread";
    Mails().MarkRead("low");
    EXPECT_FALSE(MailOffered()) << "the read mark's signal hides it";
    // The window is still up from the first press. Unless it is hidden first, the last check would
    // find that old showing.
    scene->Resolve<ui::MenuWindowManager>().Hide<ui::InboxMessageWindow>();
    scene->Resolve<ui::MailButton>().OnButtonClick();  // the hidden button's handler: nothing is unread
    EXPECT_EQ(Shown("InboxMessageWindow"), nullptr) << "the empty mail opens nothing";
}

// Each mail is added or removed without a signal, so the button holds an outdated state until
// something makes it look again. Whether it changes then shows if the signal just fired counts as
// a refresh.
TEST_F(MailButtonTest, TheHomeTabAndTheMenuRefreshTheButtonOtherTabsDoNot) {
    Build();
    Mails().AddMessageIntoInbox(MailOf("a", 0));
    project->Bus().Fire(ui::TabWindowOpenedSignal{ui::ETabType::Leaderboard});
    EXPECT_FALSE(MailOffered());
    project->Bus().Fire(ui::TabWindowOpenedSignal{ui::ETabType::Home});
    EXPECT_TRUE(MailOffered());

    Mails().MarkRead("a");
    EXPECT_FALSE(MailOffered());
    Mails().AddMessageIntoInbox(MailOf("b", 0));
    project->Bus().Fire(ui::TabWindowOpenedSignal{ui::ETabType::Clans});
    EXPECT_FALSE(MailOffered()) << "another tab";
    // The first field is the state being entered and the second the one being left: Gameplay to
    // Menu here.
    project->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::Menu, save::GameState::Gameplay}));
    EXPECT_TRUE(MailOffered()) << "entering the menu refreshes it";
    // The inbox is empty from here on, but the button still shows, because removal does not
    // announce itself and entering LevelLoading is no reason to look.
    Mails().RemoveWithId("b");
    project->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::LevelLoading, save::GameState::Menu}));
    EXPECT_TRUE(MailOffered()) << "another state";
    // Entering Empty does refresh the button, and only now does the removal of "b" become visible.
    project->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::Empty, save::GameState::LevelLoading}));
    EXPECT_FALSE(MailOffered());

    // Initialize asks for the mails (there is no backend here) and refreshes.
    Mails().AddMessageIntoInbox(MailOf("c", 0));
    scene->Resolve<ui::MailButton>().Initialize();
    Step(1);
    EXPECT_TRUE(MailOffered());
}

TEST_F(MailButtonTest, TheBadgeShowsTheNameAndKeepsItsPictureWithoutAnAvatar) {
    // Set before Build, so the name is there for the badge's first display. Its tags come out
    // escaped, and the player sees them as typed instead of as bold text.
    profile.user.name = "<b>Ann</b>";
    Build();
    EXPECT_EQ(Part("Badge/Name").GetComponent<platform::ui::Text>()->text(), "&lt;b&gt;Ann&lt;/b&gt;") << "plain text";
    EXPECT_EQ(Part("Badge/Avatar").GetComponent<platform::ui::Image>()->sprite(), "scene_avatar");

    profile.user.name = "Bo";
    project->Bus().Fire(online::ProfileChangedSignal{});
    EXPECT_EQ(Part("Badge/Name").GetComponent<platform::ui::Text>()->text(), "Bo");
    EXPECT_EQ(Part("Badge/Avatar").GetComponent<platform::ui::Image>()->sprite(), "scene_avatar") << "no avatar: kept";

    // Image reports its sprite by name, so the name given here is what the last picture check
    // compares with.
    auto avatar = std::make_shared<platform::engine::Sprite>();
    avatar->name = "FBAvatar";
    profile.avatar = avatar;
    profile.user.name = "Cy";
    // The second signal that refreshes the badge. Each one comes with a new name, "Bo" and then
    // "Cy", so neither check can pass on the work of the other.
    project->Bus().Fire(online::UserRegisteredOnBackendSignal{});
    EXPECT_EQ(Part("Badge/Name").GetComponent<platform::ui::Text>()->text(), "Cy");
    EXPECT_EQ(Part("Badge/Avatar").GetComponent<platform::ui::Image>()->sprite(), "FBAvatar");

    Part("Badge").GetComponent<platform::ui::Button>()->Press();
    EXPECT_NE(Shown("ProfileWindow"), nullptr);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
