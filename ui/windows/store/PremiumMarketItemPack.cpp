/*
 * Fills one store pack view from a product and starts that product's purchase. Construct stores
 * the services, hides the badges, joins the view to the store and draws it with no product; each
 * Reinitialize then supplies a product and a parent and draws again. UpdateItem resolves the
 * pack's name through a small cache and passes it to Draw, which the sale view also calls with a
 * name of its own. A press goes from OnBuyButton to StoreBuyFlow, and OnDestroy lets go of the
 * subscriptions, the click and the life token.
 */
#include "ui/windows/store/PremiumMarketItemPack.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace ui {

namespace {

// Switches the label's parent rather than the label, so that anything else under that parent goes
// with it. A label that is unset or has no parent is left alone.
void SetParentActive(const platform::engine::ObjectRef<platform::ui::Text>& label, bool active) {
    platform::ui::Text* text = label.Get();
    if (text == nullptr) return;
    if (platform::engine::SceneObject* parent = text->gameObject().parent()) parent->SetActive(active);
}

void SetObjectActive(const platform::engine::ObjectRef<platform::engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Names the parts of one cap image entry for the visitor, which meets the entries as elements of
// _capImageSettings.
void DescribeFields(platform::engine::FieldVisitor& fields, PremiumMarketItemPack::CapImageSettings& settings) {
    fields.Field("Sprite", settings.Sprite);
    fields.Field("SpriteName", settings.SpriteName);
}

void PremiumMarketItemPack::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                      meta::IPremiumMarketShop& premiumMarket, WindowManager& windowManager,
                                      app::LocalizationSystem& localizationSystem,
                                      online::INetworkManager& networkManager, meta::IBonusManager& bonusManager,
                                      meta::IBoosterManager& boosterManager, save::ISaveManager& saveManager,
                                      analytics::IGameAnalyticsGroup* gameAnalyticsGroup) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _premiumMarket = &premiumMarket;
    _windowManager = &windowManager;
    _localizationSystem = &localizationSystem;
    _networkManager = &networkManager;
    _bonusManager = &bonusManager;
    _boosterManager = &boosterManager;
    _saveManager = &saveManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    // Hidden before the UpdateItem below: with no product yet, that draw turns the not available
    // object on, and hiding it afterwards would undo this.
    for (auto* badge : {&_noAdsBanner, &_bestDealBanner, &_playersChoiceBanner, &_notAvailableObject}) {
        SetObjectActive(*badge, false);
    }
    // Construct is an ordinary method, so UpdateItem dispatches virtually both in this callback
    // and in the call below: a sale view runs its own override.
    _canvasGroup = &JoinStoreView(gameObject(), signalBus, _subscriptions, [this] { UpdateItem(); });
    UpdateItem();
}

// Runs at every spawn. The product has to be stored before UpdateItem, which reads it for the
// name, the slots and the price.
void PremiumMarketItemPack::Reinitialize(ProductPtr product, platform::engine::Transform* parent) {
    _product = std::move(product);
    // The button's own injection (after this view's) makes its click list anew: wire it at the first spawn.
    if (UIButton2022* button = _buyButton.Get(); button != nullptr && !_clickWired) {
        // _clickWired stays true through despawns, so a view reused from the pool goes on with the
        // handler it has. The handler calls the virtual OnBuyButton, so a sale view buys through
        // its override.
        _buyClick = button->onClick().Add([this] { OnBuyButton(); });
        _clickWired = true;
    }
    PlaceUnder(gameObject(), parent);
    UpdateItem();
}

// Only the alpha changes. The product and the cached texts stay, so a view that is handed the same
// product again needs no new lookup. The group is null until Construct has run.
void PremiumMarketItemPack::Despawned() {
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0);
}

// The localisation key is the designer's prefix followed by the product id: prefix "pack_" and id
// "small" would look up "pack_small". With no product or no localisation an empty name is drawn
// and the cache is left as it was.
void PremiumMarketItemPack::UpdateItem() {
    static const std::string kNoName;
    if (!_product || _localizationSystem == nullptr) {
        Draw(true, kNoName);
        return;
    }
    const core::ELanguage language = _localizationSystem->CurrentLocalization();
    // The cached language starts as an empty optional, which equals no language, so the first call
    // looks the name up whatever the id.
    if (_name.language != language || _name.productId != _product->Id) {
        _name.text = _localizationSystem->_(_packNameLocalizationKey + _product->Id);
        _name.productId = _product->Id;
        _name.language = language;
    }
    Draw(true, _name.text);
}

