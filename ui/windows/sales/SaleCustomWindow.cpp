/*
 * Builds a sale window at run time from downloaded pictures and a layout, then sends presses on
 * its buy buttons into the store's purchase flow. Show stores the sale and calls
 * OnSaleCustomArtUpdated, which also runs on the art signal; it throws away the old packs and
 * makes new ones through AddPack. The flag _isInitialized links the two: it is true only after a
 * complete rebuild, and Show opens the window only then. The tokens in _packClicks belong to the
 * packs in _packs, so both lists are cleared and filled together.
 */
#include "ui/windows/sales/SaleCustomWindow.h"

#include "core/logging/LogSystem.h"
#include "meta/store/IPremiumMarketShop.h"
#include "meta/store/sales/CustomSaleSettings.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/image/RuntimeTextures.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/sales/SaleRefusal.h"
#include "ui/windows/store/StoreBuyFlow.h"
#include "core/text/ILocalizationSystem.h"

#include <cmath>
#include <exception>
#include <utility>

namespace ui {

namespace {

// Colours the background and the buy picture of a pack that is already bought.
constexpr platform::engine::Color kBoughtTint{0.7f, 0.7f, 0.7f, 1.0f};

// A picture covering the whole texture of the art, its pivot in the centre;
// none for art that has not arrived.
void ShowArt(platform::ui::Image* image, const std::shared_ptr<meta::SaleCustomArt>& art) {
    // Returning early leaves the image with the picture it had, so a missing piece of art does not
    // blank it.
    if (image == nullptr || art == nullptr || art->CustomArtTexture2D == nullptr) return;
    const platform::image::Texture2D& texture = *art->CustomArtTexture2D;
    platform::engine::Sprite sprite;
    // The sprite refers to its texture by name, so the texture is registered first and the name
    // that comes back is used for both fields. The name is built from the art id, which keeps
    // different pictures apart.
    sprite.name = platform::image::RuntimeTextures::Register(
        "sale/" + meta::SaleCustomArt::ArtFileName(art->CustomArtId), art->CustomArtTexture2D);
    sprite.texture = sprite.name;
    sprite.textureRect = platform::engine::Rect(0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height));
    sprite.textureWidth = static_cast<float>(texture.width);
    sprite.textureHeight = static_cast<float>(texture.height);
    image->SetSpriteData(std::move(sprite));
}

// Null for a missing button or one without an image; ShowArt and the tinting in AddPack both
// accept that.
platform::ui::Image* ImageOf(UIButton2022* button) {
    return button != nullptr ? button->gameObject().GetComponent<platform::ui::Image>() : nullptr;
}

// Null goes straight on to ProcessLayout, which skips it, so callers need no check of their own.
platform::ui::RectTransform* RectOf(platform::engine::Component* component) {
    return component != nullptr ? component->gameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
}

// The property names must match those of the text's shader.
void SetFaceColors(platform::ui::Text& text, const platform::engine::Color& face, const platform::engine::Color& outline,
                   const platform::engine::Color& underlay) {
    text.material().SetColor("_FaceColor", face);
    text.material().SetColor("_OutlineColor", outline);
    text.material().SetColor("_UnderlayColor", underlay);
}

}  // namespace

void SaleCustomWindow::Construct(MenuWindowManager& menuWindowManager, meta::IPremiumMarketShop* premiumMarket,
                                 online::INetworkManager* networkManager, meta::ISaleManager* saleManager,
                                 CustomSalePack::Factory& packFactory) {
    // The pointers may be null and are checked where a purchase is prepared; the factory comes as
    // a reference, because AddPack uses it unchecked.
    _premiumMarket = premiumMarket;
    _networkManager = networkManager;
    _saleManager = saleManager;
    _packFactory = &packFactory;
    if (_logSystem != nullptr) _logSystem->LogDebug("[SaleCustomWindow] ", "CustomSalePack.Factory");
    menuWindowManager.RegisterWindow(*this);
}

void SaleCustomWindow::Initialize() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[SaleCustomWindow] Initialize");
    BaseWindow::Initialize();
    if (_signalBus != nullptr) {
        // The callback captures this, so the token is kept in a member and dropped in Dispose.
        _artUpdated = _signalBus->Subscribe<meta::SaleCustomArtUpdated>([this](const auto&) { OnSaleCustomArtUpdated(); });
    }
}

void SaleCustomWindow::Dispose() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[SaleCustomWindow] Dispose");
    BaseWindow::Dispose();
    _artUpdated = {};
    _packClicks.clear();
}

