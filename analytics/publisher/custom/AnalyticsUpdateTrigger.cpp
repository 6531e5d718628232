/*
 * Passes the engine's frame update on to the entry point while one is set.
 */
#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"

#include "analytics/publisher/custom/CustomAnalytics.h"

namespace Orvex::Analytics::Custom {

void AnalyticsUpdateTrigger::Update() {
    if (_entryPoint != nullptr) _entryPoint->Update();
}

}  // namespace Orvex::Analytics::Custom
