/*
 * Runs the store window that shows a short selection of packs and coin items taken from pools.
 * Show starts a routine that returns the old views, runs BuildPacks to place new ones and fades
 * them in one after another; Hide plays the closing tweens and a routine that fades the views out
 * and returns them. Store signals, subscribed in Initialize, rebuild the list through
 * ReBuildPacks. The routines share the view lists across their waits, so a routine that walks the
 * lists has to be stopped before they are emptied from outside.
 */
#include "ui/windows/store/PremiumMarketWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "online/network/NetworkSignals.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/abtests/ABTests.h"
#include "online/remote/abtests/IABTest.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/StoreViewLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

using platform::routines::Routine;
using platform::routines::WaitUntil;
using platform::routines::WaitWhile;

float RectHeight(platform::ui::RectTransform* rect) { return rect != nullptr ? rect->rect().height : 0.0f; }

// The button's parent, where the placed views line up.
platform::engine::SceneObject* ButtonParent(UIButton2022* button) {
    return button != nullptr ? button->gameObject().parent() : nullptr;
}

// An alpha of 0.05 or less counts as faded out, and so does a missing group.
bool AboveFadedOut(platform::ui::CanvasGroup* group) { return group != nullptr && group->alpha() > 0.05f; }

}  // namespace

// The services taken by pointer may be null and are tested where they are used; those taken by
// reference are used without a test. Registration comes last, when every member the manager could
// lead to is set.
void PremiumMarketWindow::Construct(WindowManager& windowManager, meta::IPremiumMarketShop& premiumMarket,
                                    PremiumMarketItem::Pool& premiumMarketItemPool,
                                    PremiumMarketItemPack::Pool& premiumMarketItemPackPool,
                                    PremiumMarketSaleItem::Pool& premiumMarketItemSalePool,
                                    app::AsyncManager& asyncManager, meta::ISaleManager* saleManager,
                                    online::IABTestManager* abTestManager, meta::ICoinManager& coinManager,
                                    app::IGameStateSource& gameManager,
                                    meta::CrossPromoButtonManager* crossPromoButtonManager) {
    _premiumMarket = &premiumMarket;
    _premiumMarketItemPool = &premiumMarketItemPool;
    _premiumMarketItemPackPool = &premiumMarketItemPackPool;
    _premiumMarketItemSalePool = &premiumMarketItemSalePool;
    _asyncManager = &asyncManager;
    _saleManager = saleManager;
    _abTestManager = abTestManager;
    _coinManager = &coinManager;
    _gameManager = &gameManager;
    _crossPromoButtonManager = crossPromoButtonManager;
    windowManager.RegisterWindow(*this);
}

void PremiumMarketWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* full = _fullButton.Get()) _fullClick = full->onClick().Add([this] { OnFullButton(); });
    for (platform::ui::RectTransform* rect : {_headerRectTransform.Get(), _closeRectTransform.Get()}) {
        if (rect == nullptr) continue;
        platform::engine::Vector3 position = rect->transform().localPosition();
        // Raises the header and the close button by their own height, the place from which Show
        // slides them down and to which Hide returns them. A header 80 high at y 100 waits at 180,
        // slides to 100 and goes back to 180.
        rect->transform().SetLocalPosition({position.x, position.y + RectHeight(rect), 0.0f});
    }
    if (auto* block = _blockLayer.Get()) block->SetActive(false);
    // Cleared first, so a repeated Initialize does not leave two handlers for one signal.
    _storeSubscriptions.clear();
    // The cross-promotion signal is subscribed only where the bus declares it, as that feature may
    // be absent; the other signals are expected to exist.
    if (_signalBus->IsDeclared<meta::CrossPromoButtonUpdatedSignal>()) {
        _storeSubscriptions.push_back(
            _signalBus->Subscribe<meta::CrossPromoButtonUpdatedSignal>([this](const auto&) { OnCrossPromoUpdated(); }));
    }
    _storeSubscriptions.push_back(
        _signalBus->Subscribe<meta::PremiumMarketUpdatedSignal>([this](const auto&) { OnPremiumMarketUpdated(); }));
    _storeSubscriptions.push_back(_signalBus->Subscribe<meta::PremiumMarketIAPPurchaseSignal>(
        [this](const auto&) { OnPremiumMarketIAPPurchase(); }));
    _storeSubscriptions.push_back(_signalBus->Subscribe<online::NetworkStatusChangedSignal>([](const auto&) {}));
}

