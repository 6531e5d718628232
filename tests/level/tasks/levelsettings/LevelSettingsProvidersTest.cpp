// The asset-group and bundle providers of level records: the keys and paths
// they ask for, the group-A fallback, records that do not read, and results
// that arrive after the provider was disposed.

#include "app/async/AsyncManager.h"
#include "level/tasks/levelsettings/LevelSettingsProviderFromAddressable.h"
#include "level/tasks/levelsettings/LevelSettingsProviderFromBundle.h"
#include "level/tasks/levelsettings/LevelSettingsProviderFromResources.h"
#include "online/packs/AddressableManager.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/FolderAssetSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using core::GameLevelGroup;

class AddressableProviderTest : public test_support::HostFixture {
protected:
    // Members are built in the order they are declared, and each of these takes earlier ones: the
    // assets need the folder, the manager needs async, bus and assets, the provider needs all
    // three. Reordering the declarations would pass on objects not yet built.
    AddressableProviderTest()
        : assets(packs.path()),
          async(platform::engine::SceneObject::Create("async").AddComponent<app::AsyncManager>()),
          addressables(async, bus, nullptr, nullptr, nullptr, "catalog", assets),
          provider(std::make_unique<level::LevelSettingsProviderFromAddressable>(addressables, assets, async)) {
        std::filesystem::create_directories(packs.path() / "levels");
        addressables.Initialize();
    }
    // Writes one record file. The stream is a temporary, closed at the end of the statement, so
    // the file is complete when the next line runs.
    void Record(const std::string& key, const std::string& text) {
        std::ofstream(packs.path() / "levels" / (key + ".json")) << text;
    }
    // Counts every answer, nullptr included, but copies only a real record. A found record
    // therefore stays after a later empty answer, and calls is what tells the two apart.
    level::ILevelSettingsProvider::Callback Keep() {
        return [this](const level::LevelSettings* record) {
            ++calls;
            if (record != nullptr) found = *record;
        };
    }

    test_support::TempDir packs;
    test_support::FolderAssetSystem assets;
    platform::signals::SignalBus bus;
    app::AsyncManager& async;
    online::AddressableManager addressables;
    std::unique_ptr<level::LevelSettingsProviderFromAddressable> provider;
    std::optional<level::LevelSettings> found;
    int calls = 0;
};

// A key is the line's prefix, "Level", the number, "Settings" and the group's letter. Group A adds
// no letter, so its key is also the plain one that other groups fall back on.
TEST_F(AddressableProviderTest, KeysNameTheLineTheLevelAndTheGroup) {
    EXPECT_EQ(level::LevelSettingsProviderFromAddressable::Key("", 7, GameLevelGroup::A), "Level7Settings");
    EXPECT_EQ(level::LevelSettingsProviderFromAddressable::Key("Strike", 3, GameLevelGroup::C), "StrikeLevel3SettingsC");
    EXPECT_EQ(level::LevelSettingsProviderFromAddressable::Key("HalloweenEvent", 12, GameLevelGroup::E),
              "HalloweenEventLevel12SettingsE");
}

TEST_F(AddressableProviderTest, TheGroupRecordComesFirstThenTheGroupARecord) {
    Record("Level7Settings", R"({"Level": 7, "Hard": 1, "FullTime": [90, 120],
                                  "ResourcesOnStart": [{"ResourceCount": 3, "ResourceType": 1}]})");
    // Only the group-B record exists for this level, so finding it shows that the group's own key
    // is tried.
    Record("StrikeLevel2SettingsB", R"({"Level": 2, "Hard": 2})");

    provider->GetLevelSettings(7, GameLevelGroup::C, Keep());
    // The answer comes over several ticks, not inside the call; without the steps found would
    // still be empty.
    Step(3);
    ASSERT_TRUE(found.has_value()) << "no group-C record: group A's is used";
    EXPECT_EQ(found->Level, 7);
    EXPECT_EQ(found->FullTime, (std::vector<int>{90, 120}));
    EXPECT_EQ(found->ResourcesOnStart, (level::ResourceStacks{{3, level::EResourceType::Wood}}));

    provider->GetStrikeLevelSettings(2, GameLevelGroup::B, Keep());
    Step(3);
    // Hard tells the records apart: 1 would mean that found still holds level 7.
    EXPECT_EQ(found->Hard, 2);
    // One answer for each request: the group-C lookup that failed is not reported on its own
    // before the fallback.
    EXPECT_EQ(calls, 2);
}

// Nothing found and a record that does not read are answered with nullptr,
// the report naming what a designer would mend; nothing is logged here.
TEST_F(AddressableProviderTest, NothingFoundOrABadRecordIsAnsweredWithItsFault) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Valid JSON with text where a number belongs, so the file is found and the fault lies in
    // reading the field.
    Record("Level4Settings", R"({"Level": "four"})");
    std::vector<level::ILevelSettingsProvider::LoadReport> reports;
    auto keep = [&](const level::LevelSettings* record) {
        EXPECT_EQ(record, nullptr);
        // Read inside the callback, because LastLoad covers only the latest load. With two
        // requests open, reading it after the steps would give the second report alone.
        reports.push_back(provider->LastLoad());
    };

    provider->GetHalloweenLevelSettings(9, GameLevelGroup::A, keep);
    provider->GetLevelSettings(4, GameLevelGroup::A, keep);
    Step(3);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].File, "HalloweenEventLevel9Settings.json");
    EXPECT_EQ(reports[0].Fault, "the level's record is missing: no level pack holds it");
    // Outside a content root the file is named from its "packs" folder on, or by its name.
    EXPECT_EQ(reports[1].File, "Level4Settings.json");
    EXPECT_NE(reports[1].Fault.find("field \"Level\""), std::string::npos) << reports[1].Fault;
    EXPECT_EQ(reports[1].Fault.find(packs.path().string()), std::string::npos) << "no machine path";
    EXPECT_TRUE(log->entries.empty());
}

