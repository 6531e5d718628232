#pragma once
// Credits once per profile the progress a player made before achievements
// existed (the retro checks). Each check is named by a key; the keys that
// ran are the profile's done list ("achievementSilentList"), which only
// grows. The checks run on the first entry into Menu of a run and again on
// the first entry after a social log-in change (which may bring another
// profile); the clan check runs once both the backend user and the clan are
// known. Each credit is an AchievementEventSignal counted before the next
// check reads progress.
//
// Protocol: project-wide single made at once (AchievementSystemInstaller);
// Initialize subscribes, Dispose unsubscribes. The social network's access
// token is only tested for presence, never kept, logged or sent.

#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/records/TeamDescription.h"
#include "online/backend/records/UserDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/codecs/List.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::storage {
class CredentialStore;
class PreferenceStore;
}  // namespace platform::storage
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace analytics {
struct AnalyticsSetTeamInfoSignal;
struct AnalyticsSetUserInfoSignal;
}  // namespace analytics
namespace app {
struct GameStateChangedSignal;
}

namespace meta {

class IAchievementEventHistory;
class IAchievementSystem;

class AchievementSilentHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kListKey = "achievementSilentList";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, IAchievementSystem&,
                                        IAchievementEventHistory&, platform::storage::PreferenceStore*,
                                        platform::storage::CredentialStore*>;
    AchievementSilentHandler(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                             IAchievementSystem& achievementSystem, IAchievementEventHistory& eventHistory,
                             platform::storage::PreferenceStore* preferences = nullptr,
                             platform::storage::CredentialStore* credentials = nullptr);
    ~AchievementSilentHandler() override;

    void Initialize() override;
    void Dispose() override;

    void SilentCheckAchievement();
    // Runs `action` unless `key` is done, then marks it done.
    void TryCheckAchievement(const std::string& key, const std::function<void()>& action);
    void CheckTeamAchievement(const std::optional<online::UserDescription>& user,
                              const std::optional<online::TeamDescription>& team);
    void OnSocialSystemLoginChanged();

    const save::List<std::string>& DoneList() const { return _list; }

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnTeamUpdated(const analytics::AnalyticsSetTeamInfoSignal& signal);
    void OnUserUpdated(const analytics::AnalyticsSetUserInfoSignal& signal);
    void ReadList();
    void WriteList();
    void Fire(EAchievementEventType type, int count, std::vector<std::string> param = {});
    int LargestCount(EAchievementEventType type) const;

    void CheckLevelComplete(save::ISaveStorage& profile, int current);
    void CheckLevelCount(int current);
    void CheckLevelFailed(save::ISaveStorage& profile, int current);
    void CheckDailyReward(save::ISaveStorage& profile);
    void CheckCoins(save::ISaveStorage& profile);
    void CheckEnergyStorage(save::ISaveStorage& profile);
    void CheckEvents();
    void CheckFacebook();
    void CheckMedals(save::ISaveStorage& profile);

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    IAchievementSystem& _achievementSystem;
    IAchievementEventHistory& _eventHistory;
    platform::storage::PreferenceStore* _preferences;
    platform::storage::CredentialStore* _credentials;
    save::List<std::string> _list;
    std::optional<online::UserDescription> _user;
    std::optional<online::TeamDescription> _team;
    bool _checked = false;
    bool _teamChecked = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
