#pragma once
// The fan-out of the analytics operations: what every reporting component
// holds. It adds no operation; it marks the object that hands each call to
// all the sinks (GameAnalyticsGroup), so that asking for the group never
// yields a single sink.

#include "analytics/core/IGameAnalytics.h"

namespace analytics {

class IGameAnalyticsGroup : public IGameAnalytics {};

}  // namespace analytics