// Exactly 24 hours still reads as "24" with the hour word; 48 hours gives 48 / 24 = 2 with the day
// word. The division drops the remainder, so 60 hours also reads as 2. The result refers to the
// cache and changes at the next call with other hours or another language.
const std::string& PremiumMarketItemPack::LivesText(int hours) {
    const std::optional<core::ELanguage> language =
        _localizationSystem != nullptr ? std::optional(_localizationSystem->CurrentLocalization()) : std::nullopt;
    // The drawn flag is needed because a fresh cache holds 0 hours and no language: a first call
    // with 0 hours and no localisation would match it and return an empty text.
    if (_lives.hours == hours && _lives.language == language && _lives.drawn) return _lives.text;
    const bool days = hours > 24;
    const int number = days ? hours / 24 : hours;
    const std::string& key = days ? _dayLocalizationKey : _hourLocalizationKey;
    // Without localisation the key itself stands in for the word.
    const std::string unit = _localizationSystem != nullptr ? _localizationSystem->_(number, key) : key;
    _lives.text = std::to_string(number) + " " + unit;
    _lives.hours = hours;
    _lives.language = language;
    _lives.drawn = true;
    return _lives.text;
}

// The block for a present product fills texts, pictures and slots; the lines after it run in both
// cases and decide what is visible. With no product the cap image, the name, the button and the
// no-ads banner are off and the not available object is on.
void PremiumMarketItemPack::Draw(bool withCapImage, const std::string& name) {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool payUser = profile != nullptr && profile->GetIsPayUser();
    if (_product) {
        const meta::PremiumProduct& product = *_product;
        if (withCapImage) {
            platform::ui::Image* cap = _capImage.Get();
            if (_capImageSettings.empty()) {
                if (_logSystem != nullptr) _logSystem->LogError("[PremiumMarketItemPack] Empty cap image for product: ", product.Id);
            } else {
                auto found = std::find_if(_capImageSettings.begin(), _capImageSettings.end(),
                                          [&](const CapImageSettings& s) { return s.SpriteName == product.Sprite; });
                // An entry with an empty Sprite counts as missing too. The end test comes first,
                // so found is dereferenced only when it points at an entry, here and in the choice
                // below.
                const bool missing = found == _capImageSettings.end() || found->Sprite.empty();
                if (missing && _logSystem != nullptr) {
                    _logSystem->LogError("[PremiumMarketItemPack] Can't find cap image for product: ", product.Id);
                }
                // The first entry is the fallback picture; this branch has already established
                // that the list is not empty.
                ShowSprite(cap, missing ? _capImageSettings.front().Sprite : found->Sprite);
            }
        }
        if (!product.Label.empty()) {
            // A substring match, so the label may carry other text. A label holding both words
            // shows the players' choice badge, since that one is tested first, and each branch
            // turns the other badge off.
            if (product.Label.find("players_choice") != std::string::npos) {
                SetObjectActive(_playersChoiceBanner, true);
                SetObjectActive(_bestDealBanner, false);
            } else if (product.Label.find("best_deal") != std::string::npos) {
                SetObjectActive(_playersChoiceBanner, false);
                SetObjectActive(_bestDealBanner, true);
            }
        }
        SetPlainText(_packName.Get(), name);
        if (auto* coins = _coinsCount.Get()) ShowText(coins, FormatCoins(product.Coins));
        // The text is written even for zero coins; hiding the parent is what keeps it from
        // showing. The lives below work the same way.
        SetParentActive(_coinsCount, product.Coins > 0);
        if (auto* lives = _lifesCount.Get()) ShowText(lives, LivesText(product.EnergyHours));
        SetParentActive(_lifesCount, product.EnergyHours > 0);

        // One filler serves both loops, boosters before bonuses, and is activated once after both.
        SlotFiller slots(_itemSlotSettings);
        for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
            // Cleared first because without a manager nothing writes the icon, and the slot would
            // otherwise get the icon of the sub-product before it.
            _slotIcon.clear();
            if (_boosterManager != nullptr) _boosterManager->CopyMarketIcon(booster.BoosterType, _slotIcon);
            CountText(booster.Count);
            slots.Fill(_slotIcon, _slotText);
        }
        for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
            _slotIcon.clear();
            if (_bonusManager != nullptr) _bonusManager->CopyMarketIcon(bonus.BonusType, _slotIcon);
            CountText(bonus.Count);
            slots.Fill(_slotIcon, _slotText);
        }
        slots.Activate();
        if (platform::engine::SceneObject* container = _itemsContainer.Get()) {
            // Both components are looked up once and kept, as every redraw needs them. The fitting
            // follows the slots' activation because the height depends on the slots shown.
            if (_gridLayoutGroup == nullptr) _gridLayoutGroup = container->GetComponent<platform::ui::GridLayoutGroup>();
            if (_rectTransform == nullptr) _rectTransform = container->GetComponent<platform::ui::RectTransform>();
            FitItemsAtContainer(container, _gridLayoutGroup, _rectTransform);
        }
        ShowText(_buyPrice.Get(), product.PriceTitle);
    }
    SetObjectActive(_notAvailableObject, !_product);
    if (auto* cap = _capImage.Get()) cap->gameObject().SetActive(_product != nullptr);
    SetParentActive(_packName, _product != nullptr);
    if (auto* button = _buyButton.Get()) button->gameObject().SetActive(_product != nullptr);
    // With no save manager or no active profile payUser is false, so the banner is shown as for a
    // player who has not paid.
    SetObjectActive(_noAdsBanner, _product && !payUser);
}

