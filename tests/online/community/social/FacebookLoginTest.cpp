// The social network's log-in of the device against the local server: the
// first and a later log-in (gift once, name once, keys, attach, picture),
// the dialog's refusals, the attach's conflicts with each answer and its
// failure, the start-up triggers, the log-out, a log-out asked during a
// log-in, the older tokens moved, and where tokens never go.

#include "tests/online/community/social/SocialLoginFixture.h"

#include "online/backend/BrainCloudInitializer.h"
#include "online/community/FacebookLoginSettingsJson.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"

namespace social_test {
namespace {

using online::AuthenticationType;

class FacebookLoginTest : public SocialLoginFixture {};

// Walks one successful log-in to its end and checks each place it leaves a mark: backend identity,
// gift, name, picture, preferences, credential store and log.
TEST_F(FacebookLoginTest, AFirstLogInGivesTheGiftTakesTheNameAndPictureAttachesAndKeepsTheTokenSecret) {
    StartSystems();
    EXPECT_TRUE(Logged("[Facebook] Keys not found"));
    // The dialog's answer is set before Login, which runs the dialog during the sequence.
    Dialog("network", "granted", "fb-ann", "Ann Network", "ann@example.invalid");
    ASSERT_TRUE(Ends(facebook->Login()));

    EXPECT_TRUE(facebook->IsLogged());
    EXPECT_TRUE(facebook->IsAttached());
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-ann"}}));
    // The gift is 150, and the same amount shows in the achievement entry "26:150" below.
    EXPECT_EQ(wallet.count, 150);
    EXPECT_EQ(achievements, (std::vector<std::string>{"31:1", "26:150"}));
    EXPECT_EQ(Profile().Get<std::vector<std::string>>("fb_login_users", {}), std::vector<std::string>{"fb-ann"});
    // Name and picture are waited for separately, as the end of the log-in sequence doesn't
    // promise that they have arrived.
    ASSERT_TRUE(FramesUntil([&] { return Me().name == "Ann Network"; })) << "the network's name reached the backend";
    EXPECT_TRUE(profileManager->IsCustomName());
    ASSERT_TRUE(FramesUntil([&] { return profileManager->Texture() != nullptr; })) << "the picture became the avatar";
    EXPECT_EQ(profileManager->Texture()->width, 256);
    EXPECT_GE(facebookChanged, 1);
    EXPECT_EQ(facebook->GetEmail(), "ann@example.invalid");
    EXPECT_EQ(facebook->GetGiftCount(), 0) << "the record's first read is over";

    EXPECT_EQ(prefs->GetString("fb_user_id"), "fb-ann");
    // The user id is kept in the preferences but the token is not. The token must be non-empty for
    // the searches that follow, since an empty string is found in any text.
    const std::string token = credentials->Get("fb_access_token").value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(Leaks(token)) << "the token lives in the credential store only";
    EXPECT_FALSE(Logged("ann@example.invalid")) << "the /me answer is not logged whole";
    EXPECT_TRUE(Logged("[Facebook] Load user info, id: fb-ann"));
    EXPECT_TRUE(Logged("[Facebook] Status: Auth: True, UserId: True, Token: True, Attached: True"));
    EXPECT_EQ(saves.ValidateSaveData(saves.profile).find(token), std::string::npos) << "nor in the save pushed";
}

// Three log-ins on one profile: fb-ann, then fb-bob after a log-out, then fb-bob again through a
// restart. They separate what belongs to the profile (the gift) from what belongs to the record
// (taking the name).
TEST_F(FacebookLoginTest, ALaterLogInOfTheProfileGivesNothingAndLeavesTheName) {
    StartSystems();
    Dialog("network", "granted", "fb-ann", "Ann Network");
    ASSERT_TRUE(Ends(facebook->Login()));
    // The name must have arrived before the log-out, or a late update could mix with the second
    // log-in's.
    ASSERT_TRUE(FramesUntil([&] { return Me().name == "Ann Network"; }));
    ASSERT_TRUE(Ends(facebook->Logout()));
    EXPECT_FALSE(facebook->IsLogged());
    EXPECT_EQ(MyIdentities(), json::object()) << "the log-out detached the identity";
    EXPECT_FALSE(prefs->Has("fb_user_id"));
    EXPECT_FALSE(credentials->Get("fb_access_token").has_value());
    // The log-out replaces the record, which is why the next log-in counts as a first read and may
    // take the name again.
    EXPECT_EQ(facebook->Record()->Username, "Brave Scout") << "a new record with a random name";

    Dialog("network", "granted", "fb-bob", "Bob Network");
    // Achievements are cleared so that any entry found later comes from the second log-in. The
    // wallet is left alone: a repeated gift would raise it from 150 to 300.
    achievements.clear();
    ASSERT_TRUE(Ends(facebook->Login()));
    EXPECT_TRUE(facebook->IsAttached());
    EXPECT_EQ(wallet.count, 150) << "the gift is given once per profile, whoever logs in";
    EXPECT_TRUE(achievements.empty());
    Settle();
    EXPECT_EQ(Me().name, "Bob Network") << "a new record takes the name on its first read";
    // The next start reads "/me" again into the same record: the name stays.
    Dialog("network", "granted", "fb-bob", "Renamed");
    // No call to Login follows: the user id kept in the preferences makes the new system log in by
    // itself, so the test waits for the process flag to drop.
    RestartFacebook();
    ASSERT_TRUE(FramesUntil([&] { return !facebook->IsLoginProcess(); }));
    EXPECT_TRUE(facebook->IsLogged());
    // Gives a wrong rename time to arrive; without it the check could pass before "Renamed" had a
    // chance to show.
    Settle();
    EXPECT_EQ(Me().name, "Bob Network");
}

TEST_F(FacebookLoginTest, ACancelledOrTokenlessDialogEndsTheLogInUnloggedAndUnattached) {
    StartSystems();
    // Both outcomes run on the same system, so the second also shows that a refused log-in doesn't
    // block the next one.
    for (const char* outcome : {"cancelled", "no_token"}) {
        // Cleared so that the first outcome's error line can't satisfy the check for the second.
        recorder.entries.clear();
        Dialog("network", outcome);
        EXPECT_TRUE(Ends(facebook->Login())) << outcome << ": the sequence resolves";
        EXPECT_FALSE(facebook->IsLogged()) << outcome;
        EXPECT_FALSE(facebook->IsAttached()) << outcome;
        EXPECT_TRUE(Logged("[Facebook] Api error: ")) << outcome;
        EXPECT_FALSE(prefs->Has("fb_user_id")) << outcome;
        EXPECT_EQ(wallet.count, 0) << outcome;
    }
}

TEST_F(FacebookLoginTest, ALogInWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    StartSystems();
    // Both calls come without a frame between them, so the first is surely still running when the
    // second is made.
    auto first = facebook->Login();
    auto second = facebook->Login();
    ASSERT_TRUE(Await(second));
    ASSERT_TRUE(second.IsRejected());
    EXPECT_EQ(What(second), "[Facebook] Login sequence already in process");
    // The refused call must not disturb the running one, which still ends attached.
    ASSERT_TRUE(Ends(first));
    EXPECT_TRUE(facebook->IsAttached());
}

// A log-out asked while the log-in runs waits for it: the keys the log-in
// saved are deleted afterwards, not kept for a logged-out player.
TEST_F(FacebookLoginTest, ALogOutAskedDuringALogInRunsAfterItAndLeavesNoKeys) {
    StartSystems();
    auto login = facebook->Login();
    auto logout = facebook->Logout();
    // The log-out counts as in process from the moment it is asked, although it still waits for
    // the log-in.
    EXPECT_TRUE(facebook->IsLogoutProcess());
    ASSERT_TRUE(Ends(login));
    ASSERT_TRUE(Ends(logout));
    EXPECT_FALSE(facebook->IsLogged());
    EXPECT_FALSE(prefs->Has("fb_user_id"));
    EXPECT_FALSE(credentials->Get("fb_access_token").has_value());
    EXPECT_EQ(MyIdentities(), json::object());
}

// Takes one device through the three ways out of an identity that already belongs to another
// profile. The log-outs between them free the device for the next identity.
TEST_F(FacebookLoginTest, AConflictRebindsOrTakesTheCloudSaveAsThePlayerChooses) {
    StartSystems();
    const std::string device = Me().id;
    BackendPlayer empty(*server), keep(*server), take(*server);
    // The last argument sets the case: fb-empty, given 0, is met as an owner without a cloud save,
    // while the two given 1 bring up the choice window.
    OwnerOf(empty, "Facebook", "fb-empty", 0);
    OwnerOf(keep, "Facebook", "fb-keep", 1);
    OwnerOf(take, "Facebook", "fb-take", 1);

    // No cloud save: the identity comes over without a window.
    Dialog("network", "granted", "fb-empty", "Empty");
    ASSERT_TRUE(Ends(facebook->Login()));
    EXPECT_TRUE(Logged("[Facebook] Cloud save is empty, accept local and rebind Facebook to current profile"));
    EXPECT_FALSE(windows.menu.IsShowingWindow<ui::SaveResolveWindow>());
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-empty"}}));
    ASSERT_TRUE(Ends(facebook->Logout()));

    // The device's save kept: a rebind.
    Dialog("network", "granted", "fb-keep", "Keep");
    // The promise is kept instead of waited for, because the sequence stops at the window until
    // Answer. Waiting for its end first would never get there.
    auto kept = facebook->Login();
    ASSERT_TRUE(Answer(false));
    ASSERT_TRUE(Ends(kept));
    EXPECT_TRUE(Logged("[Facebook] Local save chosen, rebind Facebook to current profile"));
    EXPECT_EQ(MyIdentities(), json({{"Facebook", "fb-keep"}}));
    // Keeping the local save moves the identity only; no cloud save may be installed.
    EXPECT_TRUE(saves.accepted.empty());
    ASSERT_TRUE(Ends(facebook->Logout()));

    // The cloud save taken: the device signs in to the owner and installs it.
    Dialog("network", "granted", "fb-take", "Take");
    auto taken = facebook->Login();
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Ends(taken));
    EXPECT_TRUE(Logged("[Facebook] Cloud save chosen, re-authenticate to old profile by Facebook"));
    // The device now acts as the owner's profile, unlike the two rebinds, which kept the device's
    // own profile and moved the identity to it.
    EXPECT_EQ(Me().id, take.profileId);
    EXPECT_EQ(saves.accepted, std::vector<std::string>{R"({"current_lvl":"42"})"});
    EXPECT_TRUE(facebook->IsAttached());
    // The attach mark must be gone after a conflict too, not just after a plain attach.
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
}

TEST_F(FacebookLoginTest, AFailedAttachEndsUnloggedAndLiftsThePushBlock) {
    StartSystems();
    Dialog("network", "granted", "fb-gone", "Gone");
    ASSERT_TRUE(Ends(facebook->Login()));
    ASSERT_TRUE(facebook->IsAttached());
    // Detached by a direct backend call and not through Logout, so the kept user id and token
    // survive and the next start tries to attach again.
    DeviceCall("identity/detach", {{"authType", "Facebook"}, {"externalId", "fb-gone"}});
    // A log-in of the same user elsewhere: the provider forgets the device's token.
    platform::social::LocalSocialNetworkSdk elsewhere(host().Dispatcher(), server->BaseUrl());
    bool answered = false;
    elsewhere.LogInWithReadPermissions({"public_profile"}, [&](const platform::social::LoginResult&) { answered = true; });
    ASSERT_TRUE(FramesUntil([&] { return answered; }));
    // The next start: the network still holds the device's token, so no dialog runs.
    recorder.entries.clear();
    RestartFacebook();
    ASSERT_TRUE(FramesUntil([&] { return !facebook->IsLoginProcess(); }));
    // This line can only come from the restart, as the entries were cleared just before it.
    EXPECT_TRUE(Logged("[Facebook] Attach failed."));
    // Compared with the SDK and not with a fixed value, because a failed attach to the backend
    // says nothing about the network's own session.
    EXPECT_EQ(facebook->IsLogged(), networkSdk->IsLoggedIn()) << "the sequence's end follows the network";
    EXPECT_FALSE(manager->IsIdentityAttachProcess());
    EXPECT_EQ(MyIdentities(), json::object());
}

struct StartUpCase {
    const char* name;
    // Selects the one thing prepared before the systems start; the other sources stay as the
    // fixture leaves them.
    int trigger;  // 0 nothing kept, 1 a kept user id, 2 a Facebook save, 3 the boot asks
    bool logsIn;
};

class FacebookStartUpTest : public SocialLoginFixture, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(FacebookStartUpTest, EachTriggerLogsInAgainAndTheBusyWindowGoes) {
    const StartUpCase& c = GetParam();
    // The triggers are put in place before StartSystems because they are looked at during the
    // start. A value set later would miss that decision.
    if (c.trigger == 1) prefs->SetString("fb_user_id", "fb-kept");
    if (c.trigger == 2) saves.channel = "facebook";
    if (c.trigger == 3) online::BrainCloudInitializer::NeedForceLogin = AuthenticationType::Facebook;
    Dialog("network", "granted", "fb-start", "Start");
    // Shown beforehand, so that its absence at the end proves the log-in closed it.
    windows.common.Show<ui::InfinityLoadingWindow>({});
    StartSystems();
    // The two log lines exclude each other: KeptUserId expects the first and not the second,
    // NothingKept the reverse.
    EXPECT_EQ(Logged("[Facebook] Previously logged, start auth on start"), c.logsIn);
    EXPECT_EQ(Logged("[Facebook] Keys not found"), !c.logsIn);
    // Without a log-in there is nothing to wait for and nothing that would close the window.
    if (!c.logsIn) return;
    ASSERT_TRUE(FramesUntil([&] { return !facebook->IsLoginProcess(); }));
    EXPECT_TRUE(facebook->IsAttached());
    EXPECT_FALSE(windows.common.IsShowingWindow<ui::InfinityLoadingWindow>()) << "the busy window went";
}

// The last argument names the runs after the case, such as "KeptUserId", instead of by index.
// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Triggers, FacebookStartUpTest,
                         ::testing::Values(StartUpCase{"NothingKept", 0, false}, StartUpCase{"KeptUserId", 1, true},
                                           StartUpCase{"FacebookSave", 2, true}, StartUpCase{"BootAsks", 3, true}),
                         [](const ::testing::TestParamInfo<StartUpCase>& info) { return std::string(info.param.name); });

