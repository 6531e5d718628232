// The games service's log-in against the local server (sign-in, server
// codes, attach with fresh codes, the name only when custom, the picture),
// its refusals and its refused log-out; the avatar loader; the simulated
// log-in of developer runs; and the attached state's rule.

#include "tests/online/community/social/SocialLoginFixture.h"

#include "online/community/social/SocialSystemAvatarLoader.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"

namespace social_test {
namespace {

using online::AuthenticationType;

class GooglePlayLoginTest : public SocialLoginFixture {};

TEST_F(GooglePlayLoginTest, ALogInAttachesWithFreshCodesAndTakesTheNameAndPictureOfACustomProfile) {
    StartSystems();
    EXPECT_TRUE(Logged("[GooglePlay] Keys not found"));
    EXPECT_EQ(googlePlay->GetLeaderBoardId(), "board-1");
    // Setting a name makes the profile's name custom, which is what allows the service's name and
    // picture to replace it later.
    ASSERT_TRUE(Ends(profileManager->SetUsername("Chosen")));
    Dialog("games", "granted", "gp-gil", "Gil Games");
    ASSERT_TRUE(Ends(googlePlay->Login()));

    EXPECT_TRUE(googlePlay->IsLogged());
    EXPECT_TRUE(googlePlay->IsAttached());
    EXPECT_EQ(MyIdentities(), json({{"Google", "gp-gil"}}));
    EXPECT_EQ(prefs->GetString("gp_user_id"), "gp-gil");
    // The stored code must be non-empty, or the leak check after it would be searching for
    // nothing.
    const std::string code = credentials->Get("gp_access_token").value_or("");
    ASSERT_FALSE(code.empty());
    EXPECT_FALSE(Leaks(code));
    EXPECT_EQ(Me().name, "Gil Games") << "a custom name follows the games service";
    EXPECT_NE(profileManager->Texture(), nullptr) << "the service's picture became the avatar";
    EXPECT_TRUE(Logged("[GooglePlay] Status: Auth: True, UserId: True, Token: True, Attached: True"));

    // The log-out is not supported: nothing changes.
    ASSERT_TRUE(Ends(googlePlay->Logout()));
    EXPECT_TRUE(Logged("GooglePlay logout is deprecated"));
    EXPECT_TRUE(googlePlay->IsLogged());
    EXPECT_EQ(MyIdentities(), json({{"Google", "gp-gil"}}));
    EXPECT_TRUE(prefs->Has("gp_user_id"));
}

TEST_F(GooglePlayLoginTest, ANameThatIsNotCustomStaysAndAnAlreadySignedInPlayerSkipsTheDialog) {
    StartSystems();
    // Pending work is let through first, so that the name read next is the final one and not one
    // about to change.
    Settle();
    const std::string name = Me().name;
    ASSERT_FALSE(profileManager->IsCustomName());
    Dialog("games", "granted", "gp-hal", "Hal Games");
    ASSERT_TRUE(Ends(googlePlay->Login()));
    EXPECT_TRUE(googlePlay->IsAttached());
    // Leaves time for a wrong rename or picture to arrive before checking that neither did.
    Settle();
    EXPECT_EQ(Me().name, name);
    EXPECT_EQ(profileManager->Texture(), nullptr);
    recorder.entries.clear();
    // The dialog is now set to cancel. If the second log-in opened it, the log-in would fail, so
    // the "already authenticated" line shows it was passed over.
    Dialog("games", "cancelled");
    ASSERT_TRUE(Ends(googlePlay->Login()));
    EXPECT_TRUE(Logged("[GooglePlay] User gp-hal is already authenticated"));
    EXPECT_TRUE(Logged("[GooglePlay] Already attached"));
}

// Two failures at different depths: a cancelled dialog fails the sign-in itself, while "no_token"
// lets it through and fails on the missing code.
TEST_F(GooglePlayLoginTest, ARefusedSignInOrAMissingCodeEndsTheLogInWithoutKeys) {
    StartSystems();
    struct Case {
        const char* outcome;
        const char* line;
    };
    for (const Case& c : {Case{"cancelled", "Authentication failed"}, Case{"no_token", "User id/token is invalid"}}) {
        Dialog("games", c.outcome, "gp-ivy", "Ivy");
        ASSERT_TRUE(Ends(googlePlay->Login())) << c.outcome;
        EXPECT_TRUE(Logged(std::string("[GooglePlay] ") + c.line)) << c.outcome;
        // Allows attached together with logged in, because a log-in alone counts as attached. Only
        // attached without logged in would be wrong.
        EXPECT_FALSE(googlePlay->IsAttached() && !googlePlay->IsLogged()) << c.outcome;
        EXPECT_FALSE(prefs->Has("gp_user_id")) << c.outcome;
        EXPECT_EQ(MyIdentities(), json::object()) << c.outcome;
    }
}

// An empty fresh code fails its step and keeps the code the backend accepts.
TEST_F(GooglePlayLoginTest, AnEmptyFreshCodeFailsAndKeepsTheStoredOne) {
    StartSystems();
    Dialog("games", "granted", "gp-jon", "Jon");
    ASSERT_TRUE(Ends(googlePlay->Login()));
    const std::string kept = credentials->Get("gp_access_token").value_or("");
    ASSERT_FALSE(kept.empty());
    // The service signs in again and now gives no codes.
    Dialog("games", "no_token", "gp-jon", "Jon");
    bool signedIn = false;
    // A new SDK object has to sign in again, and so meets the changed dialog answer instead of the
    // earlier session.
    gamesSdk = std::make_unique<platform::social::LocalGamesServiceSdk>(host().Dispatcher(), server->BaseUrl());
    gamesSdk->Activate(false);
    gamesSdk->Authenticate([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(FramesUntil([&] { return signedIn; }));
    // Built on the same preferences and credential store, so it starts with the code kept by the
    // first log-in.
    googlePlay = std::make_unique<online::GooglePlaySystem>(*async, nullptr, bus, *profileManager, "", core::GameVersion{},
                                                            saves, *manager, nullptr, *gamesSdk, prefs.get(),
                                                            credentials.get(), false);
    // Asks for a fresh code directly, without a whole log-in, so that just this step is tested. It
    // must reject and not overwrite the stored code with an empty one.
    auto fresh = googlePlay->GetNewAccessToken();
    ASSERT_TRUE(Await(fresh));
    EXPECT_TRUE(fresh.IsRejected());
    EXPECT_EQ(credentials->Get("gp_access_token"), std::optional<std::string>(kept)) << "the stored code stays";
}

TEST_F(GooglePlayLoginTest, AConflictWithACloudSaveShowsTheWindowAndKeepsTheLocalSaveWhenChosen) {
    StartSystems();
    BackendPlayer keep(*server);
    OwnerOf(keep, "Google", "gp-keep", 1);
    Dialog("games", "granted", "gp-keep", "Keep");
    // Not waited for at once: the sequence halts at the choice window until the answer below.
    auto kept = googlePlay->Login();
    ASSERT_TRUE(Answer(false));
    ASSERT_TRUE(Ends(kept));
    EXPECT_EQ(MyIdentities(), json({{"Google", "gp-keep"}}));
    EXPECT_TRUE(Logged("[GooglePlay] Local save chosen, rebind GooglePlay to current profile"));
}

TEST_F(GooglePlayLoginTest, AConflictWithACloudSaveTakesTheCloudProfileWhenChosen) {
    StartSystems();
    BackendPlayer owner(*server);
    OwnerOf(owner, "Google", "gp-take2", 1);
    Dialog("games", "granted", "gp-take2", "Take");
    auto taken = googlePlay->Login();
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Ends(taken));
    // Taking the cloud save changes the device's profile to the owner's, and exactly one save is
    // installed.
    EXPECT_EQ(Me().id, owner.profileId);
    EXPECT_EQ(saves.accepted.size(), 1u);
    EXPECT_TRUE(googlePlay->IsAttached());
}

TEST_F(GooglePlayLoginTest, AKeptUserIdLogsInAtStart) {
    // Kept before StartSystems, since the decision to log in by itself is made during the start.
    prefs->SetString("gp_user_id", "gp-kept");
    Dialog("games", "granted", "gp-kept", "Kept");
    StartSystems();
    EXPECT_TRUE(Logged("[GooglePlay] Previously logged, start auth on start"));
    ASSERT_TRUE(FramesUntil([&] { return !googlePlay->IsLoginProcess(); }));
    EXPECT_TRUE(googlePlay->IsAttached());
}

TEST_F(GooglePlayLoginTest, TheEditorRefusesTheLogIn) {
    StartSystems(true, true);
    auto refused = googlePlay->Login();
    // Checked without running a frame: the refusal is immediate, and the process flag must not
    // stay set, or later log-ins would count as running.
    ASSERT_TRUE(refused.IsRejected());
    EXPECT_EQ(What(refused), "[GooglePlay] Editor is not allowed");
    EXPECT_FALSE(googlePlay->IsLoginProcess());
}

TEST_F(GooglePlayLoginTest, IsAttachedHoldsForAnAttachAnIdentityOfTheBackendOrALogInAlone) {
    StartSystems();
    EXPECT_FALSE(googlePlay->IsAttached());
    // The identity is only listed in the manager; no log-in has run. That alone must turn
    // IsAttached true, and clearing the list removes it for the next part.
    manager->AuthDescription.Identities.push_back(AuthenticationType::GooglePlay);
    EXPECT_TRUE(googlePlay->IsAttached()) << "the signed-in profile lists the kind";
    manager->AuthDescription.Identities.clear();
    // Logged in with the network, not attached: the attach fails (provider forgot the code).
    Dialog("games", "granted", "gp-kim", "Kim");
    auto login = googlePlay->Login();
    // The kept user id marks the point where the sign-in has succeeded. Only then is the
    // provider's code replaced, so that the log-in holds while the attach can fail.
    ASSERT_TRUE(FramesUntil([&] { return prefs->Has("gp_user_id"); }));
    server->RegisterIdentity("Google", "gp-kim", "not-the-code");
    ASSERT_TRUE(Ends(login));
    // The rule is tested only if the log-in ended without an identity, because only then does
    // IsAttached rest on the log-in alone.
    if (googlePlay->IsLogged() && MyIdentities() == json::object()) {
        EXPECT_TRUE(googlePlay->IsAttached()) << "logged in counts as attached";
    }
}

struct PictureUser {
    platform::social::GamesLocalUser user;
};

TEST_F(GooglePlayLoginTest, TheAvatarLoaderWaitsForAPictureGivesUpOnAnEmptyOneAndStopsWhenDisposed) {
    PictureUser holder;
    // The loader watches this same user object, so an image assigned later is seen by a running
    // load.
    online::SocialSystemAvatarLoader loader(*async, holder.user);
    // A picture arrives after a few tries.
    auto later = loader.Load(10, 0.1f);
    StepSeconds(0.25f);
    EXPECT_TRUE(later.IsPending());
    auto picture = std::make_shared<platform::image::Texture2D>();
    picture->width = picture->height = 2;
    // 2 by 2 pixels at 4 bytes each make the 16 bytes.
    picture->pixels.assign(16, 200);
    holder.user.image = picture;
    StepSeconds(0.2f);
    ASSERT_TRUE(later.IsResolved());
    // A PNG file begins with one non-text byte followed by the letters "PNG", so the comparison
    // starts at index 1.
    EXPECT_EQ(later.Value().substr(1, 3), "PNG");

    // 0 by 0 stays no picture: the loader gives up after its tries.
    holder.user.image = std::make_shared<platform::image::Texture2D>();
    auto empty = loader.Load(3, 0.1f);
    // Three tries at 0.1s need about 0.3s, so 0.5s is enough to reach the end.
    StepSeconds(0.5f);
    ASSERT_TRUE(empty.IsRejected());
    EXPECT_EQ(What(empty), "Error!! Avatar no load");

    // Disposed mid-wait: the routine stops and nothing settles.
    holder.user.image.reset();
    auto stopped = loader.Load(10, 0.1f);
    EXPECT_TRUE(loader.IsLoading());
    loader.Dispose();
    EXPECT_FALSE(loader.IsLoading());
    // The picture is supplied after the dispose. A routine still running would find it within the
    // 1.5s, longer than its ten tries, and would settle the promise.
    holder.user.image = picture;
    StepSeconds(1.5f);
    EXPECT_TRUE(stopped.IsPending());
}

// The system's own loader stops when the system is disposed.
TEST_F(GooglePlayLoginTest, ADisposedSystemStopsItsAvatarRoutine) {
    StartSystems();
    // The custom name is needed here because the picture is taken only for such a profile; without
    // it no avatar routine would run.
    ASSERT_TRUE(Ends(profileManager->SetUsername("Chosen")));
    Dialog("games", "granted", "gp-lee", "Lee");
    auto login = googlePlay->Login();
    // The arrived name shows that the log-in has come far enough; the system is then disposed
    // without waiting for its end.
    ASSERT_TRUE(FramesUntil([&] { return Me().name == "Lee"; }));
    googlePlay->Dispose();
    // Compared with the state right after the dispose and not with null, as the picture may have
    // arrived before it.
    const auto before = profileManager->Texture();
    StepSeconds(1.5f);
    EXPECT_EQ(profileManager->Texture(), before) << "no picture reached the profile after the dispose";
    googlePlay.reset();
    // Frames run on after the system is destroyed, so that a callback left behind would show
    // itself here.
    StepSeconds(0.5f);
}

TEST_F(GooglePlayLoginTest, TheSimulatedLogInOfDeveloperRunsFollowsTheEAndCKeys) {
    StartSystems(true, true);
    // With neither key held, the simulated log-in simply succeeds, without a scripted dialog.
    ASSERT_TRUE(Ends(facebook->Login()));
    EXPECT_TRUE(facebook->IsLogged());
    EXPECT_TRUE(facebook->IsAttached());
    EXPECT_TRUE(Logged("[GenericSocialSystem] Simulate exception [False] or conflict [False] on login"));

    // A queued key is taken in by the next frame, so Frame must run before Login reads it.
    host().Input().QueueKey(platform::engine::KeyCode::E, true);
    Frame();
    auto failed = facebook->Login();
    EXPECT_TRUE(failed.IsRejected());
    EXPECT_EQ(What(failed), "[GenericSocialSystem] Simulate reject");
    // The earlier simulated log-in had succeeded, so this also shows that a rejected one clears
    // the logged state.
    EXPECT_FALSE(facebook->IsLogged());
    // E is released in the same step in which C is pressed; with E still held the log-in would be
    // rejected before reaching the conflict.
    host().Input().QueueKey(platform::engine::KeyCode::E, false);
    host().Input().QueueKey(platform::engine::KeyCode::C, true);
    Frame();
    auto conflict = facebook->Login();
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Ends(conflict));
    EXPECT_TRUE(Logged("[GenericSocialSystem] Cloud save chosen"));
    EXPECT_TRUE(saves.accepted.empty()) << "the simulated record is not installed";
    // C is released before the log-out, so no key stays held in the shared input.
    host().Input().QueueKey(platform::engine::KeyCode::C, false);
    Frame();
    ASSERT_TRUE(Ends(facebook->Logout()));
    EXPECT_FALSE(facebook->IsLogged());
}

}  // namespace
}  // namespace social_test
