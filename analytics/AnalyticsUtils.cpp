/*
 * Reduces the current culture's name to a bare language code using ICU's locale parser.
 */
#include "analytics/AnalyticsUtils.h"

#include <unicode/locid.h>

#include "core/culture/Culture.h"

namespace analytics {

std::string AnalyticsUtils::GetCurrentLocaleCode() {
    const icu::Locale locale(core::Culture::Current().c_str());
    const std::string language = locale.getLanguage();
    // ICU's root locale has an empty language.
    return language.empty() ? "iv" : language;
}

}  // namespace analytics