// The routines stop before the views go back, because they hold positions in the view lists while
// they wait. The visible rebuild needs a stop of its own, as StopRoutines leaves it out.
void PremiumMarketWindow::Dispose() {
    BaseWindow::Dispose();
    StopRoutines();
    platform::routines::StopRoutine(_rebuildVisibleRoutine);
    DespawnAllListElements();
    _storeSubscriptions.clear();
    _fullClick = {};
}

// _rebuildVisibleRoutine is left out on purpose of order: RebuildVisible calls ReBuildPacks, which
// calls this, and would otherwise stop the very routine it is running in.
void PremiumMarketWindow::StopRoutines() {
    for (platform::routines::RoutineHandle* handle : {&_itemsFadeInRoutine, &_itemsFadeOutRoutine, &_buildPacksRoutine}) {
        platform::routines::StopRoutine(*handle);
        *handle = {};
    }
}

void PremiumMarketWindow::Show(std::vector<std::any> args) {
    _onFullButtonClick = false;
    _signalBus->TryFire(online::NetworkForceCheckSignal{});
    // The start of the visit; Hide subtracts it to report the time spent in the store.
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::PremiumMarket);
    if (auto* coins = _coinsValue.Get()) coins->SetText(FormatCoins(_coinManager->GetCount()));
    BaseWindow::Show(std::move(args));

    platform::tween::Sequence sequence = platform::tween::Tween::Sequence();
    if (auto* coinsBox = _coinsRectTransform.Get()) {
        // A short pop of the coin box: up to 1.1 and back to 1.0, 0.2 seconds in all.
        sequence.Append(platform::tween::DOScale(coinsBox->transform(), 1.1f, 0.1f))
            .Append(platform::tween::DOScale(coinsBox->transform(), 1.0f, 0.1f));
    }
    for (platform::ui::RectTransform* rect : {_headerRectTransform.Get(), _closeRectTransform.Get()}) {
        if (rect == nullptr) continue;
        const float y = rect->transform().localPosition().y;
        // Inserted at time 0, so the slides run alongside the coin pop instead of waiting for it.
        // The distance is the rect's height, the same amount Initialize added.
        sequence.Insert(0, platform::tween::DOLocalMoveY(rect->transform(), y - RectHeight(rect), 0.3f)
                               .SetEase(platform::tween::Ease::OutElastic));
    }
    // An earlier fade-in is stopped first; two at once would both empty and refill the same lists.
    platform::routines::StopRoutine(_itemsFadeInRoutine);
    _itemsFadeInRoutine = platform::routines::StartRoutine(*_asyncManager, ItemsFadeIn());
}

