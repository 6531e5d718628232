/*
 * Presents one bonus or booster offer and carries out the player's answer to it. OnShowBegin
 * stores the WindowParams, and SetWindowState turns them into visible parts, with SetUpBonus or
 * SetUpBooster filling in amount, icon, price and texts and caching the product. The OK click
 * works from the same stored params and cached product, so it buys the pack that was displayed.
 * The _adviceNeedPurchase flag ties the two halves together: written during set-up, it decides
 * both which button content shows and whether OK has to pay first.
 */
#include "ui/windows/level/BonusBoosterWindow.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/base/RefActive.h"

#include <algorithm>
#include <string>

CORE_ENUM_MEMBERS(ui::BonusBoosterWindow::WindowState, Unlock, Buy, Advice)

namespace ui {

namespace {

using platform::engine::SceneObject;

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, BonusBoosterWindow::HeaderDescription& header) {
    fields.Field("Content", header.Content);
    fields.Field("State", header.State);
    fields.Field("IsBonus", header.IsBonus);
}

void DescribeFields(platform::engine::FieldVisitor& fields, BonusBoosterWindow::TextObjects& text) {
    fields.Field("Content", text.Content);
    fields.Field("IsBonus", text.IsBonus);
    fields.Field("BonusType", text.BonusType);
    fields.Field("IsBooster", text.IsBooster);
    fields.Field("BoosterType", text.BoosterType);
}

// bonusManager and premiumMarket come as pointers and are tested for null where they are used:
// without the first, a bonus gets no icon and counts as 0 in Advice; without the second, a failed
// purchase opens nothing. Resetting the params puts the state back to Unlock, so AdviceAccepted
// reads false until an advice is shown. Registration comes last, once the members above are set.
void BonusBoosterWindow::Construct(WindowManager& windowManager, meta::IBonusManager* bonusManager,
                                   meta::IBoosterManager& boosterManager, IBriefingBoosterManager& boosters,
                                   ICoinProductMarket& coinMarket, IGameFlow& gameFlow,
                                   IPremiumMarketOpener* premiumMarket) {
    _bonusManager = bonusManager;
    _boosterManager = &boosterManager;
    _boosters = &boosters;
    _coinMarket = &coinMarket;
    _gameFlow = &gameFlow;
    _premiumMarket = premiumMarket;
    _windowParams = WindowParams{};
    windowManager.RegisterWindow(*this);
}

void BonusBoosterWindow::Initialize() {
    BaseWindow::Initialize();
    // The callback captures this, so its token is kept in _okClick and given up in Dispose.
    if (UIButton2022* ok = _okButton.Get()) _okClick = ok->onClick().Add([this] { OnOkClick(); });
}

void BonusBoosterWindow::Dispose() {
    BaseWindow::Dispose();
    _okClick = {};
}

// An empty args throws std::out_of_range and a first argument of another type throws
// std::bad_any_cast, so callers must pass the WindowParams itself, not a pointer or a lookalike.
void BonusBoosterWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: a show without its params must not leave the window counted as showing.
    WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    _windowParams = params;
    SetWindowState(_windowParams);
}

void BonusBoosterWindow::Update() {
    if (!_hideWhenShown) return;
    // Cleared before Hide, so the request is made once and not repeated on later frames while the
    // window is still going down.
    _hideWhenShown = false;
    _windowManager->Hide(*this);
}

void BonusBoosterWindow::SetWindowState(const WindowParams& params) {
    // These flags belong to a single show. The set-up calls write _adviceNeedPurchase in the
    // Advice state alone, so a true left from an earlier advice would otherwise survive into the
    // next offer.
    _hideWhenShown = false;
    _adviceNeedPurchase = false;
    _adviceAccepted = false;
    const bool found = params.IsBonus ? SetUpBonus(params) : SetUpBooster(params);
    if (!found) {
        if (_logSystem != nullptr) {
            _logSystem->LogError(params.IsBonus
                                     ? "[BonusBoosterWindow] Can't find label and description objects for bonus " +
                                           core::EnumToString(params.BonusType)
                                     : "[BonusBoosterWindow] Can't find label and description objects for booster " +
                                           core::EnumToString(params.BoosterType));
        }
        // Not from inside the show: the manager records the window as opened
        // only after it, and would keep a hidden window open (and the pause set).
        _hideWhenShown = true;
        // Headers and button contents stay as the previous show left them.
        return;
    }
    for (const HeaderDescription& header : _headerDescriptions) {
        // State and kind must both match: a booster in Buy lights the entries with State Buy and
        // IsBonus false, and the Buy header meant for bonuses goes off.
        SetActive(header.Content, header.State == params.WindowState && header.IsBonus == params.IsBonus);
    }
    const WindowState state = params.WindowState;
    // Exactly one of the three contents ends up on. An advice with 2 in stock shows the advice
    // content; with 0 in stock it shows the buy content, because OK will then charge for the pack.
    SetActive(_buyButtonContent, state == WindowState::Buy || (state == WindowState::Advice && _adviceNeedPurchase));
    SetActive(_unlockButtonContent, state == WindowState::Unlock);
    SetActive(_adviceButtonContent, state == WindowState::Advice && !_adviceNeedPurchase);
}

