/*
 * Sends batches of analytics events to the server and turns the answer into one status per
 * reported event. LogEvents builds the request, serializes it and starts LogEventRoutine, which
 * posts it and waits for an answer or the deadline. The outcome goes to HandleRequestResult, which
 * passes an HTTP answer on to HandleLogResponse and fails the whole batch otherwise. The Batch
 * record is shared between LogEvents and the routine, and the routine keeps it alive until the
 * handler has run.
 */
#include "analytics/publisher/custom/RemoteEventLogger.h"

#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/EventBatchDto.h"
#include "analytics/publisher/custom/PipelineJson.h"
#include "analytics/publisher/custom/PipelineLog.h"
#include "analytics/publisher/custom/UserIdTracker.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/routines/Routines.h"

namespace Orvex::Analytics::Custom {
namespace {

using platform::log::LogType;
using platform::net::HttpOutcome;

// Shared by the routine and the response callback, so an answer that arrives after the routine has
// ended still writes to live memory.
struct Pending {
    std::optional<platform::net::HttpResponse> Response;
};

}  // namespace

struct RemoteEventLogger::Batch {
    std::string Url;
    std::string Body;
    // The body with the key hidden; log lines take this text and never Body.
    std::string Shown;
    std::vector<std::string> Ids;
    EventHandler Handler;
};

namespace {

// The texts come in by value because a coroutine keeps its parameters in its frame, while
// references could dangle across the wait. batchHolder is type-erased because Batch is private to
// the logger.
platform::routines::Routine LogEventRoutine(std::weak_ptr<bool> alive,
                                            const CustomAnalyticsSettings* settings, platform::net::HttpClient* client,
                                            std::shared_ptr<void> batchHolder,
                                            std::function<void(int, long, const std::string&)> handle,
                                            std::string url, std::string body, std::string shown) {
    LogLine(*settings, LogType::Log, "EventLogger.LogEventRoutine: started, url = {0}, data = {1}", {url, shown});
    auto pending = std::make_shared<Pending>();
    platform::net::HttpTransfer transfer;
    try {
        platform::net::HttpRequest request = platform::net::HttpRequest::Post(url, std::move(body), "application/json");
        request.SetTimeoutSeconds(RemoteEventLogger::RequestTimeout);
        transfer = client->Send(std::move(request),
                                [pending](const platform::net::HttpResponse& response) { pending->Response = response; });
    } catch (const std::exception& error) {
        LogException(*settings, error);
        co_return;
    }
    // Unscaled time runs on while the game is paused or slowed, so the limit holds there too. A
    // request sent at 100.0 s is given up at 160.0 s.
    const double deadline = platform::engine::Time::unscaledTimeAsDouble() + RemoteEventLogger::RequestTimeout;
    // The raw pointer is good for the whole wait because pending stays in the coroutine's frame.
    Pending* state = pending.get();
    co_await platform::routines::WaitUntil(
        [state, deadline] { return state->Response.has_value() || platform::engine::Time::unscaledTimeAsDouble() >= deadline; });
    // The weak pointer expires when the logger is destroyed. This test must come before handle and
    // the log lines below it, since handle calls into the logger.
    if (alive.expired()) co_return;
    try {
        if (state->Response) {
            // The outcome travels as an int and HandleRequestResult casts it back to HttpOutcome.
            handle(static_cast<int>(state->Response->Outcome()), state->Response->StatusCode(), state->Response->Body());
        } else {
            // A silent server: the batch is given up as a connection failure.
            transfer.Abort();
            handle(static_cast<int>(HttpOutcome::ConnectionFailure), 0, std::string());
        }
    } catch (const std::exception& error) {
        LogException(*settings, error);
    }
    LogLine(*settings, LogType::Log, "EventLogger.LogEventRoutine: finished, url = {0}, data = {1}", {url, shown});
    batchHolder.reset();  // the batch the handler reads lives until here
}

}  // namespace

RemoteEventLogger::RemoteEventLogger(const CustomAnalyticsSettings& settings, UserIdTracker& tracker,
                                     AnalyticsStateManager& stateManager)
    : _settings(settings), _tracker(tracker), _stateManager(stateManager) {}

RemoteEventLogger::~RemoteEventLogger() { *_alive = false; }

// Exceptions from the handler are caught per event, so a failure on one id does not keep the
// remaining ids of the batch from being reported.
void RemoteEventLogger::Report(const CustomAnalyticsSettings& settings, const EventHandler& handler,
                               const std::string& id, EventStatus status) {
    try {
        if (handler) handler(id, status);
    } catch (const std::exception& error) {
        LogException(settings, error);
    }
}

void RemoteEventLogger::LogEvents(const std::vector<AnalyticsEventState>& events,
                                  platform::engine::Behaviour& context, EventHandler handler) {
    auto batch = std::make_shared<Batch>();
    batch->Handler = std::move(handler);
    DTO::RawEventBatchRequest request;
    request.AppId = _settings.AppId;
    request.ApiKey = _settings.ApiKey;
    // Read once, so the events of a batch share one upload time.
    const core::DateTime uploadTime = _stateManager.UtcNow();
    for (const AnalyticsEventState& event : events) {
        DTO::RawEventRequest item;
        item.Id = event.Id;
        item.EventName = event.EventName;
        item.SessionId = event.SessionId;
        item.UserId = event.UserId;
        // The dirty flag and the revision describe the moment of sending, not the moment the event
        // was recorded; the user id beside them is the event's own.
        item.IsUserIdDirty = _stateManager.PersistentState().IsUserIdDirty;
        item.UserIdRevision = _stateManager.RuntimeState().UserIdRevision;
        item.ClientEventTime = event.EventTime;
        // An event may carry a later time than now, for example after the clock was set back.
        // Recorded at 10:05 and uploaded at 10:00, it is sent with 10:00, while the caller's event
        // keeps its time.
        if (event.EventTime > uploadTime) {
            LogLine(_settings, LogType::Warning,
                    "RemoteEventLogger.CreateEvents: found event {0} with EventTime {1} > UploadTime {2}, use "
                    "UploadTime as EventTime",
                    {event.Id, Json::FormatTime(event.EventTime, false), Json::FormatTime(uploadTime, false)});
            item.ClientEventTime = uploadTime;
        }
        item.ClientUploadTime = uploadTime;
        item.EventProperties = event.EventProperties;
        item.UserProperties = event.UserProperties;
        request.Events.push_back(std::move(item));
        batch->Ids.push_back(event.Id);
    }
    batch->Url = _settings.Endpoint + BatchPath;
    try {
        batch->Body = DTO::Serialize(request);
        batch->Shown = DTO::Serialize(request, /*hideApiKey=*/true);
    } catch (const std::exception& error) {
        // No request and no outcome: the events stay in use this run.
        LogException(_settings, error);
        return;
    }
    // Created with the first batch because the dispatcher is reached through the context's host;
    // later batches reuse the client whatever context they bring.
    if (_client == nullptr) {
        _client = std::make_unique<platform::net::HttpClient>(context.gameObject().host().Dispatcher());
    }
    // The lambda may hold a plain pointer because the routine receives the shared batch as
    // batchHolder and releases it after the handler has run.
    const Batch* raw = batch.get();
    auto handle = [this, raw](int outcome, long status, const std::string& body) {
        HandleRequestResult(*raw, outcome, status, body);
    };
    platform::routines::StartRoutine(context, LogEventRoutine(_alive, &_settings, _client.get(), batch,
                                                              std::move(handle), batch->Url, batch->Body,
                                                              batch->Shown));
}

void RemoteEventLogger::HandleRequestResult(const Batch& batch, int outcome, long statusCode,
                                            const std::string& body) {
    const auto result = static_cast<HttpOutcome>(outcome);
    const std::string resultText = platform::net::ToString(result);
    // An HTTP error is still an answer whose body may hold results per event, so it is parsed like
    // a success.
    if (result == HttpOutcome::Success || result == HttpOutcome::HttpError) {
        LogLine(_settings, result == HttpOutcome::HttpError ? LogType::Error : LogType::Log,
                "EventLogger.HandleRequestResult: result = {0}, responseCode = {1}, text = {2}",
                {resultText, std::to_string(statusCode), body});
        HandleLogResponse(body, statusCode, batch.Ids, batch.Handler);
        return;
    }
    LogLine(_settings, LogType::Error, "EventLogger.HandleRequestResult: result = {0}", {resultText});
    const EventStatusState state =
        result == HttpOutcome::ConnectionFailure ? EventStatusState::ConnectionFailed : EventStatusState::UnknownFailed;
    // Without an HTTP answer there is no status code, and -1 stands in its place.
    for (const std::string& id : batch.Ids) Report(_settings, batch.Handler, id, EventStatus{state, -1});
}

void RemoteEventLogger::HandleLogResponse(const std::string& body, long statusCode,
                                          const std::vector<std::string>& ids, const EventHandler& handler) {
    std::optional<DTO::RawEventBatchResponse> response;
    try {
        response = DTO::ParseResponse(body);
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
    // A body that cannot be parsed fails the whole batch as ServerFailed, with the HTTP status
    // kept for the handler.
    if (!response) {
        for (const std::string& id : ids) {
            Report(_settings, handler, id, EventStatus{EventStatusState::ServerFailed, statusCode});
        }
        return;
    }
    const std::string& sessionId = _stateManager.RuntimeState().SessionId;
    // A new user id is taken before the results are reported, and just for the session now
    // running; entries for other sessions are ignored.
    if (response->UserIds) {
        if (auto it = response->UserIds->find(sessionId); it != response->UserIds->end()) {
            LogLine(_settings, LogType::Log, "EventLogger.HandleLogResponse: found UserID = {0} for SessionID = {1}",
                    {it->second, sessionId});
            _tracker.AssignNewUserId(it->second);
        }
    }
    if (!response->Results) {
        LogLine(_settings, LogType::Error, "EventLogger.HandleLogResponse: unexpected null results in response: {0}",
                {body});
        return;
    }
    for (const auto& [key, result] : *response->Results) {
        // ParseGuid brings the key to the lower-case hyphenated form, so a key in upper case or
        // braces reaches the handler in the pipeline's own spelling. An unreadable key is skipped
        // and the rest still count.
        auto id = Json::ParseGuid(key);
        if (!id) {
            LogLine(_settings, LogType::Log, "EventLogger.HandleLogResponse: failed to parse GUID from '{0}'", {key});
            continue;
        }
        Report(_settings, handler, *id, EventStatus{DTO::DetectEventStatus(result), statusCode});
    }
}

}  // namespace Orvex::Analytics::Custom