TEST_F(FacebookLoginTest, AnAttachedPlayerIsReadFromTheBackendAndOlderTokensMoveToTheCredentialStore) {
    // The device's profile holds the identity from an earlier run.
    SignInAndTakeOver();
    // The provider learns the user and token before the attach call that presents them.
    server->RegisterIdentity("Facebook", "fb-old", "old-token");
    DeviceCall("identity/attach", {{"authType", "Facebook"}, {"externalId", "fb-old"}, {"authToken", "old-token"}});
    // The manager's own list is filled by hand, since the direct backend call above goes past it.
    manager->AuthDescription.Identities.push_back(AuthenticationType::Facebook);
    prefs->SetString("fb_user_id", "fb-old");
    // Older tokens lie in two places with different values, one in the preferences and one in the
    // saved record, so the check on the credential store shows which one wins: the preference's.
    prefs->SetString("fb_access_token", "older-pref-token");
    prefs->SetString("facebook_data", "{}");
    online::FacebookLoginSettings older;
    older.AccessToken = "older-record-token";
    saves.profile.Set("fb_data", older);

    StartSystems(false);
    EXPECT_FALSE(prefs->Has("fb_access_token")) << "the older preference key is gone";
    EXPECT_FALSE(prefs->Has("facebook_data"));
    EXPECT_EQ(credentials->Get("fb_access_token"), std::optional<std::string>("older-pref-token"));
    EXPECT_TRUE(facebook->Record()->AccessToken.empty());
    // The record's token must be gone from the saved text as well, not only from the object in
    // memory.
    EXPECT_EQ(saves.profile.GetJson().find("older-record-token"), std::string::npos);
    EXPECT_TRUE(Logged("[Facebook] Construct, isAttached = True, isBCAuth = True, isIdentityExists = True"));
    EXPECT_TRUE(facebook->IsAttached());
    EXPECT_EQ(facebook->UserId(), "fb-old");
    EXPECT_TRUE(facebook->HasToken());
}