bool BonusBoosterWindow::SetUpBonus(const WindowParams& params) {
    // Cached for BuyProduct, and fetched in all three states because the price text is filled in
    // regardless of whether its button content is visible.
    _bonusProduct = _coinMarket->GetBonusProduct(params.BonusType);
    // The caller's Count survives only in Unlock. Advice replaces it with the player's stock and
    // Buy with the pack size, so a Buy caller can leave it at 0.
    int amount = params.Count;
    if (params.WindowState == WindowState::Advice) {
        const meta::IBonus* bonus = _bonusManager != nullptr ? _bonusManager->GetBonus(params.BonusType) : nullptr;
        // A bonus the manager doesn't know counts as 0, which makes the advice one that must be
        // bought.
        amount = bonus != nullptr ? bonus->Settings().CountBonus : 0;
        _adviceNeedPurchase = amount == 0;
    } else if (params.WindowState == WindowState::Buy) {
        amount = _bonusProduct.Count;
    }
    if (auto* count = _countValue.Get()) count->SetText(std::to_string(amount));
    if (auto* icon = _icon.Get(); icon != nullptr && _bonusManager != nullptr) {
        icon->SetSprite(_bonusManager->GetBriefingIcon(params.BonusType));
    }
    if (auto* price = _priceValue.Get()) price->SetText(std::to_string(_bonusProduct.Price));

    auto matches = [&params](const TextObjects& text) { return text.IsBonus && text.BonusType == params.BonusType; };
    auto label = std::find_if(_labels.begin(), _labels.end(), matches);
    auto description = std::find_if(_descriptions.begin(), _descriptions.end(), matches);
    // Tested before either loop, so a failed look-up leaves the old texts in place, although
    // amount, icon and price have already changed. SetWindowState reacts to the false by
    // scheduling the hide.
    if (label == _labels.end() || description == _descriptions.end()) return false;
    // Comparing iterators rather than types lights the first match alone, even if the designer
    // data lists the same bonus twice.
    for (auto it = _labels.begin(); it != _labels.end(); ++it) SetActive(it->Content, it == label);
    for (auto it = _descriptions.begin(); it != _descriptions.end(); ++it) SetActive(it->Content, it == description);
    return true;
}

// Follows SetUpBonus step by step, but the stock comes from the booster manager and the icon from
// the briefing's booster manager.
bool BonusBoosterWindow::SetUpBooster(const WindowParams& params) {
    _boosterProduct = _coinMarket->GetBoosterProduct(params.BoosterType);
    int amount = params.Count;
    if (params.WindowState == WindowState::Advice) {
        amount = _boosterManager->GetBoosterCount(params.BoosterType);
        _adviceNeedPurchase = amount == 0;
    } else if (params.WindowState == WindowState::Buy) {
        amount = _boosterProduct.Count;
    }
    if (auto* count = _countValue.Get()) count->SetText(std::to_string(amount));
    if (auto* icon = _icon.Get()) icon->SetSprite(_boosters->BriefingIcon(params.BoosterType));
    if (auto* price = _priceValue.Get()) price->SetText(std::to_string(_boosterProduct.Price));

    auto matches = [&params](const TextObjects& text) {
        return text.IsBooster && text.BoosterType == params.BoosterType;
    };
    // Knowing that some label matches is enough, since the loop below switches on all matching
    // labels; of the descriptions, just the first match is shown.
    const bool hasLabel = std::any_of(_labels.begin(), _labels.end(), matches);
    auto description = std::find_if(_descriptions.begin(), _descriptions.end(), matches);
    if (!hasLabel || description == _descriptions.end()) return false;
    // Only booster entries are compared by type: a bonus label that happens
    // to carry the same number stays off.
    for (const TextObjects& label : _labels) SetActive(label.Content, matches(label));
    for (auto it = _descriptions.begin(); it != _descriptions.end(); ++it) SetActive(it->Content, it == description);
    return true;
}

// Pays first and raises the count by the cached pack size only if the market accepted. The caller
// learns from the result whether the player now owns the item.
bool BonusBoosterWindow::BuyProduct() {
    bool bought = false;
    if (_windowParams.IsBonus) {
        bought = _coinMarket->PurchaseBonus(_bonusProduct.BonusType);
        if (bought && _bonusManager != nullptr) {
            _bonusManager->IncreaseBonusCount(_bonusProduct.BonusType, _bonusProduct.Count);
        }
    } else {
        bought = _coinMarket->PurchaseBooster(_boosterProduct.BoosterType);
        if (bought) _boosters->IncreaseBoosterCount(_boosterProduct.BoosterType, _boosterProduct.Count);
    }
    // Any refusal by the market leads here, whatever its cause, so the player is sent on to the
    // gem offers.
    if (!bought && _premiumMarket != nullptr) _premiumMarket->OpenHardGems();
    return bought;
}

