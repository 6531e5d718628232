// The player's profile with the backend facade on the local server: the
// first name, the moves of older avatars into the avatar file, the user
// loading, name and avatar pushes, and the random names.

#include "core/text/Base64Helper.h"
#include "online/community/FacebookLoginSettingsJson.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSettingsJson.h"
#include "platform/engine/host/Application.h"
#include "platform/storage/AtomicFile.h"
#include "tests/online/community/ClansFixture.h"
#include "tests/support/Paths.h"

#include <fstream>

namespace {

using namespace community_test;
using online::ProfileManager;
using online::RandomNameBuilder;
using online::RandomNames;

// Returns the raw bytes of an image fixture, so the tests can compare the avatar file with its
// source byte for byte.
std::string Picture(const std::string& name) {
    return platform::storage::AtomicFile::ReadAll(test_support::FixtureDir("images") / name);
}

// The journal is the meeting point of the tests: both announcements land in it in the order they
// fire. The profile manager is not made in SetUp, because several tests must first put settings, a
// server name or an avatar file in place for its constructor to find.
class ProfileManagerTest : public ClansFixture {
protected:
    // The base is set up first, then the two signals are declared ahead of their subscriptions.
    // Signing in comes after the subscriptions, and the tests that read the journal later clear it
    // or compare it whole.
    void SetUp() override {
        ClansFixture::SetUp();
        bus.DeclareSignal<online::ProfileChangedSignal>();
        bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        // The line takes its name from the backend's user, not from the signal, so it shows what
        // the backend held at the moment of the announcement.
        tokens.push_back(bus.Subscribe<online::ProfileChangedSignal>([this](const online::ProfileChangedSignal&) {
            journal.push_back("ProfileChanged:" + Me().name);
        }));
        tokens.push_back(bus.Subscribe<analytics::AnalyticsSetUserInfoSignal>(
            [this](const analytics::AnalyticsSetUserInfoSignal& s) { journal.push_back("UserInfo:" + s.User.name); }));
        SignInAndTakeOver();
        // Two first words and two second words in English give four possible names; the Russian
        // entry is there so that a wrong choice of language would show.
        builder = std::make_unique<RandomNameBuilder>(
            std::vector<RandomNames>{{"ru", {"Тихий"}, {"Путник"}}, {"en", {"Brave", "Quick"}, {"Scout", "Smith"}}});
    }
    // The manager goes before the builder it was given, and both go before the base takes down the
    // bus and the saves.
    void TearDown() override {
        if (profile) profile->Dispose();
        profile.reset();
        builder.reset();
        ClansFixture::TearDown();
    }
    // Stands for a new start of the game: the saves and the avatar file stay, the manager is new.
    // The old one is disposed explicitly first, because make_unique builds the new manager before
    // the assignment destroys the old, and both would otherwise listen for a while.
    void Make() {
        if (profile) profile->Dispose();
        profile = std::make_unique<ProfileManager>(*builder, saves, bus, *async, nullptr, *manager);
    }
    // Reads the settings from the save at each call, so a test sees what was stored and not what
    // the manager holds in memory.
    online::ProfileSettings Saved() { return Profile().GetProfileSettings<online::ProfileSettings>(); }
    std::filesystem::path AvatarFile() const {
        return platform::engine::Application::persistentDataPath() / ProfileManager::kAvatarFileName;
    }

    std::unique_ptr<RandomNameBuilder> builder;
    std::unique_ptr<ProfileManager> profile;
    std::vector<std::string> journal;
};

TEST_F(ProfileManagerTest, AFirstStartGetsARandomNameThatTheNamelessBackendUserReceives) {
    Make();
    // The name is already saved here, before Initialize: the constructor alone chooses it.
    const std::string name = Saved().Name;
    EXPECT_TRUE(name == "Brave Scout" || name == "Brave Smith" || name == "Quick Scout" || name == "Quick Smith") << name;
    EXPECT_FALSE(profile->IsCustomName());
    EXPECT_FALSE(std::filesystem::exists(AvatarFile()));
    std::shared_ptr<const platform::engine::Sprite> sprite;
    EXPECT_FALSE(profile->TryGetAvatar(sprite));
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(Logged("[Profile Manager] No avatar at path: " + AvatarFile().string()));

    // The push of the random name depends on this: a backend user that has a name keeps it, as the
    // next test shows.
    ASSERT_TRUE(Me().name.empty()) << "a new backend user";
    profile->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return profile->IsUserLoaded(); }));
    // Comparing the whole journal also proves that each signal fired once and that the profile
    // change came before the analytics user info.
    EXPECT_EQ(journal, (std::vector<std::string>{"ProfileChanged:" + name, "UserInfo:" + name}))
        << "the name reached the backend before the announcements";
    EXPECT_EQ(Profile().GetMyServerId(), Me().id);
}

