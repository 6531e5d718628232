#pragma once
// Adapts a level to the player from the history kept in the profile: the
// time-assist step, fixed at a level's first start from the boosts used on the
// levels before it, and the resource assist from the failures on the level.
// Holds no state of its own. Recording an attempt asks for a save at the end
// of the frame. Given the cheat registry and leave (developer mode allowed in
// the build), Initialize registers the two difficulty cheats and Dispose
// removes them.

#include "level/tasks/LevelSettings.h"
#include "level/tasks/difficulty/LevelDifficultyData.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <algorithm>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace devtools {
class ICheatSystem;
}

namespace level {

struct DifficultyInitializedForLevelSignal {
    int Level = 0;
    int TimeAssist = 0;
};

class DifficultyManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kDifficultySwitchCheat = "difficulty_switch";
    static constexpr const char* kFailCountSwitchCheat = "fail_count_switch";

    struct LevelBoostUsed {
        int Level = 0;
        int BoostCount = 0;
    };
    struct Settings {
        int StartAssistLevel = 15;
        int StartAssistValue = 1;
        int LevelRange = 20;
        int LevelSkipAfterChanged = 5;
        std::vector<LevelBoostUsed> BoostAtLevel{{180, 4}, {120, 3}, {0, 2}};
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, platform::signals::SignalBus&, Settings*,
                                        platform::di::Id<"DifficultyCheats", devtools::ICheatSystem*>>;
    DifficultyManager(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                      Settings* settings = nullptr, devtools::ICheatSystem* cheatSystem = nullptr)
        : _saveManager(saveManager),
          _signalBus(signalBus),
          _settings(settings ? *settings : Settings{}),
          _cheatSystem(cheatSystem) {}

    void Initialize() override;
    void Dispose() override;

    void EnsureDifficultySettingsInitialized(int level);
    int GetTimeAssist(int level) const;
    // The entry at the step, the step clamped to the array; 0 for an empty one.
    template <class T>
    static T GetTimeWithAssist(const std::vector<T>& values, int assist) {
        if (values.empty()) return T{};
        return values[static_cast<std::size_t>(std::clamp(assist, 0, static_cast<int>(values.size()) - 1))];
    }
    int GetResourceAssistLevel(const LevelSettings& settings) const;
    LevelDifficultyData GetLevelDifficultyData(int level) const;
    const Settings& GetSettings() const { return _settings; }
    void OnLevelPassed(int level, int boostUsed, bool isStar, int levelTime, int userTime);
    void OnLevelFailed(int level, int boostUsed);
    bool GetPreviousLevelBoostUsed(int fromLevel, int levelRange) const;
    int GetPreviousLevelBoostUsedCount(int fromLevel, int levelRange) const;
    int GetNeedBoostUsed(int level) const;
    float GetRandomPlatformWeightMultiplier(EResourceType, int) const { return 1.0f; }

private:
    save::ISaveStorage* Profile() const { return _saveManager.GetActiveStorage(); }
    void Append(int level, LevelDifficultyPassRecord record);

    void SwitchDifficulty(int timeAssist);
    void SwitchFailCount(int failCount);

    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    Settings _settings;
    devtools::ICheatSystem* _cheatSystem;
    bool _cheatsRegistered = false;
};

}  // namespace level
