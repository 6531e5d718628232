#pragma once
// Reports unlocks to the platform games service. A reliable unlock joins the
// profile's queue ("achievement_queue") and is reported from its head, one
// report at a time: confirmed, it leaves the queue (next report after 1 s);
// refused by the service, it goes to the back (5 s); refused before the
// service is reached (not a store build, not signed in, no platform id), it
// stays at the head (30 s). Other unlocks are reported once and forgotten.
// Progress short of the target is never sent.
//
// Protocol: project-wide single ticked every frame (AchievementSystemInstaller);
// subscribes in its constructor, unsubscribes in Dispose. The queue is read
// from the profile at every use; its decoded form is kept while the stored
// text is unchanged, so an idle frame allocates nothing. A report settling
// after Dispose changes nothing.

#include "meta/rewards/achievements/AchievementQueue.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string>

namespace platform::signals {
class SignalBus;
}
namespace platform::services::games {
class IGamesAchievementsService;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace meta {

struct AchievementProgressSignal;

class SocialInterfaceAchievementHandler final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    static constexpr float kWaitAfterSuccess = 1.0f;
    static constexpr float kWaitAfterFailure = 5.0f;
    static constexpr float kWaitAfterRejection = 30.0f;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, platform::signals::SignalBus&,
                                        platform::services::games::IGamesAchievementsService&>;
    SocialInterfaceAchievementHandler(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                                      platform::services::games::IGamesAchievementsService& service);
    ~SocialInterfaceAchievementHandler() override;

    void OnAchievementProgress(const AchievementProgressSignal& signal);
    void EnqueueReport(const std::string& socialId, const std::string& achievementId, float value);
    void Tick() override;
    platform::promise::Promise<bool> ReportAchievementProgress(const std::string& socialId,
                                                               const std::string& achievementId, float progress);
    void Dispose() override;

    bool IsInFlight() const { return _inFlight; }
    float WaitTime() const { return _waitTime; }

private:
    // The profile's queue (empty without a profile); valid until the next write.
    const AchievementQueue& ReadQueue();
    void WriteQueue(const AchievementQueue& queue);
    void OnReported(bool success);

    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    platform::services::games::IGamesAchievementsService& _service;
    bool _inFlight = false;
    float _waitTime = 0;
    platform::signals::SubscriptionToken _token;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    // The decoded queue and the stored text (and profile) it came from.
    AchievementQueue _cached;
    const save::ISaveStorage* _cachedProfile = nullptr;
    bool _cachedPresent = false;
    bool _cacheValid = false;
    std::string _cachedText;
};

}  // namespace meta