// The early return keeps a second call from reporting the visit again or sliding the header a
// second time.
void PremiumMarketWindow::Hide() {
    if (!IsShowing()) return;
    // A fade-in still on its way would go on revealing views that are now to fade out.
    platform::routines::StopRoutine(_itemsFadeInRoutine);
    _itemsFadeInRoutine = {};
    if (_gameAnalyticsGroup != nullptr) {
        const float seconds = platform::engine::Time::realtimeSinceStartup() - _spentTime;
        // Whole seconds, rounded to the nearest; in the default rounding mode a half goes to the
        // even number, so 12.5 is reported as 12 and 13.5 as 14.
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::PremiumMarket,
                                             static_cast<int>(std::nearbyint(seconds)));
    }
    platform::engine::SceneObject* block = _blockLayer.Get();
    // The info panel is closed with its own animation only when the block layer is up; otherwise
    // there is nothing to shrink.
    if (block != nullptr && block->activeSelf() && _blockInfoItem != nullptr) {
        platform::engine::Transform& panel = *_blockInfoItem;
        platform::ui::CanvasGroup* panelAlpha = panel.gameObject().GetComponent<platform::ui::CanvasGroup>();
        // Brings tweens still running on the panel to their end, so that they do not compete with
        // the closing ones for its scale and alpha.
        platform::tween::Complete(panel, true);
        if (panelAlpha != nullptr) platform::tween::Complete(*panelAlpha, true);
        platform::tween::Sequence closing = platform::tween::Tween::Sequence();
        closing.Append(platform::tween::DOScale(panel, 0.2f, 0.1f));
        if (panelAlpha != nullptr) closing.Join(platform::tween::DOFade(*panelAlpha, 0.0f, 0.1f));
        // The completion runs later, when the layer or the panel may already be destroyed. It
        // therefore holds object references and asks them again instead of keeping raw pointers.
        platform::engine::ObjectRef<platform::engine::SceneObject> blockRef(block);
        platform::engine::ObjectRef<platform::engine::SceneObject> panelRef(&panel.gameObject());
        closing.OnComplete([blockRef, panelRef] {
            if (auto* layer = blockRef.Get()) layer->SetActive(false);
            if (auto* info = panelRef.Get()) {
                // Scale and alpha return to 1 once the layer is hidden, so the panel is whole the
                // next time it is opened and the reset is not seen.
                info->transform().SetLocalScale({1, 1, 1});
                if (auto* alpha = info->GetComponent<platform::ui::CanvasGroup>()) alpha->SetAlpha(1);
            }
        });
    }
    platform::tween::Sequence sliding = platform::tween::Tween::Sequence();
    for (platform::ui::RectTransform* rect : {_headerRectTransform.Get(), _closeRectTransform.Get()}) {
        if (rect == nullptr) continue;
        const float y = rect->transform().localPosition().y;
        // The reverse of the slide in Show, by the same height, so the next Show starts from the
        // raised place.
        sliding.Insert(0, platform::tween::DOLocalMoveY(rect->transform(), y + RectHeight(rect), 0.2f));
    }
    platform::routines::StopRoutine(_itemsFadeOutRoutine);
    _itemsFadeOutRoutine = platform::routines::StartRoutine(*_asyncManager, ItemsFadeOut());
    BaseWindow::Hide();
    // Closing the store after a lost level leads back to the level's briefing.
    if (!_onFullButtonClick && _gameManager->GetCurrentState() == save::GameState::GameOver &&
        _windowManager != nullptr && _windowManager->IsRegistered<BriefingWindow>()) {
        _windowManager->Show<BriefingWindow>();
    }
}

// Puts the coin box and the close button back on for the next visit. The views may have gone back
// already at the end of the fade-out; the lists are then empty and the call here returns none
// twice. The button flag is cleared only now, after Hide has read it.
void PremiumMarketWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (auto* coins = _coinsValue.Get()) {
        if (auto* parent = coins->gameObject().parent()) parent->SetActive(true);
    }
    if (auto* close = _closeRectTransform.Get()) close->gameObject().SetActive(true);
    DespawnAllListElements();
    _onFullButtonClick = false;
}

// StopRoutines also ends a running fade, which would otherwise go on walking the lists that the
// next line empties. BuildPacks needs them empty, as it counts the items already placed.
void PremiumMarketWindow::ReBuildPacks() {
    StopRoutines();
    DespawnAllListElements();
    _buildPacksRoutine = platform::routines::StartRoutine(*_asyncManager, BuildPacks());
}

namespace {

// A view that dies with the window (its children go first) is not handed back.
template <class TPool, class TView>
void GiveBack(TPool& pool, TView* view) {
    // Accepts null, so the caller can pass the sale view without a test.
    if (view != nullptr && !view->gameObject().IsBeingDestroyed()) pool.Despawn(view);
}

}  // namespace

