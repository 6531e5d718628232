/*
 * Keeps two lists of pooled buttons, sales and events, in step with the managers that know what is
 * running. Initialize fills both and then subscribes; an announcement rebuilds its own list by
 * returning the old buttons and spawning new ones, then recounts both lists to set the visibility
 * of the scroll and its arrows. The lists hold raw pointers to buttons that go back to their
 * pools, never deleted here. Construct must come first, because Initialize dereferences the signal
 * bus.
 */
#include "ui/menu/events/HSEventsScroll.h"

#include "app/flow/GameSignals.h"
#include "meta/events/EventManager.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButton2022.h"

namespace ui {

void HSEventsScroll::Construct(platform::signals::SignalBus& signalBus, meta::ISaleManager* saleManager,
                               meta::IEventManager* eventManager, HSSaleButton::Pool& hsSaleButtonPool,
                               HSEventButton::Pool& hsEventButtonPool) {
    _signalBus = &signalBus;
    _saleManager = saleManager;
    _eventManager = eventManager;
    _hsSaleButtonPool = &hsSaleButtonPool;
    _hsEventButtonPool = &hsEventButtonPool;
    _saleButtons.clear();
    _eventButtons.clear();
    // Room for the sale and a full scroll of events, so a rebuild allocates nothing.
    _saleButtons.reserve(1);
    // Eight is room, not a limit: a ninth event makes the vector grow.
    _eventButtons.reserve(8);
}

// The first fill is made directly, so what is already active shows without waiting for an
// announcement. Signals that are not declared on the bus are skipped, and the scroll then does not
// follow them.
void HSEventsScroll::Initialize() {
    HandleSales();
    HandleEvents();
    CheckScrollVisibility();
    platform::signals::SignalBus& bus = *_signalBus;
    if (bus.IsDeclared<app::GameStateStartChangeSignalPtr>()) {
        _gameStateStartChange =
            bus.Subscribe<app::GameStateStartChangeSignalPtr>([this](const app::GameStateStartChangeSignalPtr& signal) {
                if (signal != nullptr) OnGameStateStartChange(*signal);
            });
    }
    if (bus.IsDeclared<meta::EventUpdatedSignal>()) {
        _eventUpdated = bus.Subscribe<meta::EventUpdatedSignal>([this] { OnEventUpdated(); });
    }
    if (bus.IsDeclared<meta::SaleManagerUpdatedSignal>()) {
        _saleUpdated = bus.Subscribe<meta::SaleManagerUpdatedSignal>([this] { OnSaleUpdated(); });
    }
    if (bus.IsDeclared<meta::SaleCustomArtUpdated>()) {
        _saleArtUpdated = bus.Subscribe<meta::SaleCustomArtUpdated>([this] { OnSaleUpdated(); });
    }
    if (bus.IsDeclared<meta::PremiumMarketIAPPurchaseSignal>()) {
        _purchase = bus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>(
            [this](const meta::PremiumMarketIAPPurchaseSignal&) { OnSaleUpdated(); });
    }
}

// Subscriptions go first: their handlers capture this and could refill the lists after they were
// cleared.
void HSEventsScroll::Dispose() {
    _gameStateStartChange = {};
    _eventUpdated = {};
    _saleUpdated = {};
    _saleArtUpdated = {};
    _purchase = {};
    ClearSales();
    ClearEvents();
}

void HSEventsScroll::OnGameStateStartChange(const app::GameStateStartChangeSignal& signal) {
    if (signal.NewGameState != save::GameState::LevelLoading) return;
    ClearSales();
    ClearEvents();
}

void HSEventsScroll::OnEventUpdated() {
    HandleEvents();
    CheckScrollVisibility();
}

void HSEventsScroll::OnSaleUpdated() {
    HandleSales();
    CheckScrollVisibility();
}

// Null when the scroll or its content is not set; the spawn calls then pass null on as the parent.
platform::engine::SceneObject* HSEventsScroll::Content() const {
    platform::ui::ScrollRect* scroll = _scrollRect.Get();
    platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    return content != nullptr ? &content->gameObject() : nullptr;
}

void HSEventsScroll::HandleSales() {
    // The sale is fetched and held before the old button goes, so that button dropping its
    // reference cannot end the sale's life in between.
    std::shared_ptr<meta::SaleV2> sale = _saleManager != nullptr ? _saleManager->GetActiveSale() : nullptr;
    ClearSales();
    // A custom sale gets no button until its art is loaded; SaleCustomArtUpdated then leads back
    // here through OnSaleUpdated.
    if (sale == nullptr || (sale->IsCustomSale && !sale->IsAllCustomArtLoaded())) return;
    _saleButtons.push_back(_hsSaleButtonPool->Spawn(std::move(sale), Content()));
}

void HSEventsScroll::HandleEvents() {
    const auto events = _eventManager != nullptr ? _eventManager->GetCurrentEvents() : nullptr;
    ClearEvents();
    if (events == nullptr) return;
    platform::engine::SceneObject* content = Content();
    for (const std::shared_ptr<meta::IEvent>& event : *events) {
        // Null entries and events in a state other than Active get no button, so this list can be
        // shorter than the manager's.
        if (event == nullptr || event->GetEventState() != meta::EEventState::Active) continue;
        _eventButtons.push_back(_hsEventButtonPool->Spawn(event, content));
    }
}

void HSEventsScroll::ClearSales() {
    // Last first: the pool hands them out again in the order they had.
    for (auto it = _saleButtons.rbegin(); it != _saleButtons.rend(); ++it) _hsSaleButtonPool->Despawn(*it);
    _saleButtons.clear();
}

void HSEventsScroll::ClearEvents() {
    // With events A, B, C the buttons go back as C, B, A, and the next rebuild gives A its old
    // button. That button still has A in _iconEvent and keeps its icon.
    for (auto it = _eventButtons.rbegin(); it != _eventButtons.rend(); ++it) _hsEventButtonPool->Despawn(*it);
    _eventButtons.clear();
}

void HSEventsScroll::CheckScrollVisibility() {
    // Counts both lists, so it has to run after either one changes. Three entries show the scroll
    // without arrows, a fourth brings them in, and with none both scroll and arrows are hidden.
    const std::size_t count = _saleButtons.size() + _eventButtons.size();
    if (platform::ui::ScrollRect* scroll = _scrollRect.Get()) scroll->gameObject().SetActive(count > 0);
    const bool arrows = count > static_cast<std::size_t>(kEntriesWithoutArrows);
    if (UIButton2022* up = _upButton.Get()) up->gameObject().SetActive(arrows);
    if (UIButton2022* down = _downButton.Get()) down->gameObject().SetActive(arrows);
}

void HSEventsScroll::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_scrollRect", _scrollRect);
    fields.Field("_upButton", _upButton);
    fields.Field("_downButton", _downButton);
}

}  // namespace ui
