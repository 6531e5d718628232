/*
 * Keeps the medal total and the queue of unconfirmed medals in the active save profile, syncs them
 * with the backend, and fetches leaderboards. AddMedal and OnProfileChanged change the save first,
 * then either start a sending or leave a due flag if one is running. StartIncrease and StartSet
 * pass their promise to Follow, which leads to a confirmation or to OnSendingFailed; each of these
 * ends in StartDue, which picks up the flagged work. The board getters stand apart from this cycle
 * and only forward to the backend, apart from the friends board, which is ranked here.
 */
#include "online/community/LeaderboardManager.h"

#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "online/community/LeaderboardSignals.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/social/ISocialSystem.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

constexpr const char* kFriendsBoard = "facebook";

// Promise callbacks hold only a weak reference to the flag, so they must ask this before touching
// `this`. A lock that fails and a flag set to false both mean that the manager is gone.
bool Gone(const std::weak_ptr<bool>& alive) {
    const auto flag = alive.lock();
    return !flag || !*flag;
}

// Gives the getters a rejected promise instead of a null call, so callers handle a missing backend
// like any other failure.
template <class T>
Promise<T> NoBackend() {
    return Promise<T>::Rejected(std::runtime_error("[LeaderboardManager] No backend"));
}

}  // namespace

LeaderboardManager::LeaderboardManager(const Settings& settings, platform::signals::SignalBus& signalBus,
                                       save::ISaveManager& saveManager, BackendManager* backendManager,
                                       ProfileManager* profileManager, std::vector<ISocialSystem*> socialSystems)
    : _settings(settings),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _backendManager(backendManager),
      _profileManager(profileManager) {
    for (ISocialSystem* system : socialSystems) {
        if (system != nullptr && system->GetApiType() == AuthenticationType::GooglePlay) {
            _googlePlay = system;
            break;
        }
    }
    if (_backendManager == nullptr || !_backendManager->IsAuthenticated) return;
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    // The backend's count does not hold what is still queued: medals won
    // offline stay in the total.
    profile->SetCurrentChallengeMedalCount(_backendManager->AuthDescription.userDescription.medal_count +
                                           profile->GetCurrentChallengeMedalCountQueued());
    // Adding zero leaves the total and the queue as they are but saves and starts a sending. With
    // 120 medals on the backend and 5 queued, the total becomes 125 and the increase is sent as
    // (125, 5).
    AddMedal(0);
}

LeaderboardManager::~LeaderboardManager() { *_alive = false; }

void LeaderboardManager::Initialize() {
    if (_subscribed) return;
    _signalBus.Subscribe<ProfileChangedSignal>(this, &LeaderboardManager::OnProfileChanged);
    _subscribed = true;
}

// Does not stop a sending that already runs: its callbacks check _alive, not _disposed, so the
// queue is still settled. Initialize does not clear _disposed, so StartDue stays idle from here
// on.
void LeaderboardManager::Dispose() {
    if (_subscribed) {
        _signalBus.TryUnsubscribe<ProfileChangedSignal>(this, &LeaderboardManager::OnProfileChanged);
        _subscribed = false;
    }
    _disposed = true;
}

// Total and queue grow together: with 100 in total and 3 queued, adding 2 gives 102 and 5. Zero is
// valid and the constructor uses it. Without a backend the medals simply wait in the queue.
void LeaderboardManager::AddMedal(std::int32_t count) {
    if (count < 0) {
        core::LogSystem::Error("[MEDAL] Can't add a negative medal count: " + std::to_string(count));
        return;
    }
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) {
        core::LogSystem::Error("[MEDAL] No active profile, medals not added: " + std::to_string(count));
        return;
    }
    profile->SetCurrentChallengeMedalCount(profile->GetCurrentChallengeMedalCount() + count);
    _saveManager.Save(false);
    profile->AddCurrentChallengeMedalCountQueued(count);
    core::LogSystem::Debug("[MEDAL] Medals to sync: " + std::to_string(profile->GetCurrentChallengeMedalCountQueued()));
    if (_backendManager == nullptr) return;
    // The running sending has already read its numbers, so it cannot carry these medals; the flag
    // makes StartDue send them afterwards.
    if (_sending) {
        _increaseDue = true;
        return;
    }
    StartIncrease();
}

