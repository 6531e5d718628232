#pragma once
// The record of won main-line and challenge levels, with the star and the
// hard gem per level number, kept in the profile under "level_сompleted".
//
// Protocol:
// - Made with the profile's record (empty without a profile or a record).
// - Initialize subscribes to DevModeChangedSignal, SaveReloadSignal (read
//   again) and ResetProgressSignal (empty record, written, saved at the end of
//   the frame); Dispose writes the record into the profile and unsubscribes.
// - LevelCompleted writes into the profile; saving is the caller's.
// - Developer mode switched off takes back a current level beyond the
//   completed count and fires LevelSettingsUpdatedSignal with that count.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <optional>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace devtools {
struct DevModeChangedSignal;
}

namespace level {

class LevelCompletedManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct LevelInfo {
        bool IsHardGems = false;
        bool IsStar = false;
        int Number = 0;
        friend bool operator==(const LevelInfo&, const LevelInfo&) = default;
    };
    // Ascending by Number, one entry per number.
    struct Settings {
        std::vector<LevelInfo> CompletedLevel{};
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, platform::signals::SignalBus&>;
    LevelCompletedManager(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override;

    std::optional<LevelInfo> GetLevelInfo(int level) const;
    bool IsLevelGetStar(int level) const;
    bool IsLevelGetHardGem(int level) const;
    int GetLevelCompletedCount() const;
    void LevelCompleted(int level, bool isStar, bool isHardGems);
    // The record in use only; the profile is not touched.
    void Reset() { _settings = Settings{}; }

private:
    void Load();
    void Write();
    void OnSaveReload() { Load(); }
    void OnResetProgress();
    void OnDevModeChanged(const devtools::DevModeChangedSignal& signal);

    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    Settings _settings;
    bool _subscribed = false;
};

}  // namespace level