void PremiumMarketWindow::DespawnAllListElements() {
    // Last first: the pools hand out the last one given back, so the next show
    // gives each view the product it drew before, and its texts and pictures stand.
    for (auto pack = _packs.rbegin(); pack != _packs.rend(); ++pack) GiveBack(*_premiumMarketItemPackPool, *pack);
    _packs.clear();
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) GiveBack(*_premiumMarketItemPool, *item);
    _items.clear();
    // The member is emptied before the view is handed back, so nothing called from the pool can
    // still find it through the window.
    PremiumMarketSaleItem* sale = std::exchange(_sale, nullptr);
    GiveBack(*_premiumMarketItemSalePool, sale);
    _isInitialized = false;
}

// Finishes older tweens on the view and its group, then plays a bounce of 1.05, 0.95 and 1.0. The
// steps take 0.1 + 0.05 + 0.05 = 0.2 seconds, the length of the fade inserted at 0, so both end
// together. The view is set as the sequence's target so that a later Complete on it finds the
// sequence.
void PremiumMarketWindow::DoItemFadeInSequence(platform::engine::Transform& view, platform::ui::CanvasGroup& alphaGroup) {
    platform::tween::Complete(view, true);
    platform::tween::Complete(alphaGroup, true);
    platform::tween::Tween::Sequence()
        .SetTarget(&view)
        .Append(platform::tween::DOScale(view, 1.05f, 0.1f))
        .Append(platform::tween::DOScale(view, 0.95f, 0.05f))
        .Append(platform::tween::DOScale(view, 1.0f, 0.05f))
        .Insert(0, platform::tween::DOFade(alphaGroup, 1.0f, 0.2f));
}

void PremiumMarketWindow::DoItemFadeOutSequence(platform::engine::Transform& view) {
    platform::ui::CanvasGroup& alphaGroup = AlphaGroupOn(view.gameObject());
    platform::tween::Complete(view, true);
    platform::tween::Complete(alphaGroup, true);
    platform::tween::Tween::Sequence()
        .SetTarget(&view)
        .Append(platform::tween::DOScale(view, 0.5f, 0.2f))
        .Join(platform::tween::DOFade(alphaGroup, 0.0f, 0.2f));
}

void PremiumMarketWindow::OnFullButton() {
    // Set before Hide, which reads it: the full store is taking over, so the briefing must not
    // open even after a lost level.
    _onFullButtonClick = true;
    if (_windowManager == nullptr) return;
    if (_windowManager->IsRegistered<PremiumMarketFullWindow>()) _windowManager->Show<PremiumMarketFullWindow>();
    _windowManager->Hide(*this);
}

// A visible window rebuilds and then shows itself again; a hidden one only rebuilds its list.
void PremiumMarketWindow::OnCrossPromoUpdated() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[PremiumMarketWindow] Cross promo updated, reinitialize");
    if (gameObject().activeInHierarchy()) {
        // A newer update replaces a rebuild in progress. This routine runs on the window itself
        // and ends when the window is deactivated, unlike the others, which run on the async
        // manager.
        platform::routines::StopRoutine(_rebuildVisibleRoutine);
        _rebuildVisibleRoutine =
            platform::routines::StartRoutine(*this, RebuildVisible(), platform::routines::RoutineLifetime::UntilDeactivated);
    } else {
        ReBuildPacks();
    }
}

Routine PremiumMarketWindow::RebuildVisible() {
    ReBuildPacks();
    // BuildPacks finishes only when the market is initialised, so Show is held back until then as
    // well.
    co_await WaitWhile([this] { return platform::routines::IsRunning(_buildPacksRoutine); });
    Show({});
}

void PremiumMarketWindow::OnPremiumMarketUpdated() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[PremiumMarketWindow] PremiumMarket updated, reinitialize");
    ReBuildPacks();
}

void PremiumMarketWindow::OnPremiumMarketIAPPurchase() {
    if (_logSystem != nullptr) _logSystem->LogDebug("[PremiumMarketWindow] PremiumMarket IAP purchase, reinitialize");
    ReBuildPacks();
}

