// The local stand-in of the remote asset system: scenes found in pack
// folders by plain key, refused keys, scene loads with progress and failure,
// and the initialisation promise.

#include "online/packs/AddressableManager.h"
#include "online/packs/LocalPackAssetSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform::engine;
using online::AsyncOperationStatus;
using online::LocalPackAssetSystem;

namespace {

// Drops what is logged while a scene is expected to fail.
class QuietLog final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// "level_5" lies in two packs and "level_6" only in the second, where the extra "colour" field
// makes the scene load fail.
class LocalPackAssetSystemTest : public test_support::HostFixture {
protected:
    // The files are written after `assets` is built, so lookups have to read the folder when
    // asked, not once at construction.
    LocalPackAssetSystemTest() : assets(packs.path()) {
        Write("a_spring", "level_5", R"({"objects": [{"name": "Spring"}]})");
        Write("b_winter", "level_5", R"({"objects": [{"name": "Winter"}]})");
        Write("b_winter", "level_6", R"({"objects": [{"name": "Six", "colour": "red"}]})");
    }
    void Write(const std::string& pack, const std::string& key, const std::string& text) {
        std::filesystem::create_directories(packs.path() / pack);
        std::ofstream(packs.path() / pack / (key + ".json")) << text;
    }
    // Has to stay above `assets`, whose initialiser reads its path: members are built in the order
    // they are declared.
    test_support::TempDir packs;
    LocalPackAssetSystem assets;
};

TEST_F(LocalPackAssetSystemTest, FindsEveryPackHoldingTheKeyInPackOrder) {
    auto found = assets.LoadResourceLocationsAsync("level_5");
    ASSERT_EQ(found.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(found.Result().size(), 2u);
    EXPECT_EQ(found.Result()[0].InternalId, packs.path() / "a_spring" / "level_5.json");
    EXPECT_EQ(found.Result()[1].PrimaryKey, "level_5");
    EXPECT_FLOAT_EQ(found.PercentComplete(), 1.0f);

    // An unknown plain key is a success with an empty list; only a malformed key fails the handle.
    auto none = assets.LoadResourceLocationsAsync("level_9");
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(none.Result().empty());
}

TEST_F(LocalPackAssetSystemTest, RefusesKeysThatAreNoPlainNames) {
    // A real file beside the packs, which "../secret" would reach from inside a pack folder; the
    // refusal is thus not just a file that was not found.
    std::ofstream(packs.path() / "secret.json") << "{}";
    for (const char* key : {"", ".", "..", "../secret", "a_spring/level_5", "..\\secret", "level_5/../../x"}) {
        auto handle = assets.LoadResourceLocationsAsync(key);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << key;
        // The load call itself does not throw; the error is stored in the handle and rethrown here
        // to check its type.
        EXPECT_THROW(std::rethrow_exception(handle.OperationException()), std::invalid_argument) << key;
    }
    // The length 9 is seven characters, the zero byte and "x". Cut at the zero byte, the key would
    // read "level_5" and be found.
    EXPECT_EQ(assets.LoadResourceLocationsAsync(std::string("level_5\0x", 9)).Status(), AsyncOperationStatus::Failed);
}

TEST_F(LocalPackAssetSystemTest, LoadsSceneWithEngineProgress) {
    // Index 1 is the b_winter copy, which is why the root object below is "Winter".
    auto location = assets.LoadResourceLocationsAsync("level_5").Result()[1];
    auto scene = assets.LoadSceneAsync(location, LoadSceneMode::Single, true, 100);
    EXPECT_FALSE(scene.IsDone());
    EXPECT_FLOAT_EQ(scene.PercentComplete(), 0.0f);
    // Single steps matter: the load shows 0.9 after the first and completes on the second, so a
    // joined step would hide the middle value.
    Step();
    EXPECT_FLOAT_EQ(scene.PercentComplete(), 0.9f);
    Step();
    ASSERT_EQ(scene.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(scene.Result().Scene.name(), "level_5");
    EXPECT_EQ(Scenes::GetActiveScene().GetRootGameObjects()[0]->name(), "Winter");
    EXPECT_EQ(assets.DownloadDependenciesAsync("level_5").Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(LocalPackAssetSystemTest, BrokenSceneFailsItsHandle) {
    // In place before the load starts, and only until the end of this test.
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    auto location = assets.LoadResourceLocationsAsync("level_6").Result()[0];
    auto scene = assets.LoadSceneAsync(location, LoadSceneMode::Single, true, 100);
    Step(3);
    ASSERT_EQ(scene.Status(), AsyncOperationStatus::Failed);
    EXPECT_THROW(std::rethrow_exception(scene.OperationException()), std::runtime_error);
    // A failed handle has no result to give, so callers have to look at the status before
    // Result().
    EXPECT_THROW(scene.Result(), std::logic_error);
}

// A default-made handle belongs to no operation, yet it can be asked: it is not done and its
// progress is zero.
TEST_F(LocalPackAssetSystemTest, InvalidHandleCountsNothing) {
    online::AssetHandle<bool> never;
    EXPECT_FALSE(never.IsValid());
    EXPECT_FALSE(never.IsDone());
    EXPECT_FLOAT_EQ(never.PercentComplete(), 0.0f);
}

// No frame is stepped between construction and the check, so the promise has to be resolved by
// then.
TEST_F(LocalPackAssetSystemTest, AddressableManagerIsReadyOnceInitialised) {
    online::AddressableManager manager(assets);
    EXPECT_TRUE(manager.PromiseApi().IsResolved());
}

}  // namespace
