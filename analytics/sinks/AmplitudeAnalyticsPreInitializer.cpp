/*
 * Logs a first-start event through the process context's facade and remembers it in the
 * preferences. Construct supplies the store and Awake marks the object as awake; whichever comes
 * second triggers the report. The file also registers two sink components by name.
 */
#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"

#include "analytics/publisher/AnalyticsFacade.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "core/logging/LogSystem.h"
#include "platform/signals/SignalBus.h"
#include "app/context/GameContext.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/storage/PreferenceStore.h"

namespace analytics {

void AmplitudeAnalyticsPreInitializer::Construct(platform::storage::PreferenceStore& prefs) {
    _prefs = &prefs;
    if (_awake) Report();
}

void AmplitudeAnalyticsPreInitializer::Awake() {
    _awake = true;
    if (_prefs != nullptr) Report();
}

void AmplitudeAnalyticsPreInitializer::Report() {
    // A missing entry reads as 0, so a fresh installation passes this test.
    if (_prefs->GetInt(PrefsKey, 0) == 1) return;
    app::GameContext::Instance().Analytics().LogEvent(FirstInteractionPreloadEvent{});
    // Written after the event is logged: if logging throws, the mark stays unset and a later start
    // tries again.
    _prefs->SetInt(PrefsKey, 1);
    _prefs->Save();
}

void RegisterAnalyticsSinkComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<AmplitudeAnalyticsPreInitializer>(registry, "AmplitudeAnalyticsPreInitializer");
    platform::di::RegisterComponentOnce<AppsFlyerTrackerCallbacks>(registry, "AppsFlyerTrackerCallbacks");
}

}  // namespace analytics