// While an initialised sale that is not momentary is active, the second pack is hidden; with no
// such sale it is shown. A running, enabled sale test leaves the pack as it is.
void PremiumMarketWindow::OnSaleUpdated() {
    std::shared_ptr<meta::SaleV2> sale = _saleManager != nullptr ? _saleManager->GetActiveSale() : nullptr;
    // Copied, so both log lines carry the same name and a missing sale simply gives an empty one.
    const std::string name = sale ? sale->Name : std::string();
    if (_logSystem != nullptr) _logSystem->LogDebug("[PremiumMarketWindow] Sale update start, name: ", name);
    bool testOn = false;
    if (_abTestManager != nullptr) {
        auto test = _abTestManager->GetRunningTest(online::ABTestName(online::ABTests::PremiumMarketSale));
        testOn = test != nullptr && test->IsEnabled();
    }
    // Index 1 is the second pack in the order BuildPacks placed them; with fewer than two there is
    // nothing to switch.
    if (_packs.size() > 1 && !testOn) {
        const bool show = !sale || !sale->IsInitialized() || sale->IsMomentary();
        _packs[1]->gameObject().SetActive(show);
    }
    if (_logSystem != nullptr) _logSystem->LogDebug("[PremiumMarketWindow] Sale update end, name: ", name);
}

// A missing save manager or profile counts as not having paid, which picks the first branch of
// BuildPacks.
bool PremiumMarketWindow::IsPayUser() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->GetIsPayUser();
}

// Collects either the packs or the plain coin items, lowest Coins first; BuildPacks picks by
// position and depends on this order. Null products are skipped. The caller's vector is cleared
// and refilled, so its storage is used again at the next build.
void PremiumMarketWindow::ProductsOfKind(bool packs, std::vector<ProductPtr>& out) const {
    out.clear();
    for (const ProductPtr& product : _premiumMarket->GetProducts()) {
        if (product && product->IsPack() == packs) out.push_back(product);
    }
    // Insertion sort: stable, and it needs no buffer of its own.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison keeps equal products in the market's order: amounts 500, 100, 500
        // become 100, 500, 500 with the two 500s as they came. The cost grows with the square of
        // the count, which suits a short product list.
        for (std::size_t j = i; j > 0 && out[j]->Coins < out[j - 1]->Coins; --j) std::swap(out[j], out[j - 1]);
    }
}

// The order of calls matters: the fade-in follows the list from the front, and OnSaleUpdated
// addresses a pack by its index.
void PremiumMarketWindow::PlacePack(const ProductPtr& product) {
    _packs.push_back(_premiumMarketItemPackPool->Spawn(product, _packTransform));
}

void PremiumMarketWindow::PlaceItem(const ProductPtr& product) {
    _items.push_back(_premiumMarketItemPool->Spawn(product, _itemTransform));
}

// The button starts transparent and is revealed at the end of the fade-in. Its parent, not the
// button, is moved behind the views spawned before it, so this must come after the placing.
void PremiumMarketWindow::PlaceButtonLast(UIButton2022* button) {
    if (button == nullptr) return;
    if (platform::ui::CanvasGroup* group = NearestAlphaGroup(button->gameObject())) group->SetAlpha(0);
    if (platform::engine::SceneObject* parent = ButtonParent(button)) parent->transform().SetAsLastSibling();
}