void LeaderboardManager::OnProfileChanged(const ProfileChangedSignal&) {
    if (_profileManager == nullptr) return;
    const UserDescription& user = _profileManager->GetUser();
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    const std::int32_t cached = profile->GetCurrentChallengeMedalCached();
    // Cleared as it is added to the total, so that the next profile change does not count it
    // again.
    if (cached > 0) profile->SetCurrentChallengeMedalCached(0);
    // A damaged negative cache would take medals off at every change.
    const std::int32_t total = std::max(cached, 0) + std::max(user.medal_count, profile->GetCurrentChallengeMedalCount());
    // The larger count wins, and the cache goes on top. With 120 on the backend, 125 saved and 4
    // cached, the total becomes 125 + 4 = 129. Taking the maximum keeps queued medals the backend
    // does not know yet, and does not add up medals that both sides already count.
    profile->SetCurrentChallengeMedalCount(total);
    _saveManager.Save(false);
    if (_backendManager == nullptr) return;
    if (_sending) {
        _setDue = true;
        return;
    }
    StartSet();
}

// Runs onConfirmed on success, OnSendingFailed on the backend's failure; a
// failure of onConfirmed itself (a listener) is logged, not taken for one.
template <class OnConfirmed>
void LeaderboardManager::Follow(Promise<void> sending, OnConfirmed onConfirmed) {
    std::weak_ptr<bool> alive = _alive;
    auto confirmed = std::make_shared<bool>(false);
    sending
        .Then([this, alive, confirmed, onConfirmed] {
            *confirmed = true;
            if (Gone(alive)) return;
            onConfirmed();
        })
        .Catch([this, alive, confirmed](std::exception_ptr error) {
            // The flag is set before onConfirmed runs, so an exception from a signal listener ends
            // here. Passing it to OnSendingFailed would report a sync failure for medals the
            // backend has accepted, and would clear _sending although a new sending may already
            // run.
            if (*confirmed) {
                core::LogSystem::Error(platform::promise::ErrorText(error));
                return;
            }
            if (Gone(alive)) return;
            OnSendingFailed(error);
        });
}

void LeaderboardManager::StartIncrease() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    const std::int32_t total = profile->GetCurrentChallengeMedalCount();
    const std::int32_t queued = profile->GetCurrentChallengeMedalCountQueued();
    // Set before the backend call: if the promise settled within that call, setting the flag
    // afterwards would leave it true and block later sendings. The lambda keeps the numbers as
    // sent, because the save may change before the answer comes.
    _sending = true;
    _increaseDue = false;
    Follow(_backendManager->UserIncMedal(total, queued), [this, total, queued] { OnIncreaseConfirmed(total, queued); });
}

void LeaderboardManager::StartSet() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    const std::int32_t total = profile->GetCurrentChallengeMedalCount();
    // The total holds the queue: once set, those medals are counted.
    const std::int32_t queued = profile->GetCurrentChallengeMedalCountQueued();
    _sending = true;
    // Clears only its own flag. An increase that is also due runs after this one and sends what
    // the queue holds by then.
    _setDue = false;
    Follow(_backendManager->UserSetMedal(total), [this, queued] { OnSetConfirmed(queued); });
}

void LeaderboardManager::StartDue() {
    if (_sending || _disposed || _backendManager == nullptr) return;
    // The set goes first because its total covers the whole queue. With 129 in total and 5 queued,
    // it sends 129 and its confirmation takes off 5, so a following increase carries only medals
    // added since. One call starts at most one sending; the other waits for the next confirmation
    // or failure.
    if (_setDue) {
        StartSet();
    } else if (_increaseDue) {
        StartIncrease();
    }
}

void LeaderboardManager::TakeOffQueue(std::int32_t sent) {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    // A profile replaced meanwhile may hold less than was sent.
    const std::int32_t left = std::max(profile->GetCurrentChallengeMedalCountQueued() - sent, 0);
    // The remainder is written as a reset followed by an add. If 5 were sent and 8 are queued now,
    // 3 go back; if only 2 are queued, the result is 0 rather than -3.
    profile->ResetCurrentChallengeMedalCountQueued();
    if (left > 0) profile->AddCurrentChallengeMedalCountQueued(left);
    _saveManager.Save(false);
}

void LeaderboardManager::OnIncreaseConfirmed(std::int32_t total, std::int32_t sent) {
    // The order matters when a listener calls AddMedal from one of the signals. With _sending
    // cleared and the queue reduced, that call starts a sending at once, without repeating
    // confirmed medals, and StartDue then sees _sending and leaves it alone.
    _sending = false;
    TakeOffQueue(sent);
    if (!_disposed) _signalBus.Fire(LeaderboardUpdatedSignal{});
    // Carries the total read when the sending started, without medals added while it ran.
    _signalBus.Fire(MedalUpdatedSignal{total});
    StartDue();
}

