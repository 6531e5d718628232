#pragma once
// The event manager as the project context makes it, on the headless host,
// against the local server's content endpoint over a folder the test writes
// ("1.0.0.1/common/events_collect.json" and "events_strike5.json"): the
// cached download over an in-memory profile, a server clock the test sets
// (local time 2025-06-02 12:00, loaded and trusted), the list of available
// configurations, the network switch, the economy's name, the inbox, the
// cheat menu, the pack collector and every log line. Restart() ends the run
// as a killed game would and makes a new manager over the same profile.

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/version/UpdateManager.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "meta/events/EventSaveTypes.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace event_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The fields are read on each call, so a test can move time or withdraw trust in the middle of a
// run without restarting the manager.
class Clock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return local; }
    bool IsTimeLoaded() const override { return loaded; }
    bool IsTrustedTime() const override { return trusted; }
    std::chrono::system_clock::time_point local = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + 12h;
    bool loaded = true;
    bool trusted = true;
};

class Configs final : public online::IAvailableConfigsManager {
public:
    bool IsLoaded() const override { return loaded; }
    bool IsConfigAvailableOnServer(std::string_view name) const override {
        std::string bare(name);
        // Callers may ask with or without the extension, and names holds the bare form:
        // events_collect.json loses its last five characters and is found as events_collect.
        if (bare.ends_with(".json")) bare.resize(bare.size() - 5);
        return names.contains(bare);
    }
    bool loaded = true;
    // Removing a name makes that file unavailable to the manager even when it exists in the
    // content folder.
    std::set<std::string> names{"events_collect", "events_strike5"};
};

class Network final : public online::INetworkManager {
public:
    bool IsNetworkAviability() const override { return up; }
    bool up = true;
};

class EconomyName final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    // The name has to match a reward group in CollectFile. The group called other, with 1 coin, is
    // there to show up if the wrong one is picked.
    EconomyName() { economy.Name = "current"; }
    meta::Economy economy;
};

// Added messages are dropped; removals are kept in call order, so tests can check which ids the
// manager withdrew.
class Inbox final : public online::IMailManager {
public:
    void AddMessageIntoInbox(online::InboxMessage) override {}
    void RemoveWithId(const std::string& id) override { removed.push_back(id); }
    std::vector<std::string> removed;
};

class Cheats final : public devtools::ICheatSystem {
public:
    // Using cheat.Id as the key is fine beside std::move, which is just a cast: the contents move
    // in the assignment, after the key has been read. A second cheat with the same Id replaces the
    // first.
    void RegisterCheat(devtools::Cheat cheat) override { cheats[cheat.Id] = std::move(cheat); }
    // The map needs a std::string key to erase by, hence the conversion. An unknown id changes
    // nothing.
    void UnregisterCheat(std::string_view id) override { cheats.erase(std::string(id)); }
    std::map<std::string, devtools::Cheat> cheats;
};

// Nothing is loaded here. A request is noted and answered with Load, but the level counts as
// loaded only once the test inserts it into loaded, which lets a test hold the manager in the
// waiting phase.
class Packs final : public online::IPackCollector {
public:
    bool IsLoadedCurrentLevelPack(online::EPackType) override { return false; }
    online::ECheckingPackState TryLoadNextLevelPack(online::EPackType) override { return online::ECheckingPackState::None; }
    online::ECheckingPackState TryLoadLevelPack(int level, online::EPackType) override {
        requested.push_back(level);
        return online::ECheckingPackState::Load;
    }
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int level, online::EPackType) override { return loaded.contains(level); }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }
    std::set<int> loaded;
    std::vector<int> requested;
};

inline meta::EventSkin Skin(const std::string& name) {
    meta::EventSkin skin;
    skin.NameSkin = name;
    return skin;
}

class EventWorld : public ::testing::Test, public test_support::HostHarness {
protected:
    // Used both as the content folder and as the game version given to the manager. The two must
    // agree, or the written files are not where the download looks.
    static constexpr const char* kVersion = "1.0.0.1";