void SaleCustomWindow::Show(std::vector<std::any> args) {
    // Called without arguments, the window uses the sale it was given last. A first argument of
    // another type ends the call and leaves that stored sale as it was.
    if (!args.empty()) {
        const WindowParam* param = std::any_cast<WindowParam>(&args.front());
        if (param == nullptr) return;
        _currentParam = *param;
    }
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[SaleCustomWindow] Show SaleCustomWindow, Initialization == ",
                             _isInitialized ? "True" : "False");
    }
    // Ordinary sales stop here; SaleWindow does the reverse and stops at custom ones.
    if (!_currentParam || !_currentParam->Sale || !_currentParam->Sale->IsCustomSale) return;
    // The rebuild sets _isInitialized, so it has to come before the test below. If some art is
    // still missing the flag stays false and the window does not open.
    OnSaleCustomArtUpdated();
    if (_isInitialized) BaseWindow::Show(std::move(args));
}

void SaleCustomWindow::OnSaleCustomArtUpdated() {
    // Cleared first, so that any early return below leaves the window marked as not ready.
    _isInitialized = false;
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] Remove old pack");
    // The click tokens go before the buttons they belong to are destroyed.
    _packClicks.clear();
    for (CustomSalePack* pack : _packs) {
        // The try is inside the loop so that one pack that throws is logged and the others are
        // still cleared.
        try {
            if (UIButton2022* buy = pack->BuyButton.Get()) buy->onClick().Clear();
            platform::engine::Object::Destroy(&pack->gameObject());
        } catch (const std::exception& error) {
            if (_logSystem != nullptr) {
                _logSystem->LogError("[CustomSaleWindow] Can't clear pack: ", pack->gameObject().name(), " ",
                                     error.what());
            }
        }
    }
    // The pointers are dropped even for a pack that failed to clear, so a later rebuild does not
    // touch it again.
    _packs.clear();

    const std::shared_ptr<meta::SaleV2> sale = _currentParam ? _currentParam->Sale : nullptr;
    // The old packs are already gone at this point: a sale without all its art leaves the window
    // with no packs until the next rebuild.
    if (sale == nullptr || !sale->IsAllCustomArtLoaded() || !sale->CustomSaleSettings) {
        if (_currentParam && _logSystem != nullptr) {
            _logSystem->LogDebug("[CustomSaleWindow] Is Not Initialized Sale == ", sale != nullptr ? "True" : "False",
                                 ", IsAllCustomArtLoaded == ",
                                 sale != nullptr && sale->IsAllCustomArtLoaded() ? "True" : "False");
        }
        return;
    }
    const meta::CustomSaleSettings& settings = *sale->CustomSaleSettings;
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] Sale ", sale->Name, " is not null");
    ShowArt(_backgroundImage.Get(), settings.WindowImage);
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[CustomSaleWindow] SaleIsCustomCloseArt ", settings.IsCustomCloseArt ? "True" : "False",
                             " ");
    }
    // Without custom close art the button keeps the picture it already has, but its place and size
    // still come from the settings below.
    if (settings.IsCustomCloseArt) ShowArt(ImageOf(_clsButton.Get()), settings.CustomCloseImage);
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] ProcessLayout");
    ProcessLayout(settings.WindowImageArea, RectOf(_backgroundImage.Get()));
    ProcessLayout(settings.CloseArea, RectOf(_clsButton.Get()));
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] Products");
    // Products without pack settings get no buy area, and AddPack relies on this check when it
    // dereferences them.
    for (const std::shared_ptr<meta::SaleManager::Sale>& product : sale->Products) {
        if (product != nullptr && product->CustomPackSettings != nullptr) AddPack(product);
    }
    // Reached only when every product has been handled; an exception on the way leaves the flag
    // false.
    _isInitialized = true;
}

