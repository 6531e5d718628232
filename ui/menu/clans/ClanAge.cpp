/*
 * Turns the time since an event into localized text, trying the larger units first and falling
 * back to "just now".
 */
#include "ui/menu/clans/ClanAge.h"

#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"

#include <vector>

namespace ui {

std::string ClanAgeText(const core::ILocalizationSystem& texts, core::TimeSpan span) {
    using namespace core::timespan;
    if (span.count() > 0 && (Days(span) != 0 || Hours(span) != 0 || Minutes(span) != 0)) {
        return core::FormatHelper::FormatGenericCountDown(texts, span) + " " + texts._("ui.common.countdown.ago");
    }
    // A positive span here is under a minute: 42 seconds reads as 42 and "ago", while half a
    // second has no whole second and falls through.
    if (span.count() > 0 && Seconds(span) > 0) {
        const std::vector<std::string> seconds{std::to_string(Seconds(span))};
        return texts._("ui.common.countdown.seconds", seconds) + " " + texts._("ui.common.countdown.ago");
    }
    return texts._("ui.common.countdown.just_now");
}

}  // namespace ui
