#pragma once
// The field JSON form of the briefing's recommendation record, as the
// profile stores it.

#include "platform/json/Json.h"
#include "ui/windows/level/BriefingWindow.h"

namespace ui {
PLATFORM_JSON_RECORD_WITH_DEFAULT(BriefingWindow::BriefingRecommendedBooster, Level, BoosterType)
}  // namespace ui