// Rewrites the price and the lives without a full draw; LivesText notices a changed language by
// itself. The name is left to UpdateItem.
void PremiumMarketItemPack::Localize() {
    if (!_product) return;
    ShowText(_buyPrice.Get(), _product->PriceTitle);
    if (auto* lives = _lifesCount.Get()) ShowText(lives, LivesText(_product->EnergyHours));
}

void PremiumMarketItemPack::CountText(int count) {
    // "x{0}" in place: the buffer keeps its room from one slot to the next.
    char digits[16];
    // The longest 32-bit int, "-2147483648", takes 11 characters, so 16 are enough and the error
    // code needs no check. A count of 3 gives "x3".
    const auto end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
    _slotText.assign(1, 'x');
    _slotText.append(digits, end);
}

// The part shared by pack and sale presses. The caller still has to set HasRequired, ProductId and
// Start before it runs the flow.
StoreBuyFlow::Press PremiumMarketItemPack::StorePress() const {
    StoreBuyFlow::Press press;
    press.Button = _buyButton;
    press.Owner = _life;
    StoreBuyFlow::SetStoreFollowUps(press, _windowManager);
    return press;
}

void PremiumMarketItemPack::OnBuyButton() {
    StoreBuyFlow::Press press = StorePress();
    press.HasRequired = _product != nullptr;
    press.ProductId = _product ? _product->Id : std::string();
    ProductPtr product = _product;
    meta::IPremiumMarketShop* market = _premiumMarket;
    // Captures the market and a shared copy of the product rather than this, so the purchase keeps
    // the product that was pressed even if the view is given another one before Start is called.
    press.Start = [market, product](platform::engine::Vector3 position, auto success, auto failure) {
        market->PurchaseProduct(position, product, std::move(success), std::move(failure));
    };
    StoreBuyFlow::Run({_windowManager, _networkManager, _gameAnalyticsGroup, _logSystem}, StoreBuyFlow::kPackRow,
                      std::move(press));
}

bool PremiumMarketItemPack::IsCapImageSettingsValid() const {
    // The empty list is tested apart because all_of is true for an empty range.
    return !_capImageSettings.empty() &&
           std::all_of(_capImageSettings.begin(), _capImageSettings.end(),
                       [](const CapImageSettings& s) { return s.IsValid(); });
}

// _life is the token that StorePress hands out as the press's owner; the view gives up its own
// share of it here.
void PremiumMarketItemPack::OnDestroy() {
    _subscriptions.clear();
    _buyClick = {};
    _life.reset();
}

void PremiumMarketItemPack::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_capImage", _capImage);
    fields.Field("_capImageSettings", _capImageSettings);
    fields.Field("_itemsContainer", _itemsContainer);
    fields.Field("_packName", _packName);
    fields.Field("_coinsCount", _coinsCount);
    fields.Field("_lifesCount", _lifesCount);
    fields.Field("_itemSlotSettings", _itemSlotSettings);
    fields.Field("_buyPrice", _buyPrice);
    fields.Field("_buyButton", _buyButton);
    fields.Field("_noAdsBanner", _noAdsBanner);
    fields.Field("_bestDealBanner", _bestDealBanner);
    fields.Field("_playersChoiceBanner", _playersChoiceBanner);
    fields.Field("_notAvailableObject", _notAvailableObject);
    fields.Field("_packNameLocalizationKey", _packNameLocalizationKey);
    fields.Field("_dayLocalizationKey", _dayLocalizationKey);
    fields.Field("_hourLocalizationKey", _hourLocalizationKey);
}

}  // namespace ui
