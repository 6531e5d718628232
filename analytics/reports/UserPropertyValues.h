#pragma once
// The values of the user properties that come from outside numbers and
// tables, made so that no input stops a refresh:
// - TimeInfiniteLife: the whole seconds of infinite lives left, 0 for
//   positive infinity, a negative time or a time that is not a number, and
//   at most the largest 32-bit integer.
// - LanguageProperty: the current language's code, nothing (logged) for a
//   language without one, so "language" stays unset and the refresh goes on.
// - GooglePlayConnected: false when no games-service system is injected.

#include "core/enums/ELanguage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace online {
class ISocialSystem;
}

namespace analytics {

std::int32_t TimeInfiniteLife(float seconds);
std::optional<std::string> LanguageProperty(core::ELanguage language);
// `attached` picks the test: attached to the backend profile (the full
// refresh) or logged in (a log-in change).
bool GooglePlayConnected(const online::ISocialSystem* system, bool attached);

}  // namespace analytics
