// Outside identities through the facade against the local server: the
// attach outcomes by reason code, the search of the owner's saves, rebind,
// the log-in to the owner's profile, detach, the combined Facebook flow with
// both answers of the save conflict, and the attach flag.

#include "online/backend/identity/BrainCloudIdentityExtensions.h"
#include "tests/online/backend/BackendFacadeFixture.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "tests/support/RecordingWindow.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

class IdentitiesTest : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::SaveResolveWindow::ClassName);
        loaded = bus.Subscribe<ServerApiLoadedSignal>([this](const ServerApiLoadedSignal&) {
            loadedAs.push_back(manager ? manager->AuthDescription.userDescription.id : std::string());
        });
    }
    // `owner` plays with the Facebook identity `id`; with `saves` cloud saves.
    void OwnerOf(BackendPlayer& owner, const std::string& id, int saves) {
        owner.SignInAnonymous();
        server->RegisterIdentity("Facebook", id, "token-" + id);
        owner.Call("identity/attach", {{"authType", "Facebook"}, {"externalId", id}, {"authToken", "token-" + id}});
        for (int i = 0; i < saves; ++i) {
            test_support::AddSaveEntity(owner, R"({"current_lvl":")" + std::to_string(20 + i) + R"("})");
        }
    }
    json MyIdentities() { return DeviceCall("identity/get_identities", json::object())["identities"]; }
    // The conflict window once it shows, answered with the cloud side or the device's.
    bool Answer(bool cloud) {
        if (!FramesUntil([this] { return windows.menu.IsShowingWindow<ui::SaveResolveWindow>(); })) return false;
        test_support::RecordingWindow& window = test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::SaveResolveWindow::ClassName);
        const auto params = std::any_cast<ui::SaveResolveWindow::WindowParams>(window.Args().at(0));
        lastShownCloudText = params.CloudSave.save_data;
        windows.menu.Hide(window);  // the window closes, then runs the chosen side
        (cloud ? params.CloudChosen : params.LocalChosen)();
        return true;
    }

    test_support::StandaloneWindows windows;
    platform::signals::SubscriptionToken loaded;
    std::vector<std::string> loadedAs;
    std::string lastShownCloudText;
};

TEST_F(IdentitiesTest, AttachOutcomesFollowTheReasonCodes) {
    SignInAndTakeOver();
    BackendPlayer owner(*server);
    OwnerOf(owner, "fb-owner", 0);
    server->RegisterIdentity("Facebook", "fb-mine", "token-fb-mine");
    server->RegisterIdentity("Google", "gp-mine", "token-gp-mine");

    struct Case {
        const char* what;
        std::function<platform::promise::Promise<bool>()> attach;
        int answer;  // 0 false, 1 true, else the rejection's code
        bool flagAfter;
    };
    const std::vector<Case> cases = {
        {"a new identity", [this] { return manager->FacebookAttach("fb-mine", "token-fb-mine"); }, 0, false},
        {"the same again (40211)", [this] { return manager->FacebookAttach("fb-mine", "token-fb-mine"); }, 0, false},
        {"another profile's (40207)", [this] { return manager->FacebookAttach("fb-owner", "token-fb-owner"); }, 1, true},
        {"a wrong token (40307)", [this] { return manager->GooglePlayAttach("gp-mine", "wrong"); }, 40307, false},
        {"a second of the kind (40212)", [this] {
             server->RegisterIdentity("Facebook", "fb-second", "token-fb-second");
             return manager->FacebookAttach("fb-second", "token-fb-second");
         }, 1, true},
    };
    for (const Case& item : cases) {
        manager->FacebookAttachComplete();
        auto attach = item.attach();
        EXPECT_TRUE(manager->IsIdentityAttachProcess()) << item.what;  // set at the call
        if (item.answer > 1) {
            EXPECT_EQ(RejectCode(attach), item.answer) << item.what;
        } else {
            EXPECT_EQ(Value(attach), item.answer == 1) << item.what;
        }
        EXPECT_EQ(manager->IsIdentityAttachProcess(), item.flagAfter) << item.what;
    }
    manager->GooglePlayAttachComplete();
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-mine"}}));
}

