/*
 * Counts whole UTC dates since a stored first-start date and reports the returns that have fallen
 * due. The first call with a storage only writes that date; later calls parse it, compare it with
 * the current time and send the reports still open. Flags in the same storage make each report a
 * one-time event, and the storage is saved once at the end if anything was sent.
 */
#include "analytics/reports/AnalyticsRetentionHandler.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/reports/UtcClock.h"
#include "platform/log/Debug.h"
#include "save/ISaveManager.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace analytics {

namespace {

constexpr const char* kRetentionDateKey = "retention_handler_date";

std::string ShortDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
    return text;
}

// "MM/dd/yyyy" exactly: two, two and four digits.
std::optional<std::chrono::sys_days> ParseShortDate(const std::string& text) {
    // The length test comes first, so the fixed indexes below stay in range.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    const unsigned month = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    const unsigned day = static_cast<unsigned>((text[3] - '0') * 10 + (text[4] - '0'));
    // Four digits are proven by now, so stoi cannot throw.
    const int year = std::stoi(text.substr(6));
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // Rejects digits that form no calendar date, such as 02/30/2024 or month 13.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

}  // namespace

AnalyticsRetentionHandler::AnalyticsRetentionHandler(IGameAnalyticsGroup& analyticsSystems,
                                                     save::ISaveManager& saveManager, IUtcClock* clock)
    : _analyticsSystems(analyticsSystems), _saveManager(saveManager), _clock(clock) {}

void AnalyticsRetentionHandler::TrackRetention() {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) return;
    const core::DateTime now = _clock != nullptr ? _clock->UtcNow() : DeviceUtcClock().UtcNow();
    if (!storage->Has(kRetentionDateKey)) {
        storage->Set<std::string>(kRetentionDateKey, ShortDate(std::chrono::floor<std::chrono::days>(now)));
        return;
    }
    const std::string stored = storage->Get<std::string>(kRetentionDateKey, std::string());
    const auto first = ParseShortDate(stored);
    if (!first) {
        platform::log::Debug::LogError("The first-start date \"" + stored + "\" does not read as MM/dd/yyyy: no retention report",
                                       "AnalyticsRetentionHandler");
        return;
    }
    // Counted from midnight of the first date, so date changes matter, not 24-hour spans: a first
    // start at 23:50 and a return at 00:10 give 24 h 10 min, hence 1.
    const auto days = std::chrono::duration_cast<std::chrono::days>(now - core::DateTime(*first)).count();
    bool reported = false;
    // Needs exactly 1: a player who skips the second date never gets this report.
    if (days == 1 && !storage->GetRollingRetentionEvent(1)) {
        storage->SetRollingRetentionEvent(1);
        _analyticsSystems.UserReturnedRolling(1);
        reported = true;
    }
    for (int day : RetentionDays) {
        // Relies on RetentionDays being ascending. A first return on day 8 sends 1, 3 and 7 in one
        // call; a negative count, from a clock set back, stops at once.
        if (day > days) break;
        if (storage->GetRetentionEvent(day)) continue;
        storage->SetRetentionEvent(day);
        _analyticsSystems.UserReturned(day);
        reported = true;
    }
    if (reported) _saveManager.Save(false);
}

}  // namespace analytics
