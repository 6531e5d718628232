#pragma once
// The cross-promotion button ("promo_button.json", no level group letter, no
// device copy): whether the button shows, from which level, its reward and
// the promoted game's pages per app store.
//
//   {"enable": true, "promo_id": "p1", "reward": 100, "min_level": 10,
//    "url_main_google_play": "https://...", "url_shop_google_play": "https://...", ...}
//
// Missing texts read as empty, numbers as 0, booleans as false; the reward is
// held to 0..RemoteFileLimits::kMaxCount. Text that is no JSON fails.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace online {

struct RemotePromoSettings {
    bool Enable = false;
    std::string PromoId;
    int Reward = 0;
    int MinLevel = 0;
    std::string UrlMainGooglePlay;
    std::string UrlShopGooglePlay;
    std::string UrlMainIOSAppStore;
    std::string UrlShopIOSAppStore;
    std::string UrlMainSteam;
    std::string UrlShopSteam;
    std::string UrlMainMicrosoftStore;
    std::string UrlShopMicrosoftStore;
    std::string UrlMainMacAppStore;
    std::string UrlShopMacAppStore;

    // The pages of the running platform (a host platform name, as
    // PlatformDetector gives it): macOS desktop, Windows desktop, iOS, a
    // Windows Store app, any other the Google Play pair.
    const std::string& UrlMain() const;
    const std::string& UrlMain(std::string_view platform) const;
    const std::string& UrlShop() const;
    const std::string& UrlShop(std::string_view platform) const;

    // Throws on text that is no JSON.
    static RemotePromoSettings FromJSON(std::string_view text);
    // Empties every link that is not an https page on one of the hosts
    // (exact host names, any letter case), so nothing else can be opened;
    // the number emptied.
    int KeepLinksTo(const std::vector<std::string>& hosts);

    bool operator==(const RemotePromoSettings&) const = default;

private:
    // The (main, shop) pages of a platform.
    std::pair<const std::string*, const std::string*> Pages(std::string_view platform) const;
};

}  // namespace online
