/*
 * Turns the sale manager's active sale into a chest, a countdown and a sale window. Refreshes go
 * through UpdateState, which caches the sale in _currentSale and decides visibility; the window,
 * countdown and analytics methods then work from that cached sale. A refresh caused by a signal or
 * by Initialize also tries the automatic showing. A press goes from OnOpenClick through the
 * opening animation to AfterOpening, which shows the window and refreshes again. Construct has to
 * run first, since it stores the collaborators the rest relies on.
 */
#include "ui/menu/chests/UISaleChest.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/IGameStateSource.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/events/EventClock.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"

#include <any>

namespace ui {

void UISaleChest::Construct(platform::signals::SignalBus& signalBus, meta::ISaleManager* saleManager,
                            save::ISaveManager* saveManager, core::ILocalizationSystem* localizationSystem,
                            MenuWindowManager* menuWindowManager, online::INetworkTimeManager* networkTimeManager,
                            app::IGameStateSource* gameManager, CircleFadeUpperground* circleFade,
                            online::INetworkManager* networkManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                            meta::IPurchaseManager* inAppManager) {
    _signalBus = &signalBus;
    _saleManager = saleManager;
    _saveManager = saveManager;
    _localizationSystem = localizationSystem;
    _menuWindowManager = menuWindowManager;
    _networkTimeManager = networkTimeManager;
    _gameManager = gameManager;
    _circleFade = circleFade;
    _networkManager = networkManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _inAppManager = inAppManager;
    // A signal the bus has not declared is skipped, so the widget also works in a container
    // without it and is then refreshed by the remaining paths alone.
    if (signalBus.IsDeclared<meta::SaleManagerUpdatedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<meta::SaleManagerUpdatedSignal>([this](const auto&) { OnSaleManagerUpdated(); }));
    }
    // A purchase takes the same path as a sale update, so the paying-user choice in SetSaleIcon
    // and the visibility are worked out again.
    if (signalBus.IsDeclared<meta::PremiumMarketIAPPurchaseSignal>()) {
        _subscriptions.push_back(
            signalBus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>([this](const auto&) { OnSaleManagerUpdated(); }));
    }
    // Nothing shows until the sale manager has an active sale.
    gameObject().SetActive(false);
}

void UISaleChest::Start() {
    // The button is injected after the widget (its onClick is made then).
    if (UIButton2022* open = OpenButton.Get()) _openClick = open->onClick().Add([this] { OnOpenClick(); });
}

void UISaleChest::Initialize() { OnSaleManagerUpdated(); }

// The first refresh caches the sale that TryOpenWindow reads. A successful showing rewrites the
// sale's StartDate, so a second refresh is needed to derive _finishTime and the countdown from the
// new value.
void UISaleChest::OnSaleManagerUpdated() {
    UpdateState(false);
    if (TryOpenWindow()) UpdateState(false);
}

// Asks the manager at the time of the call instead of using _currentSale. The result is null
// without a manager, an active sale or an offered product, and callers have to check for that.
std::shared_ptr<meta::SaleManager::Sale> UISaleChest::ActiveProduct() const {
    const std::shared_ptr<meta::SaleV2> sale = _saleManager != nullptr ? _saleManager->GetActiveSale() : nullptr;
    return sale != nullptr ? sale->OfferedProduct() : nullptr;
}

core::DateTime UISaleChest::GetDateTime() const { return EventNow(_networkTimeManager); }

