#pragma once
// How test identifiers are normalised: every upper-case letter after the
// first character gets a "_" before it, and the whole text is lower-cased
// ("RateWindowV5" -> "rate_window_v5", "ExtraTime1_19" -> "extra_time1_19");
// an already normalised text stays as it is. Two identifiers are the same
// test when their normalised forms are equal, so "MoreAds" matches
// "more_ads" but not "moreads" or "More_Ads" ("more__ads").
// SameTestId compares without building either form (no allocation), since
// every running-test query goes through it.

#include <string>
#include <string_view>

namespace online {

std::string ToUnderscore(std::string_view id);
bool SameTestId(std::string_view a, std::string_view b) noexcept;

}  // namespace online
