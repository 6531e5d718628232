#pragma once
// The rate prompt: when the game asks the player to rate it, and whether the
// store's own review flow or the game's star-rating window asks.
//
// Protocol (main thread; made with the menu scene's context, disposed with
// it, so the level rule runs once per return to the menu):
// - Settings live in the profile under "rate_settings" (read at
//   construction, put back at once; written with the next save).
// - Initialize runs the level rule and listens to ChestOpenSignal, unless the
//   game was rated already.
// - Days since the last prompt are whole days between two server-clock
//   times (seconds since 1900), now and LastTime.
// - A due prompt waits 2 s and then until no menu window shows; the option
//   "native_window" runs the store's review flow (never calling Rated: the
//   player stays eligible), any other opens RateWindowFakeNative. Either way
//   LastTime moves to now.
// - Rated (from the rating windows) ends every later prompt in the profile.

#include "core/runtime/GameVersion.h"
#include "core/text/EnumInfo.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/settings/IRateManager.h"
#include "ui/windows/settings/RateAnswers.h"

#include <memory>
#include <optional>
#include <string>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class AsyncManager;
}
namespace online {
class IABTestManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::services::review {
class IReviewClient;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManager;
}

namespace meta {

struct ChestOpenSignal;

class RateManager final : public ui::IRateManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct RateSettings {
        enum class Trigger : int { StarChest = 0, LevelChest = 1 };

        int Level = 30;
        Trigger ChestTrigger = Trigger::LevelChest;

        bool operator==(const RateSettings&) const = default;
    };

    // The profile's record under "rate_settings".
    struct Settings {
        bool IsRated = false;
        bool IsFirstRateEvent = false;
        // Seconds since 1900-01-01 UTC on the server clock.
        double LastTime = 0.0;
    };

    static constexpr const char* kDefaultOption = "native_window";
    static constexpr float kWaitSeconds = 2.0f;

    using Interfaces = platform::di::Interfaces<ui::IRateManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::MenuWindowManager&, save::ISaveManager&,
                                        analytics::IGameAnalyticsGroup*, app::AsyncManager&,
                                        online::INetworkTimeManager&, platform::di::Id<"RateStoreLink", std::string>,
                                        core::GameVersion, online::IABTestManager*,
                                        platform::services::review::IReviewClient&>;
    RateManager(platform::signals::SignalBus& signalBus, ui::MenuWindowManager& menuWindowManager,
                save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* analytics,
                app::AsyncManager& asyncManager, online::INetworkTimeManager& networkTime, std::string storeLink,
                core::GameVersion gameVersion, online::IABTestManager* abTestManager,
                platform::services::review::IReviewClient& reviewClient);
    ~RateManager() override;
    RateManager(const RateManager&) = delete;
    RateManager& operator=(const RateManager&) = delete;

    void Initialize() override;
    void Dispose() override;
    void Rated() override;
    void OnChestOpen(const ChestOpenSignal& signal);

    // The store page the update window links to (the Android store's link form).
    const std::string& AppleStoreID() const { return _appleStoreId; }
    const Settings& GetSettings() const { return _settings; }
    bool IsPromptPending() const { return _pending.has_value(); }
    int LastLevel() const { return _lastlevel; }
    const std::string& Option() const { return _option; }
    // Whole days from LastTime to now, both on the server clock.
    long long DaysSinceLastPrompt() const;
    // The level rule's decision for the option and progress figure.
    static bool IsLevelPromptDue(const std::string& option, int lastlevel);

private:
    void TryLevelRule();
    void StartPrompt(bool neverButton, ui::ERateTrigger trigger);
    void SaveSettings();
    platform::routines::Routine WaitEmptyScreen(bool neverButton, ui::ERateTrigger trigger, std::shared_ptr<bool> alive);
    platform::routines::Routine GooglePlayReview(std::shared_ptr<bool> alive);

    platform::signals::SignalBus& _signalBus;
    ui::MenuWindowManager& _menuWindowManager;
    save::ISaveManager& _saveManager;
    analytics::IGameAnalyticsGroup* _analytics;
    app::AsyncManager& _asyncManager;
    online::INetworkTimeManager& _networkTime;
    std::string _appleStoreId;
    core::GameVersion _gameVersion;
    online::IABTestManager* _abTestManager;
    platform::services::review::IReviewClient& _reviewClient;
    Settings _settings;
    std::optional<platform::routines::RoutineHandle> _pending;
    int _lastlevel = 0;
    std::string _option = kDefaultOption;
    platform::signals::SubscriptionToken _chestOpen;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::RateManager::RateSettings::Trigger, StarChest, LevelChest)
