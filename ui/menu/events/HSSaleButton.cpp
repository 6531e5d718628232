/*
 * Presents one sale on a pooled button: works out when it ends, counts down to that time, and
 * opens the sale's window on a tap or by itself the first time. Reinitialize and OnButtonClick
 * both go through TryOpenWindow, which checks that there is a sale, to OpenWindow, which picks the
 * custom or the plain window. The start date, first-show mark and last-show time are written to
 * the shared sale object, so they outlast the button's return to the pool.
 */
#include "ui/menu/events/HSSaleButton.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleTime.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/events/EventClock.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"

#include <chrono>

namespace ui {

namespace {

const std::string kNoSaleName;

}  // namespace

void HSSaleButton::Construct(core::ILocalizationSystem* localizationSystem, meta::ISaleManager* saleManager,
                             online::INetworkTimeManager* networkTimeManager, meta::IPurchaseManager* inAppManager,
                             app::IGameStateSource* gameState) {
    _localizationSystem = localizationSystem;
    _saleManager = saleManager;
    _networkTimeManager = networkTimeManager;
    _inAppManager = inAppManager;
    _gameState = gameState;
    _menuWindows.Set(_menuWindowManager);
}

// The name is returned by reference, so the case without a sale needs a string that outlives the
// call.
const std::string& HSSaleButton::SaleName() const { return _currentSale != nullptr ? _currentSale->Name : kNoSaleName; }

core::DateTime HSSaleButton::Now() const { return EventNow(_networkTimeManager); }

void HSSaleButton::Reinitialize(std::shared_ptr<meta::SaleV2> sale, platform::engine::SceneObject* parent) {
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[HSSaleButton] Reinitialize");
        if (sale != nullptr) _logSystem->LogDebug("[HSSaleButton] ", sale->Name);
    }
    gameObject().SetParent(parent, false);
    _menuWindows.Refresh();
    _currentSale = std::move(sale);
    if (_currentSale == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    const core::DateTime now = Now();
    // A sale keeps the start it has: giving it now at every rebuild would
    // move its end further away each time.
    if (_currentSale->TriggerDate != meta::kMinDateTime) {
        _currentSale->StartDate = _currentSale->TriggerDate;
    } else if (_currentSale->StartDate == meta::kMinDateTime) {
        _currentSale->StartDate = now;
    }
    // With a trigger date of 10:00 and a duration of two hours the end is 12:00, whether the
    // button is rebuilt at 10:30 or at 11:30.
    _finishTime = _currentSale->StartDate + std::chrono::duration_cast<std::chrono::milliseconds>(_currentSale->Duration);
    _isTimerTicking = true;
    platform::ui::Text* text = _timerText.Get();
    if (_currentSale->IsInfiniteSale && text != nullptr) {
        text->SetText("∞");
        // No count of seconds equals -2, so a later timed sale on this button is sure to overwrite
        // the infinity sign.
        _shownSeconds = -2;
    }

    const bool shown = _currentSale->OfferedProduct() != nullptr;
    gameObject().SetActive(shown);
    // Returning here leaves IsFirstShow unset, so a sale without an offered product does not use
    // up its automatic opening.
    if (!shown) return;

    const bool atStartUp = _gameState != nullptr && _gameState->GetPreviousState() == save::GameState::Empty;
    // IsFirstShow is true once the sale has had its first show. If the previous game state is
    // Empty, a sale whose placement is not Launch is passed over unmarked, and a later rebuild can
    // still open it. The mark is set before the window opens, so a rebuild during the opening does
    // not open it again.
    if (!_currentSale->IsFirstShow && !(atStartUp && _currentSale->Placement != meta::EPlacement::Launch)) {
        _currentSale->IsFirstShow = true;
        _currentSale->LastShowTime = now;
        if (_saleManager != nullptr) _saleManager->SaveSales();
        TryOpenWindow();
    }
}

void HSSaleButton::ShowCountdown(core::DateTime now) {
    platform::ui::Text* text = _timerText.Get();
    const core::TimeSpan left = CountdownSpan(_finishTime - now);
    // With 5,400 ms left this gives 5, and the text is not rewritten until less than 5,000 ms
    // remain.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    if (seconds == _shownSeconds || text == nullptr) return;
    _shownSeconds = seconds;
    text->SetText(_localizationSystem != nullptr ? core::FormatHelper::FormatGenericCountDown(*_localizationSystem, left)
                                                 : std::to_string(seconds));
}

void HSSaleButton::RefreshTimer() {
    if (_currentSale == nullptr || !_isTimerTicking || _currentSale->IsInfiniteSale) return;
    const core::DateTime now = Now();
    if (now < _finishTime) {
        ShowCountdown(now);
        return;
    }
    // Ended: the countdown stays at zero.
    _isTimerTicking = false;
    // Passing the end itself as the current time gives a span of exactly zero, however late this
    // frame comes.
    ShowCountdown(_finishTime);
}

void HSSaleButton::OnButtonClick() {
    UpdateNotification();
    if (_logSystem != nullptr) _logSystem->LogDebug("[HSSaleButton] OnButtonClick");
    TryOpenWindow();
    if (_currentSale == nullptr || _gameAnalyticsGroup == nullptr) return;
    // Null products are skipped, and a comma is added only once an id is present: "a", null, "b"
    // gives "a,b".
    std::string ids;
    for (const auto& product : _currentSale->Products) {
        if (product == nullptr) continue;
        if (!ids.empty()) ids += ",";
        ids += product->Id;
    }
    _gameAnalyticsGroup->SaleChestClick(_currentSale->Name, ids);
}

void HSSaleButton::TryOpenWindow() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[HSSaleButton] TryOpenWindow");
    if (_currentSale != nullptr) OpenWindow();
}

