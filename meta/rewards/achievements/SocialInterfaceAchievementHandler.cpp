/*
 * Carries finished achievements from AchievementProgressSignal to the games service. Reliable ones
 * are written into the saved queue, and Tick later reports the record at the head, so they survive
 * a failed report; the others go straight to the service. ReportAchievementProgress serves both
 * paths and has two kinds of failure: a rejected promise means the service was not called, a
 * promise resolved with false means it refused. Tick reacts differently to each. _inFlight and
 * _waitTime together decide when the next queued report may start.
 */
#include "meta/rewards/achievements/SocialInterfaceAchievementHandler.h"

#include "app/context/ProcessContextConfigs.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/services/games/GamesAchievementsService.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace meta {

namespace {

constexpr const char* kQueueKey = "achievement_queue";

// Shortest text that reads back as the same double, whatever the locale. A float is widened first,
// so 0.1f prints as 0.10000000149011612.
std::string Number(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

SocialInterfaceAchievementHandler::SocialInterfaceAchievementHandler(
    save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
    platform::services::games::IGamesAchievementsService& service)
    : _saveManager(saveManager), _signalBus(signalBus), _service(service) {
    _token = _signalBus.Subscribe<AchievementProgressSignal>(
        [this](const AchievementProgressSignal& signal) { OnAchievementProgress(signal); });
}

SocialInterfaceAchievementHandler::~SocialInterfaceAchievementHandler() { *_alive = false; }

// Does not cancel a report under way. Its callbacks hold their own pointer to the same flag, see
// false there and leave the members alone.
void SocialInterfaceAchievementHandler::Dispose() {
    _token.Reset();
    *_alive = false;
}

void SocialInterfaceAchievementHandler::OnAchievementProgress(const AchievementProgressSignal& signal) {
    // Converted before dividing, since 3/4 in integers would be 0; a target of 0 gives 0 and not a
    // division by zero.
    const float ratio = signal.MaxCount != 0 ? static_cast<float>(signal.Count) / static_cast<float>(signal.MaxCount) : 0.0f;
    const std::string numbers = Number(ratio) + " = " + std::to_string(signal.Count) + "/" + std::to_string(signal.MaxCount);
    core::LogSystem::Trace("[ACHIEVEMENTS] Achievement info: id:" + signal.AchievementId + ", reliable:" +
                           Flag(signal.Reliable) + ", progress:" + numbers);
    if (signal.Count < signal.MaxCount) {
        core::LogSystem::Trace("[ACHIEVEMENTS] Achievement progress detected, but not unlocked. " + numbers);
        return;
    }
    // The service gets a percentage. A count of 5 against a target of 4 gives 1.25, is clamped to
    // 1 and sent as 100.
    const float value = std::clamp(ratio, 0.0f, 1.0f) * 100.0f;
    if (signal.Reliable) {
        EnqueueReport(signal.SocialId, signal.AchievementId, value);
    } else {
        // Sent once; its outcome is not looked at.
        ReportAchievementProgress(signal.SocialId, signal.AchievementId, value).Catch([](std::exception_ptr) {
            return false;
        });
    }
}

void SocialInterfaceAchievementHandler::EnqueueReport(const std::string& socialId, const std::string& achievementId,
                                                      float value) {
    core::LogSystem::Trace("[ACHIEVEMENTS] Added record: " + achievementId + ":" + socialId);
    // A copy, because ReadQueue returns the cache itself. Changing that in place would make it
    // differ from the stored text it is compared with.
    AchievementQueue queue = ReadQueue();
    queue.Enqueue(socialId, achievementId, value);
    WriteQueue(queue);
}

const AchievementQueue& SocialInterfaceAchievementHandler::ReadQueue() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) {
        // Forces a fresh decode once a profile is back, as the empty queue below came from no
        // stored text.
        _cacheValid = false;
        _cached = AchievementQueue{};
        return _cached;
    }
    const std::string* text = profile->Data.Find(kQueueKey);
    const bool present = text != nullptr;
    // The cache holds only for the same profile, with the key present or absent as before and the
    // same text. Comparing the text also catches changes made to the saved value elsewhere.
    if (_cacheValid && _cachedProfile == profile && _cachedPresent == present && (!present || *text == _cachedText)) {
        return _cached;
    }
    _cached = profile->GetAchievementsQueue<AchievementQueue>();
    _cachedProfile = profile;
    _cachedPresent = present;
    _cachedText = present ? *text : std::string();
    _cacheValid = true;
    return _cached;
}