void SaleCustomWindow::AddPack(const std::shared_ptr<meta::SaleManager::Sale>& product) {
    const meta::CustomPackSettings& settings = *product->CustomPackSettings;
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] Product: ", product->Id, " start");
    CustomSalePack* pack = _packFactory->Create();
    // Recorded right after creation, so that the next rebuild destroys the pack even if a later
    // step here throws.
    _packs.push_back(pack);
    UIButton2022* buy = pack->BuyButton.Get();
    ShowArt(ImageOf(buy), settings.BuyImage);
    // Packs go under the window root when there is one, otherwise directly under the window's own
    // object.
    platform::engine::SceneObject* root = _windowRoot.Get() != nullptr ? _windowRoot.Get() : &gameObject();
    // Parent first, then scale and position: the reset is relative to the new parent, and
    // ProcessLayout below then sets the final place.
    pack->transform().SetParent(&root->transform(), false);
    pack->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    pack->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ShowArt(pack->Background.Get(), settings.PackImage);
    ProcessLayout(settings.BuyArea, RectOf(buy));
    ProcessLayout(settings.PackImageArea, RectOf(pack->Background.Get()));
    platform::ui::Text* text = pack->BuyText.Get();
    // Rounded to the nearest whole size: 23.6 becomes 24.
    if (text != nullptr) text->SetFontSizeMax(static_cast<int>(std::lround(settings.TextSize)));
    if (buy != nullptr) {
        buy->onClick().Clear();
        // The click holds a reference object for the button instead of a raw pointer, and a shared
        // pointer that keeps the product alive while the callback exists.
        platform::engine::ObjectRef<UIButton2022> button(buy);
        _packClicks.push_back(buy->onClick().Add([this, button, product] { OnBuyButton(button, product); }));
    }
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[CustomSaleWindow] product.IsPurchased: ", product->IsPurchased ? "True" : "False");
    }
    // Both branches set the text colours and the interactable state, so the look never depends on
    // what the template was saved with.
    if (product->IsPurchased) {
        if (text != nullptr && _localizationSystem != nullptr) text->SetText(_localizationSystem->_("ui.window.sale.bought"));
        if (auto* background = pack->Background.Get()) background->SetColor(kBoughtTint);
        if (auto* image = ImageOf(buy)) image->SetColor(kBoughtTint);
        if (text != nullptr) {
            SetFaceColors(*text, settings.InactiveFaceColor, settings.InactiveOutlineColor, settings.InactiveUnderlayColor);
        }
        if (buy != nullptr) buy->SetInteractable(false);
    } else {
        if (text != nullptr) {
            text->SetText(product->PriceTitle);
            SetFaceColors(*text, settings.ActiveFaceColor, settings.ActiveOutlineColor, settings.ActiveUnderlayColor);
        }
        if (buy != nullptr) buy->SetInteractable(true);
    }
    if (_logSystem != nullptr) _logSystem->LogDebug("[CustomSaleWindow] Product: ", product->Id, " end");
}

// The values are applied as they come: x and y as the anchored position, w and h as the size
// delta.
void SaleCustomWindow::ProcessLayout(const meta::RectTransformSettings& settings, platform::ui::RectTransform* rect) {
    if (rect == nullptr) return;
    rect->SetAnchoredPosition({settings.x, settings.y});
    rect->SetSizeDelta({settings.w, settings.h});
}

void SaleCustomWindow::OnBuyButton(platform::engine::ObjectRef<UIButton2022> button,
                                   std::shared_ptr<meta::SaleManager::Sale> product) {
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[SaleCustomWindow] OnBuyButton ", product != nullptr ? product->Id : std::string());
    }
    StoreBuyFlow::Press press;
    press.Button = button;
    // The flow gets _life as owner; the window holds that pointer, so it ends with the window.
    press.Owner = _life;
    std::shared_ptr<meta::SaleV2> sale = _currentParam ? _currentParam->Sale : nullptr;
    // Start calls the market without a null check, so a missing market has to show up here. The id
    // and the name below fall back to empty text for the same missing pieces.
    press.HasRequired = sale != nullptr && product != nullptr && _premiumMarket != nullptr;
    press.ProductId = product ? product->Id : std::string();
    press.SaleName = sale ? sale->Name : std::string();
    meta::IPremiumMarketShop* market = _premiumMarket;
    // Captures the market, sale and product by value and not the window, so the purchase keeps the
    // sale and the product alive by itself.
    press.Start = [market, sale, product](platform::engine::Vector3 position, auto success, auto failure) {
        market->PurchaseProduct(position, sale, product, false, std::move(success), std::move(failure));
    };
    // A sale just bought closes without the question whether to refuse it.
    press.OnSuccess = [this] { BaseWindow::OnCloseClick(); };
    // Failure and error go through the overridden close, so a momentary sale still asks its
    // question.
    press.OnFailure = [this] { OnCloseClick(); };
    press.OnError = [this] { OnCloseClick(); };
    StoreBuyFlow::Run({_windowManager, _networkManager, _gameAnalyticsGroup, _logSystem},
                      StoreBuyFlow::kSaleCustomWindowRow, std::move(press));
}

void SaleCustomWindow::OnCloseClick() {
    // The base close is passed in as the last step; calling OnCloseClick there instead would ask
    // the question again without end.
    CloseOrAskToRefuse(_currentParam ? _currentParam->Sale : nullptr, _windowManager, _saleManager, _life,
                       [this] { BaseWindow::OnCloseClick(); });
}

void SaleCustomWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
}

}  // namespace ui
