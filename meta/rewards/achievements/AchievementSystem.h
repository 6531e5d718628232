#pragma once
// Turns AchievementEventSignal facts into saved counts of the designer's
// achievements, announces each new count (AchievementProgressSignal) and the
// crossing of a target (AchievementUnlockedSignal, once), and keeps the
// counts in the active profile ("ach_data").
//
// Protocol: project-wide single made at once (AchievementSystemInstaller).
// Construction indexes the achievements by kind and reads the saved counts;
// Initialize subscribes to AchievementEventSignal and SaveReloadSignal,
// Dispose drops both (and writes what is pending). A fact is counted and
// announced before the firing call returns; the counts are put into the
// profile once per frame, at the late tick (before the end-of-frame save),
// and at once when the app goes to the background, so a burst of facts
// encodes the record once. The profile reaches the device with its next save. A save reload reads the counts again and announces
// every achievement at or past its target once more. Main thread only.

#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/achievements/AchievementSaveData.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <array>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace devtools {
class ICheatSystem;
}

namespace meta {

class AchievementSystem final : public IAchievementSystem,
                                public platform::di::IInitializable,
                                public platform::di::ILateTickable,
                                public platform::di::IDisposable {
public:
    using Settings = AchievementSystemSettings;
    static constexpr std::size_t kKinds = 32;

    using Interfaces = platform::di::Interfaces<IAchievementSystem, platform::di::IInitializable,
                                                platform::di::ILateTickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, const Settings&,
                                        devtools::ICheatSystem*>;
    AchievementSystem(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager, const Settings& settings,
                      devtools::ICheatSystem* cheatSystem = nullptr);
    ~AchievementSystem() override;
    AchievementSystem(const AchievementSystem&) = delete;
    AchievementSystem& operator=(const AchievementSystem&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Puts pending counts into the profile.
    void LateTick() override;

    const Settings& GetSettings() const override { return _settings; }
    std::pair<int, int> GetAchievementProgress(std::string_view achievementId) const override;

    void OnAchievementEventSignal(const AchievementEventSignal& signal);
    void IncreaseAchievementCounter(const SingleAchievementSettings& achievement, int count);
    // Puts the counts into the active profile now.
    void Save();
    void OnSaveReload();
    void SyncAchievements();

    const AchievementSaveData& SaveData() const { return _saveData; }

private:
    void GetAchievementsData();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    Settings _settings;
    [[maybe_unused]] devtools::ICheatSystem* _cheatSystem;  // injected; registers nothing
    AchievementSaveData _saveData;
    bool _pendingSave = false;
    // Positions in the settings list by kind, in settings order; a kind
    // without achievements has an empty list and costs one lookup.
    std::array<std::vector<std::size_t>, kKinds> _byKind;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
