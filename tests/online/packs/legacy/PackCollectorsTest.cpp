/*
 * Checks the three pack collectors: one that downloads packs on demand, one that loads them all
 * through the offline loader, and one for the editor that answers without loading. The downloading
 * collector maps a level to a pack, hands that pack to the online loader and keeps the list of
 * pack settings in the profile. A repeated request either finds the pack complete or, after a
 * failed checksum, removes it and starts again. Tests prepare files, profile and network switch
 * before building a collector, then step frames and ask it.
 */
#include "core/enums/GameLevelGroup.h"
#include "level/tasks/LevelSettings.h"
#include "online/packs/legacy/AllLevelPackCollector.h"
#include "online/packs/legacy/LevelPacksCollector.h"
#include "online/packs/legacy/LevelPacksEditorCollector.h"
#include "save/ISaveStorage.h"
#include "tests/online/packs/legacy/LegacyPacksWorld.h"

namespace legacy_test {
namespace {

using core::GameLevelGroup;
using online::ECheckingPackState;
using online::EPackType;
using State = online::LevelPack::EState;

class PackCollectors : public LegacyPacksWorld {
protected:
    // Builds and starts a fresh collector in the same slot, so a reference from an earlier call
    // must not be used again. A saved profile list has to be set before this call.
    online::LevelPacksCollector& Collector(int countPack = 4) {
        collector.emplace(Factory(), *onlineLoader, nullptr, &saves, *verifier, Bus(), countPack, kLengthPack, version,
                          *logSystem);
        collector->Initialize();
        return *collector;
    }
    void TearDown() override {
        // The collectors hold references to the loaders, the verifier and the factory, so they go
        // before the base class takes those down.
        collector.reset();
        all.reset();
        LegacyPacksWorld::TearDown();
    }
    std::optional<online::LevelPacksCollector> collector;
    std::optional<online::AllLevelPackCollector> all;
};

TEST_F(PackCollectors, EachCollectorsAnswerTable) {
    auto& downloading = Collector();
    online::LevelPacksEditorCollector editor(&saves);
    auto& offline = Offline();
    // Built with a count of 0, yet it still answers 1 to the loaded and loading questions below.
    all.emplace(Factory(), offline, *async, 0, version, &saves);
    all->Initialize();
    struct Row {
        const char* what;
        // Answers are turned into text so that flags, enum values and load details fit one table.
        // Level 200 lies past 119, the last level of four packs of 30.
        std::function<std::string(online::IPackCollector&)> ask;
        std::string downloading, all, editor;
    } rows[] = {
        {"IsLoadedCurrentLevelPack", [](auto& c) { return std::to_string(c.IsLoadedCurrentLevelPack(EPackType::Simple)); }, "0", "1", "1"},
        {"TryLoadLevelPack 200", [](auto& c) { return std::to_string(static_cast<int>(c.TryLoadLevelPack(200, EPackType::Simple))); }, "2", "2", "1"},
        {"IsLoadedAllLevelPacks", [](auto& c) { return std::to_string(c.IsLoadedAllLevelPacks()); }, "0", "1", "1"},
        {"IsLoadingAllLevelPacks", [](auto& c) { return std::to_string(c.IsLoadingAllLevelPacks()); }, "0", "1", "1"},
        {"IsLoadedLevelPackForLevel", [](auto& c) { return std::to_string(c.IsLoadedLevelPackForLevel(5, EPackType::Simple)); }, "0", "1", "1"},
        {"GetLastLoadInfo", [](auto& c) { auto info = c.GetLastLoadInfo(); return info["url"] + "|" + info["error"]; }, "|", "local|", "local|"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.ask(downloading), row.downloading) << row.what;
        EXPECT_EQ(row.ask(*all), row.all) << row.what;
        EXPECT_EQ(row.ask(editor), row.editor) << row.what;
    }
    EXPECT_EQ(all->TryLoadNextLevelPack(EPackType::Simple), ECheckingPackState::None);
    EXPECT_EQ(editor.TryLoadNextLevelPack(EPackType::Simple), ECheckingPackState::None);
    EXPECT_EQ(editor.TryLoadLevelPack(5, EPackType::Simple), ECheckingPackState::Complete);
    EXPECT_EQ(editor.GetDownloadProgress(), 1.0f);
    EXPECT_TRUE(editor.ContainsScene(12));
    // Caught by hand because the message is checked as well as the type.
    try {
        editor.GetLevelSettings(1, GameLevelGroup::A, {});
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Not implemented GetLevelSettings");
    }
    EXPECT_THROW(editor.GetComicsForLevelAsync(1, {}), std::logic_error);
    EXPECT_THROW(downloading.GetStrikeLevelSettings(1, GameLevelGroup::A, {}), std::logic_error);
    EXPECT_THROW(all->GetHalloweenLevelSettings(1, GameLevelGroup::A, {}), std::logic_error);
}

TEST_F(PackCollectors, PackOfALevel) {
    network.up = false;  // only the choice of pack matters here
    auto& c = Collector();
    // The pack is level / 30 + 1: 29 gives 1, 30 gives 2, 119 gives 4, and 120 would give 5, past
    // the count. Integer division would put level -1 into pack 1, so negative levels need their
    // own refusal. Load is answered even with the network down, because the pack is created and
    // waits.
    struct Case {
        int level;
        int pack;
        ECheckingPackState answer;
    } cases[] = {{0, 1, ECheckingPackState::Load},   {29, 1, ECheckingPackState::Load},
                 {30, 2, ECheckingPackState::Load},  {119, 4, ECheckingPackState::Load},
                 {120, -1, ECheckingPackState::None}, {-1, -1, ECheckingPackState::None}};
    for (const auto& k : cases) {
        EXPECT_EQ(c.GetLevelPackNumberForLevel(k.level), k.pack) << k.level;
        EXPECT_EQ(c.TryLoadLevelPack(k.level, EPackType::Simple), k.answer) << k.level;
        if (k.pack > 0) EXPECT_NE(c.FindPack(k.pack), nullptr) << k.level;
    }
    EXPECT_EQ(c.FindPack(5), nullptr);
    // Numbers outside 1 to 4 are ignored without creating a pack.
    c.LoadPack(0);
    c.LoadPack(5);
    EXPECT_EQ(c.FindPack(0), nullptr) << "pack numbers lie from 1 to the count";
    EXPECT_EQ(c.FindPack(5), nullptr);
    // Replaces the collector that `c` refers to. With no packs, even level 0 has nowhere to load
    // from.
    auto& empty = Collector(0);
    EXPECT_EQ(empty.TryLoadLevelPack(0, EPackType::Simple), ECheckingPackState::None);
}

TEST_F(PackCollectors, ThePackListIsKeptInTheProfileAcrossDownloads) {
    // A list saved by an earlier run: pack 3 was on the device.
    online::LevelPacksCollector::Settings saved;
    // Pack 3 has no files anywhere in this test; it stands only in the saved list and has to
    // survive the download of pack 2.
    saved.PackSettings = {{3, "1.0", "AAA", "BBB"}};
    saves.profile.SetPackCollectorSettings(saved);
    Serve(2);
    auto& c = Collector();
    EXPECT_EQ(c.TryLoadLevelPack(30, EPackType::Simple), ECheckingPackState::Load);
    ASSERT_TRUE(FramesUntil([&] { return c.IsLoadedLevelPackForLevel(30, EPackType::Simple); }));
    // Level 31 shares pack 2 with level 30, so the answer is Complete with no second download.
    EXPECT_EQ(c.TryLoadLevelPack(31, EPackType::Simple), ECheckingPackState::Complete);
    const auto stored = saves.profile.GetPackCollectorSettings<online::LevelPacksCollector::Settings>();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->PackSettings.size(), 2u);
    // The new entry for pack 2 stands before the saved one for pack 3, and its checksum is a real
    // digest of 32 characters.
    EXPECT_EQ(stored->PackSettings[0].Number, 2);
    EXPECT_EQ(stored->PackSettings[0].SettingsCheckSum.size(), 32u);
    EXPECT_EQ(stored->PackSettings[1], saved.PackSettings[0]) << "the saved list is not lost";
    EXPECT_GE(saves.saves.size(), 2u) << "the start and the end of the download each save";