    void SetUp() override {
        // Installed first so that messages from the rest of the setup are recorded too; the
        // previous handler is kept for TearDown.
        previousLog = platform::log::Debug::SetHandler(log);
        server::BackendServerOptions options;
        options.contentDir = content.path();
        server = std::make_unique<test_support::BackendServerFixture>(options);
        // The address can be read only from a running fixture, so the server is created before
        // this line.
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        bus.DeclareSignal<online::LoadedLevelPackSignal>();
        // Counts over the whole test. Restart does not set it back to zero, so compare with a
        // value taken before the step of interest.
        tokens.push_back(bus.Subscribe<meta::EventUpdatedSignal>([this] { ++updates; }));
        // The scene object owns this component and the fixture keeps a plain pointer, which is
        // valid until DestroyScenes.
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        downloads = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
        // Level 5 lies within the default range of Keys, 0 to 4000, and the 0 to 100 of both file
        // builders, so events are not excluded by level unless a test narrows the range.
        saves.profile.SetCurrentLevel(5);
        // The names must match the skins used by the file builders and by Keys and Streak.
        settings.EventSkins = {Skin("keys_skin"), Skin("streak_skin")};
    }
    // Users go before what they use: the manager holds the download handler, and the handler holds
    // the async component that DestroyScenes frees. The log handler is restored last, so shutdown
    // messages still land in the recorder.
    void TearDown() override {
        EndRun();
        downloads->Dispose();
        downloads.reset();
        DestroyScenes();
        server.reset();
        platform::log::Debug::SetHandler(previousLog);
    }

    void PutFile(const std::string& name, const std::string& text) {
        const fs::path path = content.path() / kVersion / "common" / name;
        fs::create_directories(path.parent_path());
        // Replaces an existing file, so a test can publish new content between runs. The temporary
        // stream closes at the end of the statement, which puts the text on disk before the next
        // request; binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
    }
    void PutCollect(const std::string& text) { PutFile("events_collect.json", text); }
    void PutStreak(const std::string& text) { PutFile("events_strike5.json", text); }

    // One run: a new manager over the kept profile, initialised as the
    // container does; with `settle`, until the loading pass is over.
    meta::EventManager& StartRun(bool settle = true) {
        // For a further run use Restart: assigning here would drop the previous manager without
        // the Dispose call that EndRun makes.
        events = std::make_unique<meta::EventManager>(saves, *async, urls, bus, clock, core::GameVersion{kVersion},
                                                      &inbox, *downloads, configs, network, economy, &cheats, &packs,
                                                      settings);
        events->Initialize();
        // Passing false returns while loading is still under way, for tests that act or end the
        // run in that phase.
        if (settle) Settle();
        return *events;
    }
    // May be called with no manager, as the first Saved in a test and a TearDown without a run
    // both do. References returned by StartRun are invalid afterwards.
    void EndRun() {
        if (events) events->Dispose();
        events.reset();
    }
    meta::EventManager& Restart(bool settle = true) {
        EndRun();
        return StartRun(settle);
    }

