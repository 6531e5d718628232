#include "analytics/publisher/custom/EventScheduler.h"

#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/Exceptions.h"
#include "analytics/publisher/custom/PipelineLog.h"
#include "platform/engine/objects/Behaviour.h"

namespace Orvex::Analytics::Custom {

using platform::log::LogType;

const char* ToString(EventStatusState state) {
    switch (state) {
        case EventStatusState::None: return "None";
        case EventStatusState::Success: return "Success";
        case EventStatusState::ValidationFailed: return "ValidationFailed";
        case EventStatusState::ServerFailed: return "ServerFailed";
        case EventStatusState::ConnectionFailed: return "ConnectionFailed";
        case EventStatusState::UnknownFailed: return "UnknownFailed";
    }
    return "Unknown";
}

namespace {

const char* ToString(EventScheduler::ReturnToQueueResult result) {
    switch (result) {
        case EventScheduler::ReturnToQueueResult::NoStateFound: return "NoStateFound";
        case EventScheduler::ReturnToQueueResult::MaxRetryCountReached: return "MaxRetryCountReached";
        case EventScheduler::ReturnToQueueResult::Return: return "Return";
    }
    return "Unknown";
}

}  // namespace

EventScheduler::EventScheduler(const CustomAnalyticsSettings& settings, platform::engine::Behaviour& context,
                               AnalyticsStateManager& stateManager, EventQueue& queue, IEventLogger& logger)
    : _settings(settings), _context(&context), _stateManager(stateManager), _queue(queue), _logger(logger) {}

EventScheduler::~EventScheduler() { *_alive = false; }

bool EventScheduler::TryPreloadEvents() {
    if (!_preloadStarted) {
        _preloadStarted = true;
        LogLine(_settings, LogType::Log, "EventScheduler.TryPreloadEvents: preload persisted event IDs");
        for (std::string& id : _stateManager.GetPersistedEvents()) _preloadQueue.push_back(std::move(id));
        LogLine(_settings, LogType::Log, "EventScheduler.TryPreloadEvents: found {0} persisted event IDs",
                {std::to_string(_preloadQueue.size())});
        return false;
    }
    if (!_preloadQueue.empty()) {
        const std::string id = std::move(_preloadQueue.front());
        _preloadQueue.pop_front();
        LogLine(_settings, LogType::Log, "EventScheduler.TryPreloadEvents: preload persisted event {0}", {id});
        if (auto state = _stateManager.LoadEvent(id)) _queue.Enqueue(std::move(*state));
        return false;
    }
    LogLine(_settings, LogType::Log, "EventScheduler.TryPreloadEvents: preload persisted events finished");
    _preloadFinished = true;
    return true;
}

void EventScheduler::Update() {
    if (!_preloadFinished && !TryPreloadEvents()) return;
    if (_settings.InternetReachabilityCallback &&
        _settings.InternetReachabilityCallback() == NetworkReachability::NotReachable) {
        return;
    }
    if (_settings.IsEnabled && !_settings.IsEnabled()) return;
    const core::DateTime readyTime = _stateManager.UtcNow();
    const std::int32_t count = _queue.GetUnusedCount(readyTime);
    if (count == 0) return;
    CustomAnalyticsRuntimeState& runtime = _stateManager.RuntimeState();
    const bool intervalPassed = readyTime > runtime.LastFlushTime + _settings.DefaultFlushInterval;
    if (!intervalPassed && count <= _settings.MaxBatchSize) return;
    platform::engine::Behaviour* context = _context.Get();
    if (context == nullptr) return;
    std::vector<AnalyticsEventState> batch = _queue.TryDequeue(readyTime, _settings.MaxBatchSize);
    runtime.LastFlushTime = readyTime;
    _logger.LogEvents(batch, *context,
                      [this, alive = std::weak_ptr<bool>(_alive)](const std::string& id, EventStatus status) {
                          if (auto live = alive.lock(); live && *live) OnEventSent(id, status);
                      });
}

void EventScheduler::OnEventSent(const std::string& id, EventStatus status) {
    const int code = static_cast<int>(status.State);
    LogLine(_settings, LogType::Log, "EventScheduler.OnEventSent: {0}, {1}", {id, ToString(status.State)});
    if (code < 1 || code > 5) {
        // Left in use: an answer the pipeline cannot read is not retried this run.
        LogLine(_settings, LogType::Error, "EventScheduler.OnEventSent: unknown status {0}", {std::to_string(code)});
        return;
    }
    std::optional<std::string>& lastError = _stateManager.PersistentState().LastUploadError;
    ReturnToQueueResult result;
    std::int32_t maximum;
    const char* format;
    switch (status.State) {
        case EventStatusState::Success:
            _queue.Discard(id);
            lastError = std::string();
            return;
        case EventStatusState::ValidationFailed:
            lastError = "invalid";
            maximum = _settings.ValidationRetryCount;
            format = "EventScheduler.OnEventSent: event {0} validation failed, discard it ({1}, {2} max retries)";
            break;
        case EventStatusState::ConnectionFailed:
            lastError = "connection";
            maximum = _settings.ConnectionErrorRetryCount;
            format =
                "EventScheduler.OnEventSent: event {0} server connection error happens, discard it ({1}, {2} max "
                "retries)";
            break;
        default:
            lastError = status.State == EventStatusState::ServerFailed
                            ? "server " + std::to_string(status.ResponseCode)
                            : std::string("unknown");
            maximum = _settings.ServerErrorRetryCount;
            format =
                "EventScheduler.OnEventSent: event {0} server / unknown error happens, discard it ({1}, {2} max "
                "retries)";
            break;
    }
    result = ReturnToQueueOrDiscard(id, maximum);
    if (result == ReturnToQueueResult::Return) return;
    const std::string message = FormatLine(format, {id, ToString(result), std::to_string(maximum)});
    LogLine(_settings, LogType::Error, message);
    if (status.State == EventStatusState::ValidationFailed) {
        LogException(_settings, Exceptions::EventValidationFailedException(message));
    } else if (status.State == EventStatusState::ConnectionFailed) {
        LogException(_settings, Exceptions::ConnectionErrorException(message));
    } else {
        LogException(_settings, Exceptions::ServerErrorException(message));
    }
}

EventScheduler::ReturnToQueueResult EventScheduler::ReturnToQueueOrDiscard(const std::string& id,
                                                                          std::int32_t maximum) {
    AnalyticsEventState* state = _queue.Lookup(id);
    if (state == nullptr) {
        LogLine(_settings, LogType::Error,
                "EventScheduler.ReturnToQueueOrDiscard: no event state found for event {0}, discard it", {id});
        _queue.Discard(id);
        return ReturnToQueueResult::NoStateFound;
    }
    state->RetryCount += 1;
    const std::int32_t count = state->RetryCount;
    LogLine(_settings, LogType::Log, "EventScheduler.ReturnToQueueOrDiscard: update retry count for event {0} to {1}",
            {id, std::to_string(count)});
    if (count < maximum) {
        state->LastRequestTime = _stateManager.UtcNow();
        _queue.AdvanceCurrentSessionRetryCount(id);
        _queue.ReturnToQueue(id);
        return ReturnToQueueResult::Return;
    }
    LogLine(_settings, LogType::Warning,
            "EventScheduler.ReturnToQueueOrDiscard: retry count for event {0} is {1} > maximum {2}, discard it",
            {id, std::to_string(count), std::to_string(maximum)});
    _queue.Discard(id);
    return ReturnToQueueResult::MaxRetryCountReached;
}

}  // namespace Orvex::Analytics::Custom