void LeaderboardManager::OnSetConfirmed(std::int32_t sent) {
    _sending = false;
    TakeOffQueue(sent);
    StartDue();
}

// The queue is left untouched, so the medals stay for a later sending. No due flag is set here, so
// a failure alone does not cause a retry: StartDue acts only on what was flagged meanwhile.
void LeaderboardManager::OnSendingFailed(const std::exception_ptr& error) {
    _sending = false;
    core::LogSystem::Warning("[MEDAL] Can't sync medals");
    core::LogSystem::Error(platform::promise::ErrorText(error));
    StartDue();
}

std::string LeaderboardManager::GetCountryCode() const {
    return _backendManager != nullptr ? _backendManager->AuthDescription.locationInfo.country : std::string();
}

// The type is stored before the signal, so listeners that ask GetLeaderboardType get the new
// scope. The signal is fired even when the type is unchanged.
void LeaderboardManager::SetLeaderboardType(ELeaderboardType type) {
    _type = type;
    _signalBus.Fire(LeaderboardUpdatedSignal{});
}

// In this getter and the three after it, the first argument selects the world (true) or the
// country (false), and the second the player's own score (true) or the leaders (false).
Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForWorld() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardPlayerDescription>();
    return _backendManager->LeaderBoardPlayerGet(true, false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForCountry() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardPlayerDescription>();
    return _backendManager->LeaderBoardPlayerGet(false, false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetMyScoreForWorld() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardPlayerDescription>();
    return _backendManager->LeaderBoardPlayerGet(true, true);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetMyScoreForCountry() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardPlayerDescription>();
    return _backendManager->LeaderBoardPlayerGet(false, true);
}

Promise<LeaderBoardGroupDescription> LeaderboardManager::GetLeaderTeamForWorld() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardGroupDescription>();
    return _backendManager->LeaderBoardGroupGet(true);
}

Promise<LeaderBoardGroupDescription> LeaderboardManager::GetLeaderTeamForCountry() {
    if (_backendManager == nullptr) return NoBackend<LeaderBoardGroupDescription>();
    return _backendManager->LeaderBoardGroupGet(false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForFacebook(
    const std::vector<std::string>& facebookIds) {
    const bool anEmptyId =
        std::any_of(facebookIds.begin(), facebookIds.end(), [](const std::string& id) { return id.empty(); });
    // An empty list, or a single empty id in it, gives an empty board without asking the backend.
    // The test comes before the backend check, so this answer is the same with no backend.
    if (facebookIds.empty() || anEmptyId) {
        return Promise<LeaderBoardPlayerDescription>::Resolved(
            LeaderBoardPlayerDescription{kFriendsBoard, std::vector<LeaderBoardPlayerEntry>{}});
    }
    if (_backendManager == nullptr) return NoBackend<LeaderBoardPlayerDescription>();
    return _backendManager->FriendGetExternal(facebookIds, "Facebook")
        .Then([](const std::vector<FriendDescription>& friends) {
            // Sorts pointers to avoid copying the records; they point into `friends` and must not
            // outlive this callback. The callback does not capture `this`, so it can run after the
            // manager is gone.
            std::vector<const FriendDescription*> ordered;
            ordered.reserve(friends.size());
            for (const FriendDescription& friendRecord : friends) ordered.push_back(&friendRecord);
            const auto score = [](const FriendDescription* f) {
                // Widened before adding, so that the comparison does not overflow in 32 bits.
                return static_cast<std::int64_t>(f->last_level) + f->medal_count;
            };
            // Equal scores keep the backend's order.
            std::stable_sort(ordered.begin(), ordered.end(),
                             [&](const FriendDescription* a, const FriendDescription* b) { return score(a) > score(b); });
            std::vector<LeaderBoardPlayerEntry> entries;
            entries.reserve(ordered.size());
            for (std::size_t i = 0; i < ordered.size(); ++i) {
                const FriendDescription& f = *ordered[i];
                LeaderBoardPlayerEntry entry;
                // Ranks are positions, so equal scores still get different ranks: level 30 with 12
                // medals and level 40 with 2 both score 42 and take neighbouring ranks.
                entry.rank = static_cast<std::int32_t>(i + 1);
                entry.user_id = f.id;
                entry.name = f.name;
                entry.level = f.last_level;
                entry.medals = f.medal_count;
                entry.team_id = f.team_id;
                entry.team_name = f.team_name;
                entry.score = static_cast<std::int32_t>(score(&f));
                entries.push_back(std::move(entry));
            }
            return LeaderBoardPlayerDescription{kFriendsBoard, std::move(entries)};
        });
}

}  // namespace online