    bool FramesUntil(const std::function<bool()>& done) {
        // Ten seconds of real time, so a condition that is not met fails the test instead of
        // hanging it. The condition is checked before the first frame, so one that already holds
        // costs no step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            // Gives the server and worker threads time to run between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more after the loop, since the condition may have come true in the last frame
        // before the deadline.
        return done();
    }
    // Frames for answers under way and the cache's file work.
    void Settle(int frames = 40) {
        // The frames come first because file work may be queued only after an answer has arrived;
        // checking for pending work straight away could find none and return too early. Forty
        // frames give at least 40 ms of real time.
        for (int i = 0; i < frames; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FramesUntil([&] { return downloads->PendingFileWork() == 0; });
    }
    // Frames until the log has a line holding `part`.
    bool WaitLogged(const std::string& part) {
        // Looks at the whole log, which is not cleared between runs, so a line from an earlier run
        // satisfies it immediately. To wait for a repeated line, compare CountLogged before and
        // after.
        return FramesUntil([&] { return Logged(part); });
    }

    // Keeps the order and any duplicates, so a test can compare the whole list at once.
    std::vector<std::string> Ids(const meta::EventManager::Events& list) const {
        std::vector<std::string> ids;
        for (const auto& event : list) ids.push_back(event->GetId());
        return ids;
    }
    // This, CurrentIds and Find go through events without a check and need a manager that has been
    // started.
    std::vector<std::string> AllIds() const { return Ids(events->GetAllEvents()); }
    std::vector<std::string> CurrentIds() const { return Ids(*events->GetCurrentEvents()); }
    // Gives the first match or null. The pointer does not own the event, so do not keep it past
    // EndRun.
    meta::IEvent* Find(const std::string& id) const {
        for (const auto& event : events->GetAllEvents()) {
            if (event->GetId() == id) return event.get();
        }
        return nullptr;
    }
    bool Logged(const std::string& part) const {
        for (const auto& entry : log->entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int CountLogged(const std::string& part) const {
        int n = 0;
        // Adds 0 or 1 per entry: a line that contains the text twice still counts once.
        for (const auto& entry : log->entries) n += entry.message.find(part) != std::string::npos;
        return n;
    }

    // A running manager over these saved events (their version already current).
    void Saved(std::vector<std::shared_ptr<meta::IEvent>> list) {
        // The old run ends before the profile is filled, so nothing it does while being disposed
        // can overwrite the given events.
        EndRun();
        saves.profile.Set<bool>("event_version_1_0_reset", true);
        saves.profile.SetRunningEvent(list);
        // With no names available, the manager has just the saved list to work from. The set stays
        // empty for later restarts until the test fills it again.
        configs.names.clear();
        StartRun();
    }
    static std::shared_ptr<meta::EventCollectItemOnLevel> Keys(const std::string& id, int minLevel = 0,
                                                               int maxLevel = 4000, int coverage = 100) {
        auto event = std::make_shared<meta::EventCollectItemOnLevel>();
        event->Id = id;
        event->SkinName = "keys_skin";
        event->EventType = meta::EEventType::CollectItemOnLevel;
        event->MinLevel = minLevel;
        event->MaxLevel = maxLevel;
        event->Coverage = coverage;
        // The window runs from 1 June for 240 hours, to 11 June 00:00, and the clock's default of
        // 2 June 12:00 lies inside it.
        event->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        event->TimeDuration = 240h;
        event->TargetCount = 20;
        return event;
    }
    static std::shared_ptr<meta::EventStrikeFive> Streak(const std::string& id) {
        auto event = std::make_shared<meta::EventStrikeFive>();
        event->Id = id;
        event->SkinName = "streak_skin";
        event->EventType = meta::EEventType::StrikeFive;
        event->Coverage = 100;
        event->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        event->TimeDuration = 240h;
        event->LevelCount = 3;
        // Holds as many numbers as LevelCount, which a valid streak requires, and contains the
        // profile's level 5.
        event->LevelList = {4, 5, 6};
        return event;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    std::shared_ptr<platform::log::ILogHandler> previousLog;
    // Declared before the server so that the folder outlives the server reading from it.
    test_support::TempDir content;
    std::unique_ptr<test_support::BackendServerFixture> server;
    online::UrlSettings urls;
    platform::signals::SignalBus bus;
    std::vector<platform::signals::SubscriptionToken> tokens;
    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<online::CacheableDownloadHandler> downloads;
    Clock clock;
    Configs configs;
    Network network;
    EconomyName economy;
    Inbox inbox;
    Cheats cheats;
    Packs packs;
    meta::EventManagerSettings settings;
    // Declared after the services it is given, so it is destroyed before them even if TearDown did
    // not get to release it.
    std::unique_ptr<meta::EventManager> events;
    int updates = 0;
};

// An event file of one kind: the "events" elements given, one target or
// pack, reward groups for the "current" economy.
inline std::string CollectFile(const std::string& eventsJson, const std::string& extra = "") {
    // The elements are pasted in as they are, so several must be joined with commas, and extra
    // must begin with a comma because it follows the last array. The first probability applies
    // from energy 3 upwards while the count is below 10.
    return R"({"version": "7", "common": {"player_level": {"min": 0, "max": 100},
        "push_data": [{"type": "OnReturn", "title_id": "t", "text_id": "x"}]},
      "events": [)" + eventsJson + R"(],
      "targets": [{"name": "keys", "skin": "keys_skin", "item_type": "Key", "count": 20,
                   "probablitity": [{"condition": "energy >= 3 && count < 10", "probability": 2.5}]}],
      "reward_groups": [{"group": "other", "rewards": [{"name": "done", "coins": 1}]},
                        {"group": "current", "rewards": [{"name": "done", "coins": 300, "energy_m": 30},
                                                         {"name": "small", "coins": 20}]}])" + extra + "}";
}
// The level list mixes a numeric string, a number and a text that is not a number, so reading it
// covers all three forms. The default ending of Event names a target, not a pack, so streak
// elements need their own text for more.
inline std::string StreakFile(const std::string& eventsJson, const std::string& extra = "") {
    return R"({"version": "8", "common": {"player_level": {"min": 0, "max": 100}, "levels_count": 3},
      "events": [)" + eventsJson + R"(],
      "packs": [{"name": "p", "skin": "streak_skin", "levels": ["12", 13, "x"]}],
      "reward_groups": [])" + extra + "}";
}
// An "events" element starting on `start` for `hours`.
inline std::string Event(const std::string& id, const std::string& start = "01-06-2025", double hours = 240,
                         const std::string& more = R"("target": "keys")") {
    // The id and date are inserted without escaping and must not contain quotes. std::to_string
    // writes 240 as 240.000000, which is still a valid JSON number. The default target, keys, is
    // the one CollectFile defines.
    return R"({"id": ")" + id + R"(", "coverage": 100, "start_date": ")" + start + R"(", "duration_h": )" +
           std::to_string(hours) + ", " + more + "}";
}

}  // namespace event_test
