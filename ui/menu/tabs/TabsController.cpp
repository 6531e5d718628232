/*
 * Turns a page's order into an anchored position of the strip and slides it there. Initialize
 * needs the bus and the sub-canvas from Construct; it measures the screen, fits the grid cells and
 * sorts the pages. After that SetTargetTab does the arithmetic and MoveTo the movement. Positions
 * are passed in screen pixels and become canvas units inside MoveTo, while GetScreenX converts
 * back. A resize or a resume works from the stored screen width and current order.
 */
#include "ui/menu/tabs/TabsController.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/tabs/ITabOrderProvider.h"

#include <algorithm>

namespace ui {

namespace tween = platform::tween;

void TabsController::Construct(platform::signals::SignalBus& signalBus, UISubCanvas* subCanvas,
                               app::MenuContextLeakDetection* menuContextLeakDetection) {
    _signalBus = &signalBus;
    _subCanvas = subCanvas;
    _menuContextLeakDetection = menuContextLeakDetection;
}

void TabsController::Initialize() {
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_gridLayoutGroup.Get() == nullptr) _gridLayoutGroup = gameObject().GetComponent<platform::ui::GridLayoutGroup>();
    // Taken before MoveTo, which subtracts half of this width.
    _stepOnX = platform::engine::Screen::width();
    FitCells();
    _childTabs.clear();
    for (ITabOrderProvider* page : gameObject().GetComponentsInChildren<ITabOrderProvider>(/*includeInactive=*/false)) {
        _childTabs.push_back(page);
    }
    // Stable, so pages with equal orders stay in the sequence they were found in.
    std::stable_sort(_childTabs.begin(), _childTabs.end(),
                     [](const ITabOrderProvider* a, const ITabOrderProvider* b) { return a->GetOrder() < b->GetOrder(); });
    for (std::size_t i = 0; i < _childTabs.size(); ++i) {
        _childTabs[i]->GetTransform().SetSiblingIndex(static_cast<int>(i) + 1);
    }
    MoveTo(0.0f, 0.0f);
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::ResizeScreenSignal>()) {
        _resize = _signalBus->Subscribe<app::ResizeScreenSignal>([this](const app::ResizeScreenSignal&) { OnResizeScreen(); });
    }
}

// Letting go of the token ends the resize subscription, whose callback holds a bare pointer to
// this strip.
void TabsController::Dispose() { _resize = {}; }

void TabsController::FitCells() {
    platform::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get();
    if (grid != nullptr && _subCanvas != nullptr) grid->SetCellSize(_subCanvas->GetCanvasSize());
}

// The pivot goes one width further left for each order: at width 1080, order 0 gives 540 and order
// 2 gives 540 - 2160 = -1620. The order is not checked against the pages, and it is stored even
// when there is no rectangle to move.
void TabsController::SetTargetTab(int order) {
    _currentTab = order;
    // The halving drops the fraction before the subtraction.
    const int x = _stepOnX / 2 - _stepOnX * order;
    MoveTo(static_cast<float>(x), kSlideSeconds);
}

// The fallback of 1 covers a missing sub-canvas and a scale of zero or less, so MoveTo can divide
// by the result.
float TabsController::PixelsPerUnit() const {
    const float scale = _subCanvas != nullptr ? _subCanvas->GetCanvasScale().x : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

// The interface lays the strip out by its anchored position (in canvas
// units, from the centre of the screen-wide parent), not by its transform.
void TabsController::MoveTo(float screenX, float seconds) {
    if (_rectTransform == nullptr) return;
    // Finishes a slide still under way, so the y read next is settled and two slides do not pull
    // at the strip together.
    tween::Complete(_rectTransform);
    platform::engine::Vector2 target = _rectTransform->anchoredPosition();
    // At width 1080 and scale 2, a screenX of -540 becomes (-540 - 540) / 2 = -540 canvas units.
    target.x = (screenX - static_cast<float>(_stepOnX) * 0.5f) / PixelsPerUnit();
    tween::DOAnchorPos(*_rectTransform, target, seconds);
}

float TabsController::GetScreenX() const {
    if (_rectTransform == nullptr) return 0.0f;
    return static_cast<float>(_stepOnX) * 0.5f + _rectTransform->anchoredPosition().x * PixelsPerUnit();
}

void TabsController::OnResizeScreen() {
    _stepOnX = platform::engine::Screen::width();
    FitCells();
    ReturnToCurrentLater();
}

void TabsController::OnApplicationPause(bool paused) {
    if (!paused) ReturnToCurrentLater();
}

void TabsController::ReturnToCurrentLater() {
    // Bound to the strip: it does not outlive the menu.
    platform::engine::ObjectRef<TabsController> self(this);
    // The order is read when the delay ends, so a tab chosen meanwhile wins.
    tween::Tween::DelayedCall(kReturnDelaySeconds, [self] {
        if (TabsController* strip = self.Get()) strip->SetTargetTab(strip->_currentTab);
    }).SetTarget(gameObject());
}

void TabsController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_gridLayoutGroup", _gridLayoutGroup);
}

}  // namespace ui
