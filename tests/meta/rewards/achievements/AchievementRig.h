/*
 * Builds an achievement system on an in-memory profile and signal bus and records the progress and
 * unlock signals it sends. A test calls Make with its achievements, fires events through Fire and
 * then reads the recorded lists, or calls Saved for the stored data. The profile and bus belong to
 * the rig and not to the system, so a second Make starts a new system on the progress already
 * saved. The recorded lists are not cleared in between either.
 */
#pragma once
// The achievement system over an in-memory profile on a bus of its own,
// recording what it announces.

#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "meta/rewards/achievements/AchievementSystem.h"
#include "platform/signals/SignalBus.h"
#include "core/runtime/ApplicationSignals.h"
#include "save/SaveSignals.h"
#include "tests/support/ProfileSaveManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support {

// The defaults describe a reliable achievement that ignores the event's parameter; checkParam has
// to be set for the list of params to matter. The platform id is the id with "g_" in front, so "a"
// becomes "g_a".
inline meta::SingleAchievementSettings Achievement(meta::EAchievementEventType kind, std::string id, int count,
                                                   std::vector<std::string> params = {}, bool checkParam = false,
                                                   bool reliable = true) {
    meta::SingleAchievementSettings a;
    a.AchievementEventType = kind;
    a.Id = id;
    a.GoogleId = "g_" + id;
    a.Count = count;
    a.Params = std::move(params);
    a.CheckParam = checkParam;
    a.Reliable = reliable;
    return a;
}

struct AchievementRig {
    // The signals are declared before the recorders subscribe and before any system exists, so the
    // rig records from the first event on.
    AchievementRig() {
        bus.DeclareSignal<meta::AchievementEventSignal>();
        bus.DeclareSignal<meta::AchievementProgressSignal>();
        bus.DeclareSignal<meta::AchievementUnlockedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<core::ApplicationPauseSignal>();
        tokens.push_back(bus.Subscribe<meta::AchievementProgressSignal>(
            [this](const meta::AchievementProgressSignal& s) { progress.push_back(s); }));
        tokens.push_back(bus.Subscribe<meta::AchievementUnlockedSignal>(
            [this](const meta::AchievementUnlockedSignal& s) { unlocked.push_back(s.AchievementId); }));
    }
    // Runs before the members are destroyed, so the system is disposed while its bus and profile
    // are still there. A rig on which Make was never called has no system to dispose.
    ~AchievementRig() {
        if (system) system->Dispose();
    }
    // The old system is disposed first, or two of them would count the same events. The returned
    // reference, like any kept from an earlier call, ends with the next Make.
    meta::AchievementSystem& Make(std::vector<meta::SingleAchievementSettings> list) {
        if (system) system->Dispose();
        system = std::make_unique<meta::AchievementSystem>(bus, saves, meta::AchievementSystemSettings{std::move(list)});
        system->Initialize();
        return *system;
    }
    void Fire(meta::EAchievementEventType kind, int count = 1, std::vector<std::string> param = {}) {
        bus.Fire(meta::AchievementEventSignal{kind, count, std::move(param)});
    }
    // The profile's record after the frame's late tick.
    meta::AchievementSaveData Saved() {
        if (system) system->LateTick();
        return saves.profile.GetAchievementsData<meta::AchievementSaveData>();
    }
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& p : progress) counts.push_back(p.Count);
        return counts;
    }

    ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    std::unique_ptr<meta::AchievementSystem> system;
    std::vector<meta::AchievementProgressSignal> progress;
    std::vector<std::string> unlocked;
    // Declared last and so destroyed first: the subscriptions end before the lists their callbacks
    // write to.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace test_support