TEST_F(FacebookLoginTest, TheFriendsReaderKeepsTheListAndTheEmptyReaderGivesNothing) {
    StartSystems();
    EXPECT_TRUE(facebook->GetFriends().empty());
    platform::social::GraphResult result;
    // The second friend has no name. The entry is still kept, with an empty name, so the list
    // stays at two.
    result.RawResult = R"({"data":[{"name":"Cy","id":"1"},{"id":"2"}]})";
    result.ResultDictionary = std::make_shared<const json>(json::parse(result.RawResult));
    facebook->GetFriends(result);
    // Read back from the profile, which shows that the reader stored the list there.
    const auto record = Profile().GetFacebookLoginSettings<online::FacebookLoginSettings>();
    ASSERT_EQ(record.Friends.size(), 2u);
    EXPECT_EQ(record.Friends[0].Name, "Cy");
    EXPECT_EQ(record.Friends[1].Name, "");
    EXPECT_EQ(record.Friends[1].Id, "2");
    platform::social::GraphResult failed;
    // A result with an error and no dictionary: the reader must log the error without touching the
    // absent data.
    failed.Error = "denied";
    facebook->GetFriends(failed);
    EXPECT_TRUE(Logged("[Facebook] Friends: denied"));
}

}  // namespace
}  // namespace social_test
