#pragma once
// The text of an age in the clan screens (a chat entry's, a member's last
// activity): the countdown units and "ago" from a minute on, the seconds and
// "ago" below it, "just now" for no time or a moment in the future.

#include "core/time/TimeSpan.h"

#include <string>

namespace core {
class ILocalizationSystem;
}

namespace ui {

std::string ClanAgeText(const core::ILocalizationSystem& texts, core::TimeSpan span);

}  // namespace ui