void UISaleChest::UpdateState(bool) {
    _currentSale = _saleManager != nullptr ? _saleManager->GetActiveSale() : nullptr;
    if (_currentSale != nullptr) {
        // An opening still playing keeps its skeleton: a rebuild would drop it
        // and leave the spotlight up.
        if (!_opening.IsPlaying()) {
            // The rebuild has to come before SetSaleIcon, because it drops the running track and
            // the chosen animation would be lost with it.
            if (auto* skeleton = _skeletonAnimation.Get(); skeleton != nullptr && skeleton->valid()) skeleton->Initialize(true);
            SetSaleIcon();
        }
        // A sale started at 12:00 with a duration of two hours finishes at 14:00. Anything in the
        // duration finer than a millisecond is cut off.
        _finishTime = _currentSale->StartDate + std::chrono::duration_cast<std::chrono::milliseconds>(_currentSale->Duration);
        // The text's parent is switched rather than the text itself, so whatever else sits under
        // that parent disappears too when the sale is infinite and has no time to show.
        platform::engine::SceneObject* frame = Text.Get() != nullptr ? Text.Get()->gameObject().parent() : nullptr;
        if (!_currentSale->IsInfiniteSale) {
            if (frame != nullptr && !frame->activeSelf()) frame->SetActive(true);
            UpdateCountdown();
        } else if (frame != nullptr && frame->activeSelf()) {
            frame->SetActive(false);
        }
    }
    const core::DateTime now = GetDateTime();
    // One failed condition hides the chest, and it stays hidden until a later refresh finds them
    // all met, for example once the custom art has loaded. The signal subscriptions last until
    // OnDestroy, so a hidden chest can still come back. A momentary sale gets no chest, though
    // TryOpenWindow can still show its window.
    const bool visible = _networkManager != nullptr && _networkManager->IsNetworkAviability() && _currentSale != nullptr &&
                         _currentSale->IsInitialized() && !_currentSale->IsMomentary() && !_currentSale->IsFinished(now) &&
                         _currentSale->IsAllCustomArtLoaded();
    gameObject().SetActive(visible);
}

// A paying user gets _openAnimation whatever the sale's icon; others get it just for the Default
// icon and _noAdsOpenAnimation otherwise. No profile counts as not paying. The returned track is
// what OnOpenClick plays as the opening, and it may be null.
platform::anim::TrackEntry* UISaleChest::SetSaleIcon() {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool payer = profile != nullptr && profile->GetIsPayUser();
    const bool plain = payer || (_currentSale != nullptr && _currentSale->Icon == meta::EIcon::Default);
    return SetChestAnimation(_skeletonAnimation.Get(), plain ? _openAnimation : _noAdsOpenAnimation, false);
}

void UISaleChest::UpdateCountdown() {
    const core::DateTime now = GetDateTime();
    // Past the finish the old text is left alone, so no negative time is shown; hiding the chest
    // is up to Update and UpdateState.
    if (!(_finishTime > now)) return;
    platform::ui::Text* text = Text.Get();
    if (text == nullptr || _localizationSystem == nullptr) return;
    text->SetText(core::FormatHelper::FormatTimeSpanDHM(*_localizationSystem, CountdownSpan(_finishTime - now)));
}

void UISaleChest::Update() {
    // The end of the sale is checked on these ticks too, not each frame, so the chest can outlast
    // the sale by up to about 30 s. A sale ending 5 s after one tick is hidden some 25 s later.
    if (!_timer.Tick(platform::engine::Time::unscaledDeltaTime())) return;
    if (_currentSale == nullptr || _currentSale->IsInfiniteSale) return;
    if (GetDateTime() < _finishTime) {
        UpdateCountdown();
    } else {
        gameObject().SetActive(false);
    }
}

void UISaleChest::OnOpenClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    // Setting the icon again gives a fresh track from its start for the opening to follow.
    platform::anim::TrackEntry* entry = SetSaleIcon();
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    // Without a skeleton or track there is nothing to wait for, so the window opens at once and a
    // missing animation does not block the sale.
    if (entry == nullptr || skeleton == nullptr) {
        AfterOpening();
        return;
    }
    _opening.Play(*skeleton, *entry, _circleFade, [this] { AfterOpening(); });
}