// Needs a current sale, which TryOpenWindow checks. The analytics report goes out before the
// window conditions are tested, so it is also sent when the product is not initialized or no menu
// is found.
void HSSaleButton::OpenWindow() {
    const std::shared_ptr<meta::SaleManager::Sale> product = _currentSale->OfferedProduct();
    if (product != nullptr) {
        if (_gameAnalyticsGroup != nullptr) {
            // Without a purchase manager the report still goes out, with a default price and an
            // empty currency.
            const core::Decimal price = _inAppManager != nullptr ? _inAppManager->GetPrice(product->Id) : core::Decimal{};
            const std::string currency = _inAppManager != nullptr ? _inAppManager->GetPriceCurrency(product->Id) : "";
            _gameAnalyticsGroup->SaleEnabled(_currentSale->Name, price, currency, product->AnalyticsPrice, product->Id);
        }
        MenuWindowManager* menu = _menuWindows.Get();
        if (product->IsInitialized && menu != nullptr) {
            const SaleWindow::WindowParam param{_currentSale, product, _currentSale->IsMomentary()};
            if (_currentSale->IsCustomSale) {
                if (_logSystem != nullptr) _logSystem->LogDebug("[HSSaleButton] Try Open SaleCustomWindow");
                menu->Show<SaleCustomWindow>({std::any(param)});
            } else {
                if (_logSystem != nullptr) _logSystem->LogDebug("[HSSaleButton] Try Open SaleWindow");
                menu->Show<SaleWindow>({std::any(param)});
            }
        }
    }
    _currentSale->LastShowTime = Now();
}

// With the sale gone, RefreshTimer and TryOpenWindow have nothing to do. _shownSeconds is kept
// because the text is not cleared either, so the two still agree at the next use.
void HSSaleButton::Despawned() {
    _currentSale.reset();
    gameObject().SetActive(false);
    _isTimerTicking = false;
}

void HSSaleButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    fields.Field("_timerText", _timerText);
}

}  // namespace ui
