#pragma once
// The text forms of the pipeline's files and wire: identifiers, times, the
// state file and the event files. Reading accepts any member order, ignores
// unknown members and keeps the new record's value for a missing one; a
// member of the wrong type throws std::runtime_error naming it.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/publisher/custom/AnalyticsEventState.h"
#include "analytics/publisher/custom/CustomAnalyticsPersistentState.h"

namespace Orvex::Analytics::Custom::Json {

// "2026-05-01T10:00:00.25Z" (utc) or "...+00:00"; the fraction without
// trailing zeros, none when zero.
std::string FormatTime(core::DateTime time, bool zoneDesignator);
// ISO 8601 with Z or an offset, a fraction of any length (kept to the
// millisecond); no value when the text is no such time.
std::optional<core::DateTime> ParseTime(std::string_view text);

// The 36-character lower-case form of an identifier given as 32 hex digits,
// with or without hyphens, optionally in braces or parentheses; no value
// otherwise.
std::optional<std::string> ParseGuid(std::string_view text);
bool IsGuid(std::string_view text);
inline const std::string EmptyGuid = "00000000-0000-0000-0000-000000000000";

std::string WriteState(const CustomAnalyticsPersistentState& state);
// No value when the text is JSON null (no record).
std::optional<CustomAnalyticsPersistentState> ReadState(std::string_view text, core::DateTime now);

std::string WriteEvent(const AnalyticsEventState& event);
std::optional<AnalyticsEventState> ReadEvent(std::string_view text);

}  // namespace Orvex::Analytics::Custom::Json