// The window comes first and uses the sale cached before the refresh. The analytics call comes
// last, so it reports the refreshed sale, or nothing if no sale is active any more.
void UISaleChest::AfterOpening() {
    ShowSaleWindow();
    UpdateState(false);
    AnalyticsOnChestClick();
}

void UISaleChest::ShowSaleWindow() {
    if (_currentSale == nullptr || _menuWindowManager == nullptr || _saleManager == nullptr) return;
    const std::shared_ptr<meta::SaleManager::Sale> product = ActiveProduct();
    // A sale without a product on offer has no window to show.
    if (product == nullptr) return;
    // Both window types receive the same parameter, wrapped in std::any as their one argument, so
    // a change to WindowParam affects both.
    const SaleWindow::WindowParam param{_currentSale, product, _currentSale->IsMomentary()};
    if (_currentSale->IsCustomSale) {
        _menuWindowManager->Show<SaleCustomWindow>({std::any(param)});
    } else {
        _menuWindowManager->Show<SaleWindow>({std::any(param)});
    }
}

void UISaleChest::AnalyticsOnChestClick() {
    if (_currentSale == nullptr || _gameAnalyticsGroup == nullptr) return;
    std::string ids;
    // A flag rather than the index decides on the comma, because null products are skipped: a,
    // null, b gives "a,b", and a leading null leaves no leading comma.
    bool first = true;
    for (const auto& product : _currentSale->Products) {
        if (product == nullptr) continue;
        if (!first) ids += ",";
        ids += product->Id;
        first = false;
    }
    _gameAnalyticsGroup->SaleChestClick(_currentSale->Name, ids);
}

// The checks come before anything is written, so a false result leaves the sale unshown and the
// next update tries again.
bool UISaleChest::TryOpenWindow() {
    if (_currentSale == nullptr || _currentSale->IsFirstShow || _saleManager == nullptr) return false;
    const std::shared_ptr<meta::SaleManager::Sale> product = ActiveProduct();
    if (product == nullptr || !product->IsInitialized) return false;
    if (!_currentSale->IsAllCustomArtLoaded()) return false;
    if (_gameManager != nullptr && _gameManager->GetPreviousState() == save::GameState::Empty &&
        _currentSale->Placement != meta::EPlacement::Launch) {
        return false;
    }
    const core::DateTime now = GetDateTime();
    // kMinDateTime stands for a trigger date that was not set. A one-hour sale triggered at 10:00
    // and first shown at 10:20 ends at 11:00; without a trigger date it runs from the showing and
    // ends at 11:20.
    _currentSale->StartDate = _currentSale->TriggerDate == meta::kMinDateTime ? now : _currentSale->TriggerDate;
    // Marked shown before the save: a quit right after must not show it again.
    _currentSale->IsFirstShow = true;
    _currentSale->LastShowTime = now;
    _saleManager->SaveSales();
    ShowSaleWindow();
    if (_gameAnalyticsGroup != nullptr) {
        // Without a purchase manager the event is still sent, with a default price and an empty
        // currency.
        const core::Decimal price = _inAppManager != nullptr ? _inAppManager->GetPrice(product->Id) : core::Decimal{};
        const std::string currency = _inAppManager != nullptr ? _inAppManager->GetPriceCurrency(product->Id) : "";
        _gameAnalyticsGroup->SaleEnabled(_currentSale->Name, price, currency, product->AnalyticsPrice, product->Id);
    }
    return true;
}

void UISaleChest::OnDisable() { _opening.Cancel(); }

// The subscriptions and the click handler capture this, so they are released here and cannot call
// into a destroyed widget.
void UISaleChest::OnDestroy() {
    _opening.Cancel();
    _subscriptions.clear();
    _openClick.Reset();
}

void UISaleChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("OpenButton", OpenButton);
    fields.Field("Text", Text);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_openAnimation", _openAnimation);
    fields.Field("_noAdsOpenAnimation", _noAdsOpenAnimation);
}

}  // namespace ui
