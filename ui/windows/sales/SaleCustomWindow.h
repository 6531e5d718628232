#pragma once
// The window of a custom sale, on the menu manager: its background, close
// button and one buy area (CustomSalePack) per sale product are drawn from
// the art downloaded for the sale and placed by its configuration. Show
// takes the sale windows' WindowParam; it shows only a custom sale whose art
// has all arrived (a show before that shows nothing, and the art's arrival
// prepares the window without showing it). A bought product shows the bought
// text in grey and cannot be pressed. A purchase closes the window (a
// successful one without the momentary sale's refusal question); an error
// leaves the pressed button non-interactable until the next rebuild.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/sales/CustomSalePack.h"
#include "ui/windows/sales/SaleWindow.h"

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace meta {
class IPremiumMarketShop;
class ISaleManager;
struct RectTransformSettings;
struct SaleCustomArt;
}  // namespace meta
namespace online {
class INetworkManager;
}
namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class SaleCustomWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "SaleCustomWindow";
    using WindowParam = SaleWindow::WindowParam;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, meta::IPremiumMarketShop* premiumMarket,
                   online::INetworkManager* networkManager, meta::ISaleManager* saleManager,
                   CustomSalePack::Factory& packFactory);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void OnCloseClick() override;
    // Rebuilds the packs from the current sale's art; never shows the window.
    void OnSaleCustomArtUpdated();
    void OnBuyButton(platform::engine::ObjectRef<UIButton2022> button,
                     std::shared_ptr<meta::SaleManager::Sale> product);
    static void ProcessLayout(const meta::RectTransformSettings& settings, platform::ui::RectTransform* rect);

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<CustomSalePack*>& Packs() const { return _packs; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void AddPack(const std::shared_ptr<meta::SaleManager::Sale>& product);

    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    meta::IPremiumMarketShop* _premiumMarket = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    CustomSalePack::Factory* _packFactory = nullptr;
    std::vector<CustomSalePack*> _packs;
    std::optional<WindowParam> _currentParam;
    bool _isInitialized = false;

    std::vector<platform::engine::CallbackToken> _packClicks;
    platform::signals::SubscriptionToken _artUpdated;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace ui
