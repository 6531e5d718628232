/*
 * Turns raw inputs into values fit for user properties: seconds into a bounded integer, a language
 * into an optional code, and a social system into a yes or no. The functions are independent and
 * keep no state.
 */
#include "analytics/reports/UserPropertyValues.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "online/community/social/ISocialSystem.h"

#include <cmath>
#include <exception>
#include <limits>

namespace analytics {

std::int32_t TimeInfiniteLife(float seconds) {
    // Infinity must be caught here, since the clamp below would turn it into the largest integer.
    if (std::isnan(seconds) || seconds <= 0.0f || std::isinf(seconds)) return 0;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Converting a float beyond the integer's range is undefined, so the bound is tested before
    // the cast. The cast then drops the fraction: 90.7 gives 90.
    if (static_cast<double>(seconds) >= static_cast<double>(kMax)) return kMax;
    return static_cast<std::int32_t>(seconds);
}

std::optional<std::string> LanguageProperty(core::ELanguage language) {
    try {
        return std::string(core::EnumExtensions::ToPelcorString(language));
    } catch (const std::exception& error) {
        core::LogSystem::Warning("[Analytics] No language property: ", error.what());
        return std::nullopt;
    }
}

bool GooglePlayConnected(const online::ISocialSystem* system, bool attached) {
    if (system == nullptr) return false;
    return attached ? system->IsAttached() : system->IsLogged();
}

}  // namespace analytics