// Chooses which products get a view, by their place in the sorted lists. It appends to _packs and
// _items without clearing them, so the callers return the old views first.
Routine PremiumMarketWindow::BuildPacks() {
    const bool storeEntry = _crossPromoButtonManager != nullptr && _crossPromoButtonManager->IsStoreEnabled();
    // The store's promotion entry takes the room of one coin item: two items with it, three
    // without.
    const std::size_t limit = storeEntry ? 2 : 3;
    ProductsOfKind(true, _packProducts);
    ProductsOfKind(false, _itemProducts);
    const auto placePackAt = [this](long position) {
        // Positions are signed so that one below zero, such as n - 3 with two packs, is dropped
        // here instead of wrapping round to a huge index.
        if (position >= 0 && position < static_cast<long>(_packProducts.size())) PlacePack(_packProducts[position]);
    };
    const auto placeItemAt = [this](long position) {
        if (position >= 0 && position < static_cast<long>(_itemProducts.size())) PlaceItem(_itemProducts[position]);
    };
    if (!IsPayUser()) {
        // From four packs up, the first and third by Coins are shown; from exactly three, the
        // first two. With fewer, no pack is placed.
        if (_packProducts.size() >= 4) {
            placePackAt(0);
            placePackAt(2);
        } else if (_packProducts.size() == 3) {
            placePackAt(0);
            placePackAt(1);
        }
        for (const ProductPtr& item : _itemProducts) {
            // Counts the views already in the list, so the loop stops at the limit and uses the
            // items with the fewest Coins.
            if (_items.size() >= limit) break;
            PlaceItem(item);
        }
    } else {
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        const long maxBundle = profile != nullptr ? profile->GetMaxBundle() : 0;
        const long maxHardPack = profile != nullptr ? profile->GetMaxHardPack() : 0;
        // The window of packs moves up with the profile's value but stays inside the list. With a
        // maxBundle of 1 and six packs, n is min(5, 6) = 5 and positions 2 and 4 are placed; with
        // a maxBundle of 9, n is 6 and positions 3 and 5 are.
        const long n = std::min(maxBundle + 4, static_cast<long>(_packProducts.size()));
        placePackAt(n - 3);
        placePackAt(n - 1);
        // The items are placed from the top of their window down. With a maxHardPack of 0 and six
        // items, m is 4 and positions 3 and 2 are placed, then position 1 if the promotion entry
        // leaves room.
        const long m = std::min(maxHardPack + 4, static_cast<long>(_itemProducts.size()));
        placeItemAt(m - 1);
        placeItemAt(m - 2);
        if (!storeEntry) placeItemAt(m - 3);
    }
    // The promotion button goes first and the full store button second, so where their parents are
    // siblings the full store button ends up last.
    PlaceButtonLast(_promoButton.Get());
    PlaceButtonLast(_fullButton.Get());
    // The views are placed by now. The wait keeps this routine running, and with it everyone
    // waiting on _buildPacksRoutine, until the market reports that it is initialised.
    co_await WaitUntil([this] { return _premiumMarket->IsInitialized(); });
    _isInitialized = true;
}

Routine PremiumMarketWindow::ItemsFadeIn() { co_await FadeInViews(); }

// Returns the old views, builds new ones, halves every scale and then reveals the views in turn:
// sale, packs, items, buttons. The loops keep iterators into the lists across their waits, so
// anything that changes the lists must stop this routine first, as ReBuildPacks does.
Routine PremiumMarketWindow::FadeInViews() {
    DespawnAllListElements();
    _buildPacksRoutine = platform::routines::StartRoutine(*_asyncManager, BuildPacks());
    co_await WaitWhile([this] { return platform::routines::IsRunning(_buildPacksRoutine); });

    // Halves whatever scale the view has. The reveal aims at fixed scales, so it ends at 1 from
    // any start: a button parent left at 0.5 by the fade-out begins at 0.25 and still arrives at
    // 1.
    const auto halve = [](platform::engine::Transform& view) { view.SetLocalScale(view.localScale() * 0.5f); };
    if (_sale != nullptr && _sale->gameObject().activeSelf()) halve(_sale->transform());
    for (PremiumMarketItemPack* pack : _packs) {
        if (pack->gameObject().activeSelf()) halve(pack->transform());
    }
    for (PremiumMarketItem* item : _items) {
        if (item->gameObject().activeSelf()) halve(item->transform());
    }
    // All scales are set before the first reveal starts, so a view waiting for its turn is already
    // small.
    for (UIButton2022* button : {_promoButton.Get(), _fullButton.Get()}) {
        if (platform::engine::SceneObject* parent = ButtonParent(button)) halve(parent->transform());
    }

    if (_sale != nullptr && _sale->gameObject().activeSelf()) {
        platform::ui::CanvasGroup* group = _sale->GetCanvasGroup();
        DoItemFadeInSequence(_sale->transform(), *group);
        // Waits for the alpha to reach the threshold, not for the sequence to end; that moment
        // starts the next view, which makes the cascade.
        co_await WaitWhile([group] { return group->alpha() < kFadeThreshold; });
    }
    for (PremiumMarketItemPack* pack : _packs) {
        // A hidden view, such as the pack that OnSaleUpdated switches off, is passed over and
        // costs no waiting time.
        if (!pack->gameObject().activeSelf()) continue;
        platform::ui::CanvasGroup* group = pack->GetCanvasGroup();
        DoItemFadeInSequence(pack->transform(), *group);
        co_await WaitWhile([group] { return group->alpha() < kFadeThreshold; });
    }
    for (PremiumMarketItem* item : _items) {
        if (!item->gameObject().activeSelf()) continue;
        platform::ui::CanvasGroup* group = item->GetCanvasGroup();
        DoItemFadeInSequence(item->transform(), *group);
        co_await WaitWhile([group] { return group->alpha() < kFadeThreshold; });
    }
    for (UIButton2022* button : {_promoButton.Get(), _fullButton.Get()}) {
        if (button == nullptr || !button->gameObject().activeSelf()) continue;
        platform::engine::SceneObject* parent = ButtonParent(button);
        platform::ui::CanvasGroup* group = NearestAlphaGroup(button->gameObject());
        // A button needs both parts: the parent carries the scale, the nearest group carries the
        // alpha. Without either it is skipped, since the wait below would have nothing to watch.
        if (parent == nullptr || group == nullptr) continue;
        DoItemFadeInSequence(parent->transform(), *group);
        co_await WaitUntil([group] { return group->alpha() >= 0.95f; });
    }
}