TEST_F(IdentitiesTest, AConflictFindsTheOwnersFirstSaveAndARebindMovesTheIdentity) {
    SignInAndTakeOver();
    BackendPlayer owner(*server), saveless(*server);
    OwnerOf(owner, "fb-owner", 2);
    OwnerOf(saveless, "fb-saveless", 0);

    // Before a conflict is proven the owner's saves are not the device's to see.
    EXPECT_EQ(RejectCode(manager->FacebookSearchSaveDataOnBC("fb-owner")), 40308);
    ASSERT_TRUE(Value(manager->FacebookAttach("fb-owner", "token-fb-owner")));
    const auto found = Value(manager->FacebookSearchSaveDataOnBC("fb-owner"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->save_data, R"({"current_lvl":"20"})");
    EXPECT_TRUE(Logged("[BackendManager] Warning, multiple save_data detected [2]. User FB: fb-owner"));

    ASSERT_TRUE(Value(manager->FacebookAttach("fb-saveless", "token-fb-saveless")));
    EXPECT_FALSE(Value(manager->FacebookSearchSaveDataOnBC("fb-saveless")).has_value());
    Resolves(manager->FacebookRebind("fb-saveless", "token-fb-saveless"));
    EXPECT_FALSE(manager->IsIdentityAttachProcess());  // the flow ended with the rebind
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-saveless"}}));

    Resolves(manager->DetachFacebook("fb-saveless"));
    EXPECT_EQ(MyIdentities(), json::object());
    EXPECT_EQ(RejectCode(manager->DetachFacebook("fb-saveless")), 40004);
}

TEST_F(IdentitiesTest, AFlowWhoseSaveSearchFailsLiftsThePushBlock) {
    SignInAndTakeOver();
    BackendPlayer owner(*server);
    OwnerOf(owner, "fb-owner", 1);
    ASSERT_TRUE(Value(manager->FacebookAttach("fb-owner", "token-fb-owner")));
    ASSERT_TRUE(manager->IsIdentityAttachProcess());
    // The proven conflict lapses: the owner's saves are refused.
    server->AdvanceClock(31 * 60 * 1000);
    EXPECT_EQ(RejectCode(manager->FacebookSearchSaveDataOnBC("fb-owner")), 40308);
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
    bus.DeclareSignal<UserRegisteredOnBackendSignal>();
    Resolves(manager->PushSaveData(saves.profile));
}

TEST_F(IdentitiesTest, TheLogInToTheOldProfileInstallsItsSaveOnlyOnceSignedIn) {
    SignInAndTakeOver();
    const std::string device = Me().id;
    BackendPlayer owner(*server);
    OwnerOf(owner, "fb-owner", 1);
    ASSERT_TRUE(Value(manager->FacebookAttach("fb-owner", "token-fb-owner")));
    const auto cloud = Value(manager->FacebookSearchSaveDataOnBC("fb-owner"));
    ASSERT_TRUE(cloud.has_value());

    // A sign-in that fails leaves the device as it was.
    EXPECT_EQ(RejectCode(manager->FacebookLoginToOldProfile("fb-owner", "wrong", *cloud)), 40307);
    EXPECT_TRUE(saves.accepted.empty());
    EXPECT_FALSE(manager->IsIdentityAttachProcess());

    loadedAs.clear();
    Resolves(manager->FacebookLoginToOldProfile("fb-owner", "token-fb-owner", *cloud));
    EXPECT_EQ(Me().id, owner.profileId);
    EXPECT_NE(Me().id, device);
    EXPECT_EQ(saves.accepted, std::vector<std::string>{cloud->save_data});
    EXPECT_EQ(manager->AuthDescription.saveEntityId, cloud->id);
    EXPECT_EQ(loadedAs, std::vector<std::string>{owner.profileId});
}

TEST_F(IdentitiesTest, TheFacebookFlowAnswersEachCaseAndAlwaysLiftsTheFlag) {
    menuWindows.OnWindowRegister({&windows.menu});
    SignInAndTakeOver();
    const std::string device = Me().id;
    BackendPlayer keep(*server), take(*server), empty(*server);
    OwnerOf(keep, "fb-keep", 1);
    OwnerOf(take, "fb-take", 1);
    OwnerOf(empty, "fb-empty", 0);
    server->RegisterIdentity("Facebook", "fb-new", "token-fb-new");

    // No conflict.
    EXPECT_TRUE(Value(manager->AttachFacebook("fb-new", "token-fb-new")));
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
    Resolves(manager->DetachFacebook("fb-new"));

    // A conflict without a cloud save: the identity comes over.
    EXPECT_TRUE(Value(manager->AttachFacebook("fb-empty", "token-fb-empty")));
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-empty"}}));
    Resolves(manager->DetachFacebook("fb-empty"));

    // A conflict with a cloud save, the device's save kept: a rebind.
    auto kept = manager->AttachFacebook("fb-keep", "token-fb-keep");
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(Value(kept));
    EXPECT_TRUE(saves.accepted.empty());
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-keep"}}));
    EXPECT_EQ(Me().id, device);
    Resolves(manager->DetachFacebook("fb-keep"));

    // The cloud save taken: the device signs in to the owner and installs it;
    // the facade announces the new profile once signed in, not at the choice.
    loadedAs.clear();
    auto taken = manager->AttachFacebook("fb-take", "token-fb-take");
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(lastShownCloudText, R"({"current_lvl":"20"})");
    EXPECT_TRUE(Value(taken));
    EXPECT_EQ(Me().id, take.profileId);
    EXPECT_EQ(saves.accepted, std::vector<std::string>{R"({"current_lvl":"20"})"});
    EXPECT_EQ(loadedAs, std::vector<std::string>{take.profileId});
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
    // Each answer of the conflict went to analytics with its channel.
    std::vector<std::string> conflicts;
    for (const auto& event : analytics.EventsNamed("saves_conflict")) {
        conflicts.push_back(analytics::ToText(*event.Parameters->Find("channel")));
    }
    EXPECT_EQ(conflicts, (std::vector<std::string>{"device", "facebook:BC"}));

    // Without a menu window manager the flow gives false, never throws.
    menuWindows.OnWindowRegister({nullptr});
    BackendPlayer other(*server);
    OwnerOf(other, "fb-other", 1);
    EXPECT_FALSE(Value(manager->AttachFacebook("fb-other", "token-fb-other")));
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
}

TEST_F(IdentitiesTest, IdentitiesAreListedAndTheirTypeTextsConverted) {
    SignInAndTakeOver();
    server->RegisterIdentity("Google", "gp-1", "token-gp-1");
    ASSERT_FALSE(Value(manager->GooglePlayAttach("gp-1", "token-gp-1")));
    const auto identities = Value(BrainCloudIdentityExtensions::GetIdentities(Client()));
    EXPECT_EQ(identities, (std::map<std::string, std::string>{{"Google", "gp-1"}}));

    const std::vector<std::pair<std::string, AuthenticationType>> table = {
        {"Facebook", AuthenticationType::Facebook}, {"Google", AuthenticationType::GooglePlay},
        {"GameCenter", AuthenticationType::GameCenter}, {"Apple", AuthenticationType::Apple},
        {"Steam", AuthenticationType::Anonymous}, {"facebook", AuthenticationType::Anonymous}};
    for (const auto& [text, kind] : table) EXPECT_EQ(BrainCloudIdentityExtensions::ConvertIdentity(text), kind) << text;
}

}  // namespace