TEST_F(ProfileManagerTest, ABackendUserWithANameKeepsIt) {
    DeviceCall("playerstate/update_name", {{"playerName", "Server Name"}});
    Me().name = "Server Name";
    Make();
    profile->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return profile->IsUserLoaded(); }));
    EXPECT_EQ(profile->GetUser().name, "Server Name");
    // The builder cannot produce this name, so finding it in the save would mean that loading the
    // user had overwritten the device's copy.
    EXPECT_NE(Saved().Name, "Server Name") << "the device keeps its own copy";
}

// Each start moves at most one older picture, the profile's first.
TEST_F(ProfileManagerTest, OlderAvatarsMoveIntoTheFileOnePerStart) {
    // The two pictures differ in format and width, 3 against 16, so the checks can tell which one
    // was moved.
    const std::string first = Picture("rgba_3x2.png");
    const std::string second = Picture("red_blue_16x8.jpg");
    online::ProfileSettings settings;
    settings.Name = "Kept";
    settings.AvatarBase64 = core::Base64Helper::Base64Encode(first);
    Profile().SetProfileSettings<online::ProfileSettings>(settings);
    online::FacebookLoginSettings facebook;
    facebook.AvatarBase64 = core::Base64Helper::Base64Encode(second);
    Profile().SetFacebookLoginSettings<online::FacebookLoginSettings>(facebook);

    // Both saves hold a picture now. This start writes the profile's to the file and empties its
    // field; the Facebook one must still be there afterwards.
    Make();
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(AvatarFile()), first);
    EXPECT_EQ(Saved().AvatarBase64, "");
    ASSERT_NE(profile->Texture(), nullptr);
    EXPECT_EQ(profile->Texture()->width, 3);
    EXPECT_FALSE(Profile().GetFacebookLoginSettings<online::FacebookLoginSettings>().AvatarBase64.empty());

    // With the profile's field empty, the second start takes the Facebook picture and overwrites
    // the file that already exists. Emptying an avatar field must leave the other settings alone,
    // which the kept name checks.
    Make();
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(AvatarFile()), second);
    EXPECT_EQ(Profile().GetFacebookLoginSettings<online::FacebookLoginSettings>().AvatarBase64, "");
    EXPECT_EQ(Saved().Name, "Kept");
}

// A damaged or oversized picture in a save is left where it is; the file is
// not touched.
TEST_F(ProfileManagerTest, ADamagedOrHugeSavedAvatarReplacesNothing) {
    // A good picture is in place beforehand, so both a deletion and an overwrite would be noticed.
    std::ofstream(AvatarFile(), std::ios::binary) << Picture("rgba_3x2.png");
    // The first case is cut off after its opening bytes. The second is a valid picture followed by
    // kMaxAvatarBytes zeros, so it exceeds the limit by the length of the picture itself and is
    // refused for its size.
    for (const std::string& bytes : {std::string("\x89PNG\r\n\x1a\nbroken", 14), Picture("rgba_3x2.png") +
                                                                                  std::string(ProfileManager::kMaxAvatarBytes, '\0')}) {
        online::ProfileSettings settings;
        settings.Name = "N";
        settings.AvatarBase64 = core::Base64Helper::Base64Encode(bytes);
        Profile().SetProfileSettings<online::ProfileSettings>(settings);
        Make();
        EXPECT_EQ(platform::storage::AtomicFile::ReadAll(AvatarFile()), Picture("rgba_3x2.png"));
        EXPECT_EQ(Saved().AvatarBase64, settings.AvatarBase64) << "kept in the save";
    }
}

