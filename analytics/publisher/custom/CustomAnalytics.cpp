/*
 * Ties the publisher's event pipeline together and is the entry point for logging. Construction
 * loads the stored state, picks a logger and, given a context object, adds the component that
 * drives delivery each frame. A logged event passes the enabled check, the name check and the
 * white list, gets a copy of the user properties and goes to the queue; sending is left to the
 * scheduler. Revenue, session and version calls build their parameters and take the same path
 * through LogEvent. The session and version calls also change the persistent record and save it
 * right after.
 */
#include "analytics/publisher/custom/CustomAnalytics.h"

#include <stdexcept>

#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/EventScheduler.h"
#include "analytics/publisher/custom/IEventLogger.h"
#include "analytics/publisher/custom/PipelineDevice.h"
#include "analytics/publisher/custom/PipelineJson.h"
#include "analytics/publisher/custom/PipelineLog.h"
#include "analytics/publisher/custom/RemoteEventLogger.h"
#include "analytics/publisher/custom/UserIdTracker.h"
#include "analytics/publisher/custom/UserProperties.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/os/Guid.h"
#include "platform/routines/Routines.h"

namespace Orvex::Analytics::Custom {

using platform::engine::Application;
using platform::log::LogType;

namespace {

// The identifier's 36-character form; empty for none, the empty identifier
// or text that is no identifier.
std::string IdentifierOrEmpty(std::string_view text) {
    if (text.empty()) return std::string();
    auto guid = Json::ParseGuid(text);
    if (!guid || *guid == Json::EmptyGuid) return std::string();
    return *guid;
}

}  // namespace

CustomAnalytics::CustomAnalytics(CustomAnalyticsSettings settings, UserIdChangedCallback onUserIdChanged)
    : CustomAnalytics(std::move(settings), std::move(onUserIdChanged), Options{}) {}

CustomAnalytics::CustomAnalytics(CustomAnalyticsSettings settings, UserIdChangedCallback onUserIdChanged,
                                 Options options)
    : _settings(std::move(settings)) {
    // Checked first, so a missing callback fails before any file is read or any component is
    // added.
    if (!onUserIdChanged) throw std::invalid_argument("CustomAnalytics needs a user-id callback");
    const std::filesystem::path folder =
        options.DataFolder.empty() ? Application::persistentDataPath() : options.DataFolder;
    // The order matters: the queue, the tracker, the logger and the scheduler are each given the
    // state manager, and the scheduler also needs the queue and the logger. They get the member
    // _settings, not the parameter, which has been moved from.
    _stateManager = std::make_unique<AnalyticsStateManager>(_settings, folder, std::move(options.Clock));
    _queue = std::make_unique<EventQueue>(_settings, *_stateManager);
    _userIdTracker = std::make_unique<UserIdTracker>(_settings, *_stateManager, onUserIdChanged);

    const int serverUsage = options.ServerUsage ? options.ServerUsage() : 0;
    // The empty logger is chosen only in the editor with a server usage of 0 or less. The editor
    // with 1 gets the remote logger, and so does a device build with 0.
    _usesEmptyLogger = Application::isEditor() && serverUsage <= 0;
    if (_usesEmptyLogger) {
        _logger = std::make_unique<EmptyEventLogger>();
    } else {
        _logger = std::make_unique<RemoteEventLogger>(_settings, *_userIdTracker, *_stateManager);
    }
    // Without a context object there is no trigger, scheduler or address resolver. LogEvent still
    // fills the queue, and Update finds nothing to do.
    if (_settings.Context != nullptr) {
        AnalyticsUpdateTrigger& trigger = _settings.Context->AddComponent<AnalyticsUpdateTrigger>();
        trigger.Init(this);
        _trigger = &trigger;
        _eventScheduler = std::make_unique<EventScheduler>(_settings, trigger, *_stateManager, *_queue, *_logger);
        if (_settings.UseObsoleteIpResolver) {
            std::string url = options.IpEchoUrl.empty() ? _settings.Endpoint + "/ip" : options.IpEchoUrl;
            _ipResolver = std::make_unique<IpResolver>(
                _settings, trigger, [this](const std::string& address) { OnIpDetected(address); }, std::move(url),
                std::move(options.IpEnvironment));
        }
    } else {
        LogLine(_settings, LogType::Error, "CustomAnalytics: no context object, events are kept but not sent");
    }
    // Hands over the user id restored from disk. The callback runs inside the constructor, so it
    // must not reach for this object through a pointer its owner has yet to set.
    if (const auto& userId = _stateManager->PersistentState().UserId) onUserIdChanged(*userId);
}

// The trigger belongs to the context object and can outlive this one, so it must forget the
// pointer or its next Update would use a destroyed object. Its routines are stopped in the body,
// while the members they may work with still exist; members are destroyed only after the body
// ends.
CustomAnalytics::~CustomAnalytics() {
    if (AnalyticsUpdateTrigger* trigger = _trigger.Get()) {
        trigger->Init(nullptr);
        platform::routines::StopAllRoutines(*trigger);
    }
}

// An unset IsEnabled function counts as enabled. It is asked on each call, so the answer may
// change during the run.
bool CustomAnalytics::Enabled() const { return !_settings.IsEnabled || _settings.IsEnabled(); }

std::optional<std::string> CustomAnalytics::UserId() const { return _stateManager->PersistentState().UserId; }

// Counts down to the last flush plus the interval and stops at zero. With an interval of 30 s, 12
// s after a flush gives 18 s, and 40 s after it gives zero, not a negative span.
core::TimeSpan CustomAnalytics::TimeToFlush() const {
    const auto next = _stateManager->RuntimeState().LastFlushTime + _settings.DefaultFlushInterval;
    const core::DateTime now = _stateManager->UtcNow();
    if (next <= now) return core::TimeSpan::zero();
    return std::chrono::duration_cast<core::TimeSpan>(next - now);
}

// Lists the cache folder on each call, so it costs disk access and counts event files only.
std::int32_t CustomAnalytics::QueueSize() {
    return static_cast<std::int32_t>(_stateManager->GetPersistedEvents().size());
}

void CustomAnalytics::Update() {
    if (_eventScheduler) _eventScheduler->Update();
    if (_ipResolver) _ipResolver->Update();
}

void CustomAnalytics::SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value) {
    if (!Enabled()) return;
    if (name.empty()) {
        LogLine(_settings, LogType::Error, "CustomAnalytics.SetUserProperty: trying to set property with empty name");
        return;
    }
    try {
        const std::string text = _stringSerializer.Serialize(value);
        // The tracker is told before the property is stored, so if it throws, the property keeps
        // its old value.
        _userIdTracker->TryMarkUserIdAsDirty(std::string(name), text);
        _stateManager->RuntimeState().UserProperties[std::string(name)] = text;
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
}

void CustomAnalytics::CompleteUserProperties() {
    PropertyMap& properties = _stateManager->RuntimeState().UserProperties;
    const CustomAnalyticsPersistentState& state = _stateManager->PersistentState();
    // Computes a value only when its key is absent. A property set through SetUserProperty
    // therefore wins over the built-in one, and each built-in value is worked out once per run and
    // then reused.
    auto addMissing = [&properties](const char* key, auto&& compute) {
        if (!properties.contains(key)) properties.emplace(key, compute());
    };
    const PipelineDevice* device = nullptr;
    // Fetches the device description at the first property that needs it, so a call that finds
    // them all present does not ask for it.
    auto dev = [&device]() -> const PipelineDevice& {
        if (device == nullptr) device = &PipelineDevice::Current();
        return *device;
    };
    namespace P = UserProperties;
    addMissing(P::DevicePlatform, [&] { return dev().DevicePlatform; });
    addMissing(P::Store, [&] { return _settings.Store; });
    addMissing(P::LibraryVersion, [] { return std::string("2.4.0"); });
    addMissing(P::DeviceType, [&] { return dev().DeviceType; });
    addMissing(P::DeviceId, [] { return Application::deviceUniqueIdentifier(); });
    addMissing(P::DeviceModel, [&] { return dev().DeviceModel; });
    addMissing(P::Ram, [&] { return dev().RamMegabytes; });
    addMissing(P::Cpu, [&] { return dev().Cpu; });
    addMissing(P::Vram, [&] { return dev().VramMegabytes; });
    addMissing(P::Gpu, [&] { return dev().Gpu; });
    addMissing(P::OsFamily, [&] { return dev().OsFamily; });
    addMissing(P::OsName, [&] { return dev().OsName; });
    addMissing(P::Version, [&] { return _settings.AppVersion; });
    // On a fresh start the record has no StartVersion until TryLogUpdateVersion runs. Falling back
    // to the current version gives the same value that method will store.
    addMissing(P::StartVersion, [&] { return state.StartVersion.value_or(_settings.AppVersion); });
    addMissing(P::Language, [] { return Application::systemLanguage(); });
    addMissing(P::FirstSeen, [&] { return StringSerializer::FormatGeneralTime(state.FirstSeen); });
    // Unlike the values above, these change during a run and are overwritten for each event, even
    // if a caller has set the same keys.
    properties[P::SessionIndex] = std::to_string(state.LastSessionIndex);
    properties[P::CustomAnalyticsQueueSize] = std::to_string(_queue->TotalSize());
    if (state.LastUploadError && !state.LastUploadError->empty()) {
        properties[P::CustomAnalyticsLastUploadError] = *state.LastUploadError;
    }
}

void CustomAnalytics::LogEvent(std::string_view eventName, const analytics::ParameterMap* eventProperties,
                               std::string_view customSessionId, std::string_view customCorrelationId) {
    if (!Enabled()) return;
    if (eventName.empty()) {
        LogLine(_settings, LogType::Error, "CustomAnalytics.LogEvent: trying to log event with empty name");
        return;
    }
    const std::string name(eventName);
    // The list applies to the pipeline's own events too: "start_session", "end_session",
    // "update_version" and the revenue events are dropped unless they are listed or all events are
    // allowed.
    if (!_settings.WhiteListAllEvents && !_settings.WhiteListedEvents.contains(name)) {
        LogLine(_settings, LogType::Log, "CustomAnalytics.LogEvent: event '{0}' is skipped", {name});
        return;
    }
    try {
        CompleteUserProperties();
        // A copy, so that later property changes do not reach an event already queued.
        PropertyMap userProperties = _stateManager->RuntimeState().UserProperties;
        PropertyMap properties;
        if (eventProperties != nullptr) {
            for (const auto& [key, value] : *eventProperties) properties[key] = _stringSerializer.Serialize(value);
        }
        if (const std::string correlation = IdentifierOrEmpty(customCorrelationId); !correlation.empty()) {
            // Written after the caller's parameters, so it replaces a parameter with the same key.
            // Text that is no identifier adds nothing.
            properties["custom_correlation_id"] = correlation;
        }
        std::string session = IdentifierOrEmpty(customSessionId);
        if (session.empty()) session = _stateManager->RuntimeState().SessionId;
        _queue->Enqueue(name, std::move(session), _stateManager->PersistentState().UserId, std::move(userProperties),
                        std::move(properties));
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
}

void CustomAnalytics::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                 std::string_view receipt, std::string_view signature, std::string_view revenueType,
                                 const analytics::ParameterMap* eventProperties, bool verified) {
    if (!Enabled()) return;
    try {
        analytics::ParameterMap properties;
        // Works on a copy because the caller's map is const and the fixed fields are added to it.
        // The event then goes through LogEvent without a session id and so belongs to the current
        // session.
        if (eventProperties != nullptr) properties = *eventProperties;
        properties.Set("productId", std::string(productId));
        properties.Set("quantity", quantity);
        properties.Set("price", price);
        properties.Set("receipt", std::string(receipt));
        properties.Set("signature", std::string(signature));
        properties.Set("revenueType", std::string(revenueType));
        properties.Set("isVerified", verified);
        LogEvent(verified ? RevenueSuccessEvent : RevenueFailedEvent, &properties);
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
}

void CustomAnalytics::StartNewSession(core::DateTime time, std::string_view correlationId) {
    CustomAnalyticsRuntimeState& runtime = _stateManager->RuntimeState();
    CustomAnalyticsPersistentState& state = _stateManager->PersistentState();
    // Equal ids mean that this run's session was started and has not been ended, so another start
    // needs a new identifier. On the first start of a run the one made by the state manager is
    // used.
    if (state.LastSessionId == runtime.SessionId) {
        LogLine(_settings, LogType::Log,
                "CustomAnalytics.StartNewSession: start session: session '{0}' is already started, create new session",
                {runtime.SessionId});
        runtime.SessionId = platform::os::NewGuid();
    }
    LogLine(_settings, LogType::Log, "CustomAnalytics.StartNewSession: start session '{0}'", {runtime.SessionId});
    analytics::ParameterMap properties;
    properties.Append("session_time", time);
    properties.Append("session_id", runtime.SessionId);
    properties.Append("session_index", state.LastSessionIndex);
    LogEvent("start_session", &properties, runtime.SessionId, correlationId);
    // Stored and saved at once, so that if the process dies, the next run's EndPreviousSession
    // still knows which session to end. This happens even when LogEvent dropped the event.
    state.LastSessionId = runtime.SessionId;
    _stateManager->SavePersistentState();
}

void CustomAnalytics::EndPreviousSession(core::DateTime time, std::string_view correlationId) {
    CustomAnalyticsPersistentState& state = _stateManager->PersistentState();
    if (state.LastSessionId.empty()) {
        LogLine(_settings, LogType::Warning, "CustomAnalytics.EndPreviousSession: no previous session found");
        return;
    }
    LogLine(_settings, LogType::Log, "CustomAnalytics.EndPreviousSession: end session '{0}'", {state.LastSessionId});
    analytics::ParameterMap properties;
    properties.Append("session_time", time);
    properties.Append("session_id", state.LastSessionId);
    properties.Append("session_index", state.LastSessionIndex);
    // The id is passed explicitly because the session being ended may come from an earlier run,
    // while LogEvent would otherwise use the current one.
    LogEvent("end_session", &properties, state.LastSessionId, correlationId);
    state.LastSessionId.clear();
    // Raised after the event is logged, so the start and end of a session carry the same index:
    // with 4 stored, both report 4 and the next session gets 5. The cleared id makes a second call
    // stop at the check above.
    state.LastSessionIndex += 1;
    _stateManager->SavePersistentState();
}

// Compares the running version with the last one recorded. With nothing recorded and "1.2.0"
// running, no event is logged and both versions become "1.2.0". A later run on "1.3.0" logs
// "update_version" from "1.2.0" to "1.3.0" and moves only LastTrackedVersion. The test is for
// difference, not order, so going back to a lower version is logged as well.
void CustomAnalytics::TryLogUpdateVersion() {
    CustomAnalyticsPersistentState& state = _stateManager->PersistentState();
    const std::string& version = _settings.AppVersion;
    if (state.LastTrackedVersion && *state.LastTrackedVersion == version) {
        LogLine(_settings, LogType::Log, "CustomAnalytics.TryLogUpdateVersion: version is up to date with '{0}'",
                {version});
        return;
    }
    if (!state.LastTrackedVersion || state.LastTrackedVersion->empty()) {
        LogLine(_settings, LogType::Log, "CustomAnalytics.TryLogUpdateVersion: fresh start on '{0}' detected",
                {version});
    } else {
        const std::string previous = *state.LastTrackedVersion;
        LogLine(_settings, LogType::Log, "CustomAnalytics.TryLogUpdateVersion: update from '{0}' to '{1}' detected",
                {previous, version});
        analytics::ParameterMap properties;
        properties.Append("current_version", version);
        properties.Append("previous_version", previous);
        LogEvent("update_version", &properties);
    }
    if (!state.StartVersion || state.StartVersion->empty()) state.StartVersion = version;
    state.LastTrackedVersion = version;
    _stateManager->SavePersistentState();
}

// Going through SetUserProperty applies the enabled check. The address shows up in events logged
// from then on, not in those already queued.
void CustomAnalytics::OnIpDetected(std::string_view address) {
    SetUserProperty(UserProperties::Ip, std::optional<analytics::AnalyticsValue>(std::string(address)));
}

}  // namespace Orvex::Analytics::Custom
