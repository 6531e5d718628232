/*
 * Reads the promotion record, picks the main and shop links for a platform, and empties links that
 * lead to hosts not on a given list. A platform name is mapped to a store and the store to a pair
 * of link fields, so the choice is made in one place for both links. FromJSON stores the links as
 * they come; KeepLinksTo is a separate call that changes the record in place, and the link getters
 * afterwards give empty text for what it refused.
 */
#include "online/remote/files/RemotePromoSettings.h"

#include "core/logging/LogSystem.h"
#include "core/orvex/PlatformDetector.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"
#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace online {
namespace {

enum class PromoStore { GooglePlay, IOSAppStore, Steam, MicrosoftStore, MacAppStore };

// The names are compared exactly, letter case included. A name not listed here, Android's among
// them, falls to Google Play.
PromoStore PromoStoreOf(std::string_view platform) {
    if (platform == "OSXPlayer") return PromoStore::MacAppStore;
    if (platform == "WindowsPlayer") return PromoStore::Steam;
    if (platform == "IPhonePlayer") return PromoStore::IOSAppStore;
    if (platform == "WSAPlayerX86" || platform == "WSAPlayerX64" || platform == "WSAPlayerARM") {
        return PromoStore::MicrosoftStore;
    }
    return PromoStore::GooglePlay;
}

// Compares whole names without regard to letter case, so a subdomain of a listed host is no match.
// The four-iterator form of std::equal also returns false for different lengths instead of reading
// past the shorter one.
bool PromoSameHost(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const std::string& RemotePromoSettings::UrlMain() const { return UrlMain(Orvex::Utils::PlatformDetector::GetPlatform()); }
const std::string& RemotePromoSettings::UrlShop() const { return UrlShop(Orvex::Utils::PlatformDetector::GetPlatform()); }

// Gives the main link first and the shop link second, as pointers into this record. The references
// UrlMain and UrlShop return therefore last only as long as the record, and they show later
// changes such as an emptied link.
std::pair<const std::string*, const std::string*> RemotePromoSettings::Pages(std::string_view platform) const {
    switch (PromoStoreOf(platform)) {
        case PromoStore::MacAppStore: return {&UrlMainMacAppStore, &UrlShopMacAppStore};
        case PromoStore::Steam: return {&UrlMainSteam, &UrlShopSteam};
        case PromoStore::IOSAppStore: return {&UrlMainIOSAppStore, &UrlShopIOSAppStore};
        case PromoStore::MicrosoftStore: return {&UrlMainMicrosoftStore, &UrlShopMicrosoftStore};
        default: return {&UrlMainGooglePlay, &UrlShopGooglePlay};
    }
}

const std::string& RemotePromoSettings::UrlMain(std::string_view platform) const { return *Pages(platform).first; }
const std::string& RemotePromoSettings::UrlShop(std::string_view platform) const { return *Pages(platform).second; }

RemotePromoSettings RemotePromoSettings::FromJSON(std::string_view text) {
    using namespace remote_file;
    // Text that is no JSON throws to the caller. JSON that is no object does not: Member finds
    // nothing in it, so Enable is false, the numbers are 0 and the links are empty.
    const auto node = ParseDocument(text, "promo_button.json");
    RemotePromoSettings settings;
    settings.Enable = LenientBool(node, "enable");
    settings.PromoId = Text(node, "promo_id");
    // Only the reward is held to the shared count limit; the minimum level is kept as LenientInt
    // gives it.
    settings.Reward = Bounded(LenientInt(node, "reward"), "promotion reward");
    settings.MinLevel = LenientInt(node, "min_level");
    settings.UrlMainGooglePlay = Text(node, "url_main_google_play");
    settings.UrlShopGooglePlay = Text(node, "url_shop_google_play");
    settings.UrlMainIOSAppStore = Text(node, "url_main_ios_app_store");
    settings.UrlShopIOSAppStore = Text(node, "url_shop_ios_app_store");
    settings.UrlMainSteam = Text(node, "url_main_steam");
    settings.UrlShopSteam = Text(node, "url_shop_steam");
    settings.UrlMainMicrosoftStore = Text(node, "url_main_microsoft_store");
    settings.UrlShopMicrosoftStore = Text(node, "url_shop_microsoft_store");
    settings.UrlMainMacAppStore = Text(node, "url_main_mac_app_store");
    settings.UrlShopMacAppStore = Text(node, "url_shop_mac_app_store");
    return settings;
}

// Returns how many links were emptied by this call. Links already empty are not counted, so a
// second call with the same hosts returns 0. With an empty host list no link can match, and every
// link that is set gets emptied.
int RemotePromoSettings::KeepLinksTo(const std::vector<std::string>& hosts) {
    // The check reaches only the fields listed here, so a link field added to the record must be
    // added to this array as well.
    const std::array<std::string*, 10> links = {&UrlMainGooglePlay,  &UrlShopGooglePlay,     &UrlMainIOSAppStore,
                                                &UrlShopIOSAppStore, &UrlMainSteam,          &UrlShopSteam,
                                                &UrlMainMicrosoftStore, &UrlShopMicrosoftStore, &UrlMainMacAppStore,
                                                &UrlShopMacAppStore};
    int emptied = 0;
    for (std::string* link : links) {
        if (link->empty()) continue;
        const auto url = platform::net::ParseUrl(*link);
        // The parse result is tested first because a link that did not parse has no scheme or host
        // to look at.
        const bool allowed = url && url->scheme == "https" &&
                             std::any_of(hosts.begin(), hosts.end(),
                                         [&](const std::string& host) { return PromoSameHost(host, url->host); });
        if (allowed) continue;
        // The warning is written before the link is cleared, as it quotes the link's text.
        core::LogSystem::Warning("[RemoteSettingsManager] promo_button.json: the link " + *link +
                                 " is no https page of an allowed host; it is not offered");
        link->clear();
        ++emptied;
    }
    return emptied;
}

}  // namespace online