TEST_F(ProfileManagerTest, NameAndAvatarPushesReachTheBackend) {
    Make();
    profile->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return profile->IsUserLoaded(); }));
    journal.clear();
    // The journal was cleared after loading, so the one line expected below belongs to this push.
    auto named = profile->SetUsername("Chosen");
    ASSERT_TRUE(Await(named));
    ASSERT_TRUE(named.IsResolved()) << What(named);
    EXPECT_TRUE(profile->IsCustomName());
    EXPECT_EQ(Saved().Name, "Chosen");
    EXPECT_EQ(journal, std::vector<std::string>{"ProfileChanged:Chosen"});

    // SetAvatar gives nothing to await here, so the test waits for the second journal line, the
    // first being that of the name.
    profile->SetAvatar(Picture("red_blue_16x8.jpg"));
    ASSERT_TRUE(FramesUntil([&] { return journal.size() == 2; })) << "announced after the upload";
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(AvatarFile()), Picture("red_blue_16x8.jpg"));
    EXPECT_FALSE(Me().avatar_url.empty());

    // One sprite per picture, a new one for a new picture.
    std::shared_ptr<const platform::engine::Sprite> a, b;
    ASSERT_TRUE(profile->TryGetAvatar(a));
    ASSERT_TRUE(profile->TryGetAvatar(b));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->textureWidth, 16.0f);
    // A damaged picture replaces neither the file nor the picture.
    profile->SetAvatar("\xFF\xD8\xFF broken");
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(AvatarFile()), Picture("red_blue_16x8.jpg"));
    ASSERT_TRUE(profile->TryGetAvatar(b));
    EXPECT_EQ(a.get(), b.get());
    profile->SetAvatar(Picture("rgba_3x2.png"));
    // Nothing is awaited before asking: the new sprite is available at once, ahead of any upload.
    ASSERT_TRUE(profile->TryGetAvatar(b));
    // The pointer comparison is reliable because a still owns the old sprite, so the new one
    // cannot have been given the same address.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b->textureWidth, 3.0f);
}

// A social log-in change sends the saved name again, as custom.
TEST_F(ProfileManagerTest, ASocialLogInChangeSendsTheSavedNameAgainAsCustom) {
    Make();
    const std::string name = Saved().Name;
    profile->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return profile->IsUserLoaded(); }));
    journal.clear();
    // The signal carries no name. The manager takes the saved one, random until now, and pushing
    // it turns the custom flag on while the text stays the same.
    bus.Fire(online::SocialSystemLoginChangedSignal{});
    ASSERT_TRUE(FramesUntil([&] { return journal.size() == 1; }));
    EXPECT_TRUE(profile->IsCustomName());
    EXPECT_TRUE(Saved().IsCustomName);
    EXPECT_EQ(Saved().Name, name);
}

class RandomNameBuilderTest : public test_support::HostFixture {};

TEST_F(RandomNameBuilderTest, NamesFollowTheLanguageAndFallBackWithoutNames) {
    // GetNameStatic works without an instance and then gives the fixed fallback name.
    EXPECT_EQ(RandomNameBuilder::GetNameStatic(), "Hiding Rescuer") << "no builder yet";
    {
        // The three builders live side by side in this scope, each taking over the static answer
        // from the one before.
        RandomNameBuilder empty({});
        EXPECT_EQ(empty.GetName(), "Hiding Rescuer");
        // A second word without any first word is not enough for a name, so the fallback is used.
        RandomNameBuilder hollow({{"en", {}, {"Scout"}}});
        EXPECT_EQ(RandomNameBuilder::GetNameStatic(), "Hiding Rescuer") << "the last made one answers";
        // Two entries share a language; the earlier one supplies both words and the lists are not
        // merged.
        RandomNameBuilder only({{"en", {"Brave"}, {"Scout"}}, {"en", {"Other"}, {"Name"}}});
        EXPECT_EQ(RandomNameBuilder::GetNameStatic(), "Brave Scout") << "the first asset of the language";
    }
    // All three builders are gone, and the static call must not reach a destroyed one, so the
    // fallback is back.
    EXPECT_EQ(RandomNameBuilder::GetNameStatic(), "Hiding Rescuer");
}

}  // namespace