// Tells whether the briefing is the place to return to. In other game states a booster offer
// closes without reopening it.
bool BonusBoosterWindow::InBriefingFlow() const {
    const save::GameState state = _gameFlow->GetCurrentState();
    return state == save::GameState::GameOver || state == save::GameState::Menu;
}

void BonusBoosterWindow::SetOkInteractable(bool interactable) {
    if (UIButton2022* ok = _okButton.Get()) ok->SetInteractable(interactable);
}

void BonusBoosterWindow::OnOkClick() {
    // Blocks a second click while this one is handled; otherwise a quick double tap could buy the
    // pack twice.
    SetOkInteractable(false);
    _windowManager->Hide(*this);
    switch (_windowParams.WindowState) {
        case WindowState::Advice:
            // The purchase runs only when set-up found no stock. If it fails, the method leaves
            // early with _adviceAccepted still false, so the advice counts as declined.
            if (_adviceNeedPurchase && !BuyProduct()) {
                SetOkInteractable(true);
                return;
            }
            _adviceAccepted = true;
            break;
        case WindowState::Buy:
            // Three conditions bring the briefing back: the purchase went through, the item is a
            // booster, and the game is in the menu or over. A bought bonus just closes the window.
            if (BuyProduct() && !_windowParams.IsBonus && InBriefingFlow()) _windowManager->Show<BriefingWindow>();
            break;
        case WindowState::Unlock:
            if (_saveManager != nullptr) {
                if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
                    // The unlock is recorded against the current level, not the booster's type,
                    // and saved at once so that the acknowledgement outlasts this run.
                    profile->SetIsBoosterAlreadyUnlocked(profile->GetCurrentLevel());
                    _saveManager->Save(false);
                }
            }
            break;
    }
    SetOkInteractable(true);
}

// Grants one pack as BuyProduct would, but without calling a purchase method. The accepted flag is
// set in any state; AdviceAccepted filters it, so it has an effect in Advice alone.
void BonusBoosterWindow::OnBotClick() {
    _windowManager->Hide(*this);
    _adviceAccepted = true;
    if (_windowParams.IsBonus) {
        if (_bonusManager != nullptr) {
            _bonusManager->IncreaseBonusCount(_windowParams.BonusType,
                                              _coinMarket->GetBonusProduct(_windowParams.BonusType).Count);
        }
    } else {
        _boosters->IncreaseBoosterCount(_windowParams.BoosterType,
                                        _coinMarket->GetBoosterProduct(_windowParams.BoosterType).Count);
    }
}

void BonusBoosterWindow::OnCloseClick() {
    // Closing a booster's Buy offer counts as a refusal, and the briefing that the slot hid to
    // open this window has to return. The briefing is requested before the base class handles the
    // close.
    const bool briefingBack =
        !_windowParams.IsBonus && _windowParams.WindowState == WindowState::Buy && InBriefingFlow();
    if (briefingBack) _windowManager->Show<BriefingWindow>();
    BaseWindow::OnCloseClick();
}

void BonusBoosterWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The window object is reused for later shows, so the button must be usable again whichever
    // way this one ended.
    SetOkInteractable(true);
}

// An empty list is invalid too; all_of alone would accept it.
bool BonusBoosterWindow::IsHeaderDescriptionsValid(const std::vector<HeaderDescription>& headers) {
    return !headers.empty() &&
           std::all_of(headers.begin(), headers.end(), [](const HeaderDescription& h) { return h.IsValid(); });
}

bool BonusBoosterWindow::IsTextObjectsValid(const std::vector<TextObjects>& texts) {
    return !texts.empty() && std::all_of(texts.begin(), texts.end(), [](const TextObjects& t) { return t.IsValid(); });
}

// The base class describes its fields first; the strings are the keys under which the visitor sees
// these members.
void BonusBoosterWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_headerDescriptions", _headerDescriptions);
    fields.Field("_labels", _labels);
    fields.Field("_descriptions", _descriptions);
    fields.Field("_countValue", _countValue);
    fields.Field("_icon", _icon);
    fields.Field("_okButton", _okButton);
    fields.Field("_buyButtonContent", _buyButtonContent);
    fields.Field("_priceValue", _priceValue);
    fields.Field("_unlockButtonContent", _unlockButtonContent);
    fields.Field("_adviceButtonContent", _adviceButtonContent);
}

}  // namespace ui
