#include "online/community/LeaderboardManager.h"

#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "platform/promise/ErrorText.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <exception>

namespace online {

LeaderboardManager::LeaderboardManager(save::ISaveManager& saveManager, BackendManager* backendManager,
                                       const Settings& settings)
    : _saveManager(saveManager), _backendManager(backendManager), _settings(settings) {}

LeaderboardManager::~LeaderboardManager() { *_alive = false; }

void LeaderboardManager::AddMedal(std::int32_t count) {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr || count <= 0) return;
    const std::int32_t medals = profile->GetCurrentChallengeMedalCount() + count;
    profile->SetCurrentChallengeMedalCount(medals);
    profile->AddCurrentChallengeMedalCountQueued(count);
    _saveManager.Save(true);
    if (_backendManager == nullptr) return;
    const std::int32_t queued = profile->GetCurrentChallengeMedalCountQueued();
    std::weak_ptr<bool> alive = _alive;
    _backendManager->UserIncMedal(medals, queued)
        .Then([this, alive, queued] {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            save::ISaveStorage* now = _saveManager.GetActiveStorage();
            if (now == nullptr) return;
            // What was added while the request ran stays queued.
            const std::int32_t left = now->GetCurrentChallengeMedalCountQueued() - queued;
            now->ResetCurrentChallengeMedalCountQueued();
            if (left > 0) now->AddCurrentChallengeMedalCountQueued(left);
            _saveManager.Save(false);
        })
        .Catch([](std::exception_ptr error) {
            core::LogSystem::Warning("[LeaderboardManager] medals not sent: " + platform::promise::ErrorText(error));
        });
}

}  // namespace online