Routine PremiumMarketWindow::ItemsFadeOut() { co_await FadeOutViews(); }

// Starts all the fades together, where the fade-in goes one by one, and then returns the views to
// their pools.
Routine PremiumMarketWindow::FadeOutViews() {
    if (_sale != nullptr && _sale->gameObject().activeSelf()) DoItemFadeOutSequence(_sale->transform());
    for (PremiumMarketItemPack* pack : _packs) {
        // Inactive views get no tween; DespawnAllListElements still returns them with the rest.
        if (pack->gameObject().activeSelf()) DoItemFadeOutSequence(pack->transform());
    }
    for (PremiumMarketItem* item : _items) {
        if (item->gameObject().activeSelf()) DoItemFadeOutSequence(item->transform());
    }
    for (UIButton2022* button : {_promoButton.Get(), _fullButton.Get()}) {
        if (platform::engine::SceneObject* parent = ButtonParent(button)) DoItemFadeOutSequence(parent->transform());
    }
    // Waits only while every kind is still visible: with no sale view placed
    // the views go back at once.
    co_await WaitWhile([this] {
        const bool saleVisible = _sale != nullptr && AboveFadedOut(_sale->GetCanvasGroup());
        const bool packVisible = std::any_of(_packs.begin(), _packs.end(),
                                             [](PremiumMarketItemPack* p) { return AboveFadedOut(p->GetCanvasGroup()); });
        const bool itemVisible = std::any_of(_items.begin(), _items.end(),
                                             [](PremiumMarketItem* i) { return AboveFadedOut(i->GetCanvasGroup()); });
        const auto buttonVisible = [](UIButton2022* button) {
            return button != nullptr && AboveFadedOut(NearestAlphaGroup(button->gameObject()));
        };
        return saleVisible && packVisible && itemVisible && buttonVisible(_fullButton.Get()) &&
               buttonVisible(_promoButton.Get());
    });
    // Returning the views also resets their alpha through the pools, so the tweens need not have
    // reached zero.
    DespawnAllListElements();
}

// The base window's fields are described first, then the scene references that this window's
// methods test for null before use.
void PremiumMarketWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_coinsValue", _coinsValue);
    fields.Field("_coinsRectTransform", _coinsRectTransform);
    fields.Field("_headerRectTransform", _headerRectTransform);
    fields.Field("_closeRectTransform", _closeRectTransform);
    fields.Field("_fullButton", _fullButton);
    fields.Field("_promoButton", _promoButton);
    fields.Field("_packTransform", _packTransform);
    fields.Field("_itemTransform", _itemTransform);
    fields.Field("_blockLayer", _blockLayer);
    fields.Field("_blockInfoItem", _blockInfoItem);
}

}  // namespace ui
