#pragma once
// Desktop add-on grants: each configured add-on stands for one store product
// and is granted once. The granted ids live in the profile under
// "steam_dlc_info" (decimal, single blanks, in the order of granting).
//
// Protocol (main thread; made with the menu scene's context):
// - Initialize listens to WindowHideSignal (a hidden PurchaseResultWindow
//   tries again) and runs TryReceiveDlc; Dispose unsubscribes.
// - TryReceiveDlc rebuilds the list from the profile and grants every owned
//   add-on not in it: the product through the store's DLC processing, then
//   the inbox message window with what it brought.
// - A grant and its id reach the device in one save, made at once: a crash
//   after the grant cannot grant it again.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/json/Json.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace platform::services::desktopstore {
class IDesktopStore;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManager;
struct WindowHideSignal;
}  // namespace ui

namespace meta {

class PremiumMarket;
struct PremiumProduct;

struct SteamDlcInfo {
    std::string ProductId;
    std::uint32_t SteamDlcId = 0;
};
struct SteamDlcSettings {
    std::vector<SteamDlcInfo> SteamDlc;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(SteamDlcInfo, ProductId, SteamDlcId)
PLATFORM_JSON_RECORD_WITH_DEFAULT(SteamDlcSettings, SteamDlc)

class SteamDlcManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kSaveKey = "steam_dlc_info";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, ui::MenuWindowManager&,
                                        PremiumMarket&, const SteamDlcSettings&, core::ILocalizationSystem&,
                                        platform::services::desktopstore::IDesktopStore&>;
    SteamDlcManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                    ui::MenuWindowManager& menuWindowManager, PremiumMarket& premiumMarket,
                    const SteamDlcSettings& settings, core::ILocalizationSystem& localization,
                    platform::services::desktopstore::IDesktopStore& desktopStore);

    void Initialize() override;
    void Dispose() override;

    void TryReceiveDlc();
    bool IsDlcReceived(std::uint32_t id) const;
    bool IsDlcInstalled(std::uint32_t id) const;
    void ReceiveDlcPurchase(std::uint32_t id, const PremiumProduct& product);
    void ShowPurchaseResultWindow(const PremiumProduct& product);
    const std::vector<std::uint32_t>& Received() const { return _received; }

    static void GetDlcInfoFromSave(save::ISaveManager& saveManager, std::vector<std::uint32_t>& list);
    // Writes the list and saves now (the grant before it goes in the same save).
    static void UpdateDlcInfoInSave(save::ISaveManager& saveManager, const std::vector<std::uint32_t>& list);
    static void RemoveDlcIdFromSave(save::ISaveManager& saveManager, std::uint32_t id);
    static void RemoveDlcInfoFromSave(save::ISaveManager& saveManager);

private:
    void OnWindowHide(const ui::WindowHideSignal& signal);

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    ui::MenuWindowManager& _menuWindowManager;
    PremiumMarket& _premiumMarket;
    SteamDlcSettings _settings;
    core::ILocalizationSystem& _localization;
    platform::services::desktopstore::IDesktopStore& _desktopStore;
    std::vector<std::uint32_t> _received;
    platform::signals::SubscriptionToken _windowHide;
};

}  // namespace meta