    std::vector<int> levels;
    // Group B is asked for, but the served settings have no B record, so the plain one answers
    // with 30. The callback has run by the time the call returns.
    c.GetLevelSettings(30, GameLevelGroup::B, [&levels](const level::LevelSettings* record) {
        levels.push_back(record != nullptr ? record->Level : -1);
    });
    EXPECT_EQ(levels, std::vector<int>{30});
    std::vector<std::string> comics;
    // The sprite name comes from level 31's own record, whose ComicsName is "comics3", and is then
    // looked up in the pack's atlases.
    c.GetComicsForLevelAsync(31, [&comics](const std::string& sprite) { comics.push_back(sprite); });
    EXPECT_EQ(comics, std::vector<std::string>{"comics3"});
    std::string scene;
    EXPECT_NE(c.GetCurrentScene(31, GameLevelGroup::C, scene), nullptr);
    EXPECT_EQ(scene, "level_31");
    EXPECT_TRUE(c.ContainsScene(30));
    // Level 32 falls in pack 2's range, but the served bundle holds only 30 and 31.
    EXPECT_FALSE(c.ContainsScene(32));

    c.RemoveAllPack();
    EXPECT_EQ(c.FindPack(2), nullptr);
    EXPECT_FALSE(fs::exists(DeviceFolder() / "levelpack2"));
    // The saved entry for pack 3 goes too, although that pack was never loaded here.
    EXPECT_TRUE(saves.profile.GetPackCollectorSettings<online::LevelPacksCollector::Settings>()->PackSettings.empty());
}

TEST_F(PackCollectors, ARevalidatedPackFailingTheChecksumIsRemovedAndFetchedAgain) {
    Serve(2);
    auto& c = Collector();
    c.TryLoadLevelPack(30, EPackType::Simple);
    ASSERT_TRUE(FramesUntil([&] { return c.IsLoadedLevelPackForLevel(30, EPackType::Simple); }));
    online::LevelPack* before = c.FindPack(2);
    // Marks the loaded pack for a new check. The verifier's empty table passes pack 1 only, so
    // pack 2 fails at the next request. That request destroys the pack behind `before`, so it is
    // looked up again from here on.
    before->Revalidated();
    // Cleared so that the first entry afterwards belongs to the second request and shows the
    // removal coming before the new download.
    signals.clear();
    EXPECT_EQ(c.TryLoadLevelPack(30, EPackType::Simple), ECheckingPackState::Load);
    EXPECT_NE(c.FindPack(2), nullptr);
    // Created, not LoadedBundle, shows that this is a new pack and not the old one kept.
    EXPECT_EQ(c.FindPack(2)->GetState(), State::Created);
    EXPECT_EQ(signals.front(), "removed");
    ASSERT_TRUE(FramesUntil([&] { return c.IsLoadedLevelPackForLevel(30, EPackType::Simple); }));
    EXPECT_EQ(signals.back(), "loaded 2 Network");
    // The next-pack check answers Load for a loaded pack too.
    saves.profile.SetCurrentLevel(30);
    EXPECT_EQ(c.TryLoadNextLevelPack(EPackType::Simple), ECheckingPackState::Load);
    EXPECT_TRUE(c.IsLoadedCurrentLevelPack(EPackType::Simple));
}

TEST_F(PackCollectors, RemoveAllKeepsPackOne) {
    network.up = false;
    auto& c = Collector();
    // With the network down all four packs are created but stay waiting, so RemoveAllPack also has
    // to cope with packs in the middle of loading.
    c.LoadAllLevelPacks();
    for (int n = 1; n <= 4; ++n) EXPECT_NE(c.FindPack(n), nullptr) << n;
    EXPECT_TRUE(c.IsLoadingAllLevelPacks());
    c.RemoveAllPack();
    EXPECT_NE(c.FindPack(1), nullptr);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(c.FindPack(n), nullptr) << n;
}

TEST_F(PackCollectors, TheAllPacksCollectorLoadsEveryPackAndKeepsTheLoadedOnes) {
    network.up = false;  // what is not on the device waits for the online loader
    // In the row {4, {1, 3}, {1, 3}}, packs 2 and 4 are missing from the device, so they are
    // passed to the online loader and left out of the list.
    struct Case {
        int count;
        std::vector<int> onDevice;
        std::vector<int> kept;
    } cases[] = {{1, {1}, {1}}, {4, {1, 2, 3, 4}, {1, 2, 3, 4}}, {4, {1, 3}, {1, 3}}, {0, {}, {}}};
    for (const auto& k : cases) {
        // The rows share one fixture, so both folders are emptied first; a pack left from the row
        // before would count as being on the device.
        fs::remove_all(DeviceFolder());
        fs::remove_all(readOnly.path() / "windows");
        for (int n : k.onDevice) PutOnDevice(n, n == 1 ? readOnly.path() / "windows" : DeviceFolder());
        // The old collector goes before Offline() replaces the loader it was built on.
        all.reset();
        auto& offline = Offline();
        all.emplace(Factory(), offline, *async, k.count, version, &saves);
        all->Initialize();
        // Only the offline loader is waited for. The online one cannot finish while the network is
        // down, so waiting for it would run into the time limit.
        ASSERT_TRUE(FramesUntil([&] { return !offline.IsLoading(); }));
        harness->Step(2);
        std::vector<int> kept;
        for (auto* pack : all->Packs()) kept.push_back(pack->Setting.Number);
        EXPECT_EQ(kept, k.kept) << k.count << " packs";
        if (k.count == 4) {
            // Level 90 is the first level of pack 4, (4 - 1) * 30, so it is found only in the row
            // where that pack is on the device.
            EXPECT_EQ(all->ContainsScene(90), k.onDevice.size() == 4) << "the last pack is loaded too";
            std::vector<std::string> comics;
            all->GetComicsForNameAsync("comics3", [&comics](const std::string& sprite) { comics.push_back(sprite); });
            // Each pack's settings bundle has its own "comics3", so one request gives 4 callbacks
            // in the full row and 2 in the row with two packs missing.
            EXPECT_EQ(comics.size(), k.kept.size()) << "each listed pack may call back";
        }
        // Busy only when something is missing: 2 kept of 4 leaves two waiting, while 1 of 1 and 0
        // of 0 leave none.
        EXPECT_EQ(onlineLoader->IsLoading(), k.kept.size() < static_cast<std::size_t>(k.count)) << "the missing packs wait online";
        // Destroying the collector has to withdraw its waiting packs from the online loader, which
        // would otherwise keep working with packs that no longer exist.
        all.reset();
        EXPECT_FALSE(onlineLoader->IsLoading()) << "packs handed on to the online loader leave with their collector";
    }
}

}  // namespace
}  // namespace legacy_test
