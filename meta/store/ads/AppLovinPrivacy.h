#pragma once
// The player's privacy answers for the ad network, saved in the profile
// under "applovin_privacy"; nothing else in the game reads or writes them.

namespace meta {

struct PrivacyStatus {
    PrivacyStatus() = default;
    PrivacyStatus(bool hasShown, bool hasAccepted) : HasAccepted(hasAccepted), HasShown(hasShown) {}
    bool HasAccepted = false;
    bool HasShown = false;
    bool operator==(const PrivacyStatus&) const = default;
};

struct AppLovinPrivacy {
    PrivacyStatus Consent;
    PrivacyStatus PrivacyPolicy;
    bool operator==(const AppLovinPrivacy&) const = default;
};

}  // namespace meta