void SocialInterfaceAchievementHandler::WriteQueue(const AchievementQueue& queue) {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetAchievementsQueue(queue);
}

void SocialInterfaceAchievementHandler::Tick() {
    if (_inFlight) return;
    if (_waitTime > 0) {
        // The frame that brings the wait to 0 or below still returns, so the report starts on the
        // next Tick at the earliest.
        _waitTime -= platform::engine::Time::deltaTime();
        return;
    }
    AchievementQueueRecord head;
    if (!ReadQueue().Peek(head)) return;
    // Set before the report is started: a refusal returns an already rejected promise, and if its
    // callbacks run at once, setting the flag afterwards would leave it true and stop the queue.
    _inFlight = true;
    // The callbacks own this pointer, so they can test it even after the handler is destroyed,
    // before touching any member.
    std::shared_ptr<bool> alive = _alive;
    ReportAchievementProgress(head.SocialId, head.AchievementId, head.AchievementValue)
        .Then([this, alive](const bool& success) {
            if (*alive) OnReported(success);
        })
        .Catch([this, alive](std::exception_ptr) {
            // Refused before the service was reached: the record stays at the head.
            if (*alive) _waitTime = kWaitAfterRejection;
        })
        .Finally([this, alive] {
            // Runs after success and failure alike; without it no further record would be
            // reported.
            if (*alive) _inFlight = false;
        });
}

void SocialInterfaceAchievementHandler::OnReported(bool success) {
    // The head is the record just reported: new records join at the back
    // and Enqueue never touches the head.
    AchievementQueue queue = ReadQueue();
    AchievementQueueRecord reported;
    queue.Dequeue(reported);
    // A refused record moves behind the others so that it cannot block them: with A and B queued,
    // a refusal of A leaves B, then A.
    if (!success) queue.Enqueue(reported);
    WriteQueue(queue);
    core::LogSystem::Trace("[ACHIEVEMENTS] Queue records: " + std::to_string(queue.Records.size()));
    _waitTime = success ? kWaitAfterSuccess : kWaitAfterFailure;
}

platform::promise::Promise<bool> SocialInterfaceAchievementHandler::ReportAchievementProgress(
    const std::string& socialId, const std::string& achievementId, float progress) {
    const app::Configs::StoreFlags& stores = app::Configs::Stores();
    const bool storeBuild = stores.AppStore || stores.Amazon || stores.Google;
    if (!storeBuild || !_service.IsAuthenticated() || socialId.empty()) {
        // Rejected and not resolved with false, so that Tick keeps the record at the head and
        // takes the longest wait.
        return platform::promise::Promise<bool>::Rejected(std::runtime_error("Must authenticate first"));
    }
    const std::string line = achievementId + ":" + socialId + " = " + Number(progress);
    core::LogSystem::Trace("[ACHIEVEMENTS] Start push progress: " + line);
    auto promise = platform::promise::Promise<bool>::Create();
    // Captures the promise and the text by value and not this, so a late answer from the service
    // does not depend on the handler still existing.
    _service.ReportProgress(socialId, static_cast<double>(progress), [promise, line](bool success) {
        core::LogSystem::Trace("[ACHIEVEMENTS] Reported progress: " + line + ", success: " + Flag(success));
        promise.Resolve(success);
    });
    return promise;
}

}  // namespace meta
