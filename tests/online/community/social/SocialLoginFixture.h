#pragma once
// The two social log-ins of the device against the local server: the
// backend facade signed in, the profile service, the SDK clients over the
// network's and the games service's stand-ins, and a journal of what the
// systems announce. The stand-ins' next dialog is set with Dialog().

#include "meta/rewards/AchievementEventSignal.h"
#include "online/community/ProfileManager.h"
#include "online/community/social/FacebookSDK.h"
#include "online/community/social/GooglePlaySystem.h"
#include "platform/social/LocalGamesServiceSdk.h"
#include "platform/social/LocalSocialNetworkSdk.h"
#include "tests/support/BackendDevice.h"
#include "tests/online/community/ClansFixture.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "tests/support/RecordingWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace social_test {

using nlohmann::json;
using test_support::BackendPlayer;

class SocialLoginFixture : public community_test::ClansFixture {
protected:
    void SetUp() override {
        ClansFixture::SetUp();
        bus.DeclareSignal<online::ProfileChangedSignal>();
        bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        tokens.push_back(bus.Subscribe<online::FacebookLoginChangedSignal>(
            [this](const online::FacebookLoginChangedSignal&) { ++facebookChanged; }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            achievements.push_back(std::to_string(static_cast<int>(s.EventType)) + ":" + std::to_string(s.Count));
        }));
        economy.economy.CoinSettings.FacebookLoginGift = 150;
        // The windows the log-ins show: the save conflict in the menu, the busy window over all.
        test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::SaveResolveWindow::ClassName);
        test_support::RecordingWindowIn(windows.common, windows.Bus(), ui::InfinityLoadingWindow::ClassName);
        builder = std::make_unique<online::RandomNameBuilder>(
            std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}});
    }
    void TearDown() override {
        if (facebook) facebook->Dispose();
        if (googlePlay) googlePlay->Dispose();
        if (profileManager) profileManager->Dispose();
        facebook.reset();
        googlePlay.reset();
        profileManager.reset();
        networkSdk.reset();
        gamesSdk.reset();
        ClansFixture::TearDown();
    }

    // The device signs in (unless already), then the profile and both systems are made and initialised.
    void StartSystems(bool signIn = true, bool editor = false) {
        if (signIn && !manager) SignInAndTakeOver();
        menuWindows.OnWindowRegister({&windows.menu});
        profileManager = std::make_unique<online::ProfileManager>(*builder, saves, bus, *async, nullptr, *manager);
        profileManager->Initialize();
        networkSdk = std::make_unique<platform::social::LocalSocialNetworkSdk>(host().Dispatcher(), server->BaseUrl());
        gamesSdk = std::make_unique<platform::social::LocalGamesServiceSdk>(host().Dispatcher(), server->BaseUrl());
        facebook = MakeFacebook(editor);
        googlePlay = std::make_unique<online::GooglePlaySystem>(*async, nullptr, bus, *profileManager, "board-1",
                                                                core::GameVersion{}, saves, *manager, &windows.common,
                                                                *gamesSdk, prefs.get(), credentials.get(), editor);
        facebook->Initialize();
        googlePlay->Initialize();
    }
    std::unique_ptr<online::FacebookSDK> MakeFacebook(bool editor = false) {
        return std::make_unique<online::FacebookSDK>(*async, nullptr, bus, *profileManager, saves, *manager,
                                                     &windows.common, &wallet, *builder, &economy, *networkSdk,
                                                     prefs.get(), credentials.get(), editor);
    }
    // The Facebook system made again, as at the next start of the game, over
    // the same network client (which stays logged in).
    void RestartFacebook() {
        facebook->Dispose();
        facebook = MakeFacebook();
        facebook->Initialize();
    }
    // What the next log-in dialog of "network" or "games" answers.
    void Dialog(const std::string& network, const std::string& outcome, const std::string& id = "",
                const std::string& name = "", const std::string& email = "") {
        json body = {{"network", network}, {"outcome", outcome}};
        if (!id.empty()) body["user"] = {{"id", id}, {"name", name}, {"email", email}};
        ASSERT_EQ(server->TestCall("/test/social/dialog", body).status, 200);
    }
    // Runs a sequence to its end; false when it was refused.
    bool Ends(platform::promise::Promise<void> sequence) {
        EXPECT_TRUE(Await(sequence));
        return sequence.IsResolved();
    }
    // The conflict window once it shows, answered with the cloud side or the device's.
    bool Answer(bool cloud) {
        if (!FramesUntil([this] { return windows.menu.IsShowingWindow<ui::SaveResolveWindow>(); })) return false;
        test_support::RecordingWindow& window = test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::SaveResolveWindow::ClassName);
        const auto params = std::any_cast<ui::SaveResolveWindow::WindowParams>(window.Args().at(0));
        windows.menu.Hide(window);
        (cloud ? params.CloudChosen : params.LocalChosen)();
        return true;
    }
    // `owner` plays with the identity (kind, id) and keeps `saves` cloud saves.
    void OwnerOf(BackendPlayer& owner, const std::string& kind, const std::string& id, int cloudSaves) {
        owner.SignInAnonymous();
        server->RegisterIdentity(kind, id, "owner-token-" + id);
        owner.Call("identity/attach", {{"authType", kind}, {"externalId", id}, {"authToken", "owner-token-" + id}});
        for (int i = 0; i < cloudSaves; ++i) test_support::AddSaveEntity(owner, R"({"current_lvl":"42"})");
    }
    json MyIdentities() { return DeviceCall("identity/get_identities", json::object())["identities"]; }
    // Whether `secret` appears anywhere a token must never be: the preference
    // store, the profile, the log.
    bool Leaks(const std::string& secret) {
        if (secret.empty()) return false;
        for (const char* key : {"fb_user_id", "gp_user_id", "fb_access_token", "gp_access_token"}) {
            if (prefs->GetString(key).find(secret) != std::string::npos) return true;
        }
        if (saves.profile.GetJson().find(secret) != std::string::npos) return true;
        for (const auto& entry : recorder.entries) {
            if (entry.message.find(secret) != std::string::npos) return true;
        }
        return false;
    }

    test_support::StandaloneWindows windows;
    std::unique_ptr<online::RandomNameBuilder> builder;
    std::unique_ptr<online::ProfileManager> profileManager;
    std::unique_ptr<platform::social::LocalSocialNetworkSdk> networkSdk;
    std::unique_ptr<platform::social::LocalGamesServiceSdk> gamesSdk;
    std::unique_ptr<online::FacebookSDK> facebook;
    std::unique_ptr<online::GooglePlaySystem> googlePlay;
    int facebookChanged = 0;
    std::vector<std::string> achievements;
};

}  // namespace social_test