// Lookups that stay pending until the test settles them.
class PendingAssets final : public test_support::FolderAssetSystem {
public:
    explicit PendingAssets(std::filesystem::path folder) : FolderAssetSystem(std::move(folder)) {}
    // Only the lookup of locations is held back. The handle given out and the one stored share
    // their state, so settling the stored one later answers the provider; keys and lookups match
    // by index.
    platform::assets::AssetHandle<std::vector<platform::assets::ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) override {
        keys.push_back(key);
        lookups.push_back(platform::assets::AssetHandle<std::vector<platform::assets::ResourceLocation>>::Pending());
        return lookups.back();
    }
    std::vector<std::string> keys;
    std::vector<platform::assets::AssetHandle<std::vector<platform::assets::ResourceLocation>>> lookups;
};

TEST_F(AddressableProviderTest, ARecordArrivingAfterDisposeIsDropped) {
    Record("Level5Settings", R"({"Level": 5})");
    PendingAssets pending(packs.path());
    // A second manager over the pending assets, because the fixture's own one was built on assets
    // that answer by themselves.
    online::AddressableManager ready(async, bus, nullptr, nullptr, nullptr, "catalog", pending);
    ready.Initialize();
    level::LevelSettingsProviderFromAddressable late(ready, pending, async);
    late.GetLevelSettings(5, GameLevelGroup::A, Keep());
    // The same key twice gives two separate lookups, so one can be settled before Dispose and the
    // other after it.
    late.GetLevelSettings(5, GameLevelGroup::A, Keep());
    Step(2);
    ASSERT_EQ(pending.keys, (std::vector<std::string>{"Level5Settings", "Level5Settings"}));
    const platform::assets::ResourceLocation where{"Level5Settings", packs.path() / "levels" / "Level5Settings.json", "levels", "text"};
    // The first answer proves that the set-up delivers a record at all; without it, the silence
    // after Dispose would mean little.
    pending.lookups[0].Succeed({where});
    Step(2);
    EXPECT_EQ(calls, 1);
    late.Dispose();
    pending.lookups[1].Succeed({where});
    Step(2);
    EXPECT_EQ(calls, 1);
}

class FakeBundles final : public online::IBundleProvider {
public:
    bool IsReady() const override { return true; }
    void GetAssetFromBundleAsync(const std::string& path, AssetCallback callback) override {
        asked.push_back(path);
        pending.push_back({path, std::move(callback)});
    }
    void GetAtlasFromBundleAsync(const std::string&, AtlasCallback) override {}
    // Moves the open requests out before calling back, so a callback that asks for another asset
    // does not disturb the loop. A path with no asset is answered with nullopt.
    void Answer() {
        auto calls = std::move(pending);
        for (auto& [path, callback] : calls) {
            auto it = assets.find(path);
            callback(it == assets.end() ? std::nullopt : std::optional<std::string>(it->second));
        }
    }
    std::map<std::string, std::string> assets;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, AssetCallback>> pending;
};

TEST(BundleProviderTest, PathsRecordsAndLateAnswers) {
    FakeBundles bundles;
    // Bundle paths have a folder for each level and no file ending; the group letter follows the
    // same rule as the asset keys, with none for group A.
    bundles.assets["Assets/Levels/12/Level12SettingsC"] = R"({"Level": 12, "Hard": 1})";
    bundles.assets["Assets/LevelsStrike5/3/StrikeLevel3Settings"] = R"({"Level": 3})";
    std::vector<int> levels;
    std::vector<std::string> faults;
    // Lets the callback, written before the provider exists, reach its report. It is valid only
    // inside the block below, so the callback must not run after the provider is gone.
    level::ILevelSettingsProvider* asked = nullptr;
    auto keep = [&](const level::LevelSettings* record) {
        levels.push_back(record != nullptr ? record->Level : -1);
        faults.push_back(asked->LastLoad().File + ": " + asked->LastLoad().Fault);
    };
    {
        level::LevelSettingsProviderFromBundle provider(bundles);
        asked = &provider;
        provider.GetLevelSettings(12, GameLevelGroup::C, keep);
        provider.GetStrikeLevelSettings(3, GameLevelGroup::A, keep);
        provider.GetLevelSettings(40, GameLevelGroup::A, keep);
        // Thrown at once, without asking the bundles: no Halloween path appears in the list at the
        // end.
        EXPECT_THROW(provider.GetHalloweenLevelSettings(1, GameLevelGroup::A, keep), level::NotImplementedException);
        bundles.Answer();
        EXPECT_EQ(levels, (std::vector<int>{12, 3, -1})) << "a missing asset is answered with nullptr";
        EXPECT_EQ(faults[2], "Assets/Levels/40/Level40Settings: the level's record is missing from the bundles");

        // Left open when the block ends, so that the provider is destroyed with a request still
        // pending.
        provider.GetLevelSettings(12, GameLevelGroup::C, keep);
    }
    bundles.Answer();  // after the provider is gone
    // Still three: the late answer, though it holds a valid record, does not reach the callback.
    EXPECT_EQ(levels.size(), 3u);
    // Level 12 appears twice, so the second request went to the bundles again and was not served
    // from the first answer.
    EXPECT_EQ(bundles.asked, (std::vector<std::string>{"Assets/Levels/12/Level12SettingsC",
                                                       "Assets/LevelsStrike5/3/StrikeLevel3Settings",
                                                       "Assets/Levels/40/Level40Settings",
                                                       "Assets/Levels/12/Level12SettingsC"}));
}

}  // namespace
}  // namespace tasks_test
