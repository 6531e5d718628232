#pragma once
// One shown ad as the ad-mediation service describes it.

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
};

}  // namespace meta
