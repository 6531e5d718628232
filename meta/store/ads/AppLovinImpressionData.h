#pragma once
// Revenue data of the last ad shown, carried by the Showed AdSignal to
// analytics.

#include <optional>
#include <string>

namespace meta {

struct AppLovinImpressionData {
    std::string AdUnitId;
    std::string AdNetwork;
    std::string AdPlacement;
    std::string AdNetworkPlacement;
    std::string AdFormat;
    std::string DspName;
    std::string CreativeId;
    std::optional<double> Revenue;
    std::string RevenuePrecision;
    std::string Country;
    std::optional<double> LifetimeRevenue;
    bool operator==(const AppLovinImpressionData&) const = default;
};

}  // namespace meta
