/*
 * Tracks when the user's external ids change and when the server hands out a new user id. Both
 * paths edit the persistent state, raise the run's UserIdRevision by one and save.
 * RemoteEventLogger reads the dirty flag and the revision for each event it sends, and calls
 * AssignNewUserId with the server's answer.
 */
#include "analytics/publisher/custom/UserIdTracker.h"

#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/PipelineLog.h"

namespace Orvex::Analytics::Custom {

using platform::log::LogType;

UserIdTracker::UserIdTracker(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                             UserIdChangedCallback onUserIdChanged)
    : _externalUserIdProperties{"advertising_id", "facebook_id",    "apple_id",
                                "braincloud_id",  "google_play_id", "crashlytics_id"},
      _settings(settings),
      _stateManager(stateManager),
      _onUserIdChangedCallback(std::move(onUserIdChanged)) {}

void UserIdTracker::TryMarkUserIdAsDirty(const std::string& propertyName, const std::string& propertyValue) {
    try {
        if (!_externalUserIdProperties.contains(propertyName)) return;
        CustomAnalyticsPersistentState& state = _stateManager.PersistentState();
        auto it = state.PermanentUserProperties.find(propertyName);
        // A repeated value stops here, so setting "facebook_id" to "x" twice raises the revision
        // once. A property not stored yet counts as changed, even when its value is empty.
        if (it != state.PermanentUserProperties.end() && it->second == propertyValue) return;
        state.PermanentUserProperties[propertyName] = propertyValue;
        CustomAnalyticsRuntimeState& runtime = _stateManager.RuntimeState();
        runtime.UserIdRevision += 1;
        LogLine(_settings, LogType::Log,
                "UserIdTracker.TryMarkUserIdAsDirtyUnsafe: value for property '{0}' was changed, mark current UserId "
                "as dirty, update revision to {1}",
                {propertyName, std::to_string(runtime.UserIdRevision)});
        state.IsUserIdDirty = true;
        // Saved after both edits, so the new value and the dirty flag reach the store together.
        _stateManager.SavePersistentState();
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
}

void UserIdTracker::AssignNewUserId(const std::string& userId) {
    CustomAnalyticsRuntimeState& runtime = _stateManager.RuntimeState();
    // The line is written before the increment below, hence the + 1.
    LogLine(_settings, LogType::Log,
            "UserIdTracker.AssignNewUserId: update UserID to '{0}', reset dirty marker, update revision to {1}",
            {userId, std::to_string(runtime.UserIdRevision + 1)});
    CustomAnalyticsPersistentState& state = _stateManager.PersistentState();
    state.UserId = userId;
    state.IsUserIdDirty = false;
    runtime.UserIdRevision += 1;
    _stateManager.SavePersistentState();
    // Runs last, so the callback finds the new id, the cleared flag and the raised revision
    // already in place.
    if (_onUserIdChangedCallback) _onUserIdChangedCallback(userId);
}

}  // namespace Orvex::Analytics::Custom
