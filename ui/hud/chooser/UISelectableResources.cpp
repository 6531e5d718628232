/*
 * Builds and tears down one chooser bubble. Reinitialize takes buttons from the button pool, lines
 * them up by resource type and announces the input block; OnDespawned undoes this, so the two have
 * to alternate or buttons would pile up in the list. Construct must come first, as it supplies the
 * pool and the bus.
 */
#include "ui/hud/chooser/UISelectableResources.h"

#include "app/input/InputSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"

#include <algorithm>

namespace ui {

void UISelectableResources::Construct(UISelectableResourcesButton::Pool& buttonPool,
                                      platform::signals::SignalBus& signalBus) {
    _buttonPool = &buttonPool;
    _signalBus = &signalBus;
    _button = gameObject().GetComponentInChildren<platform::ui::Button>(true);
}

void UISelectableResources::Reinitialize(level::ResourceStacks stacks, UISelectableResourcesButton::Choice choice,
                                         Cancel cancel) {
    platform::engine::SceneObject* parent = gameObject().Find(kButtonsPath);
    if (parent == nullptr) parent = &gameObject();
    for (const level::ResourceStack& stack : stacks) {
        UISelectableResourcesButton* button = _buttonPool->Spawn(stack.ResourceType, choice);
        button->gameObject().SetParent(parent, false);
        _uiSelectableResourcesButtons.push_back(button);
    }
    // Dropped even when there is no cancel area, so an earlier show's action can't linger.
    _cancel.Reset();
    if (platform::ui::Button* area = _button.Get()) {
        _cancel = area->onClick().Add([cancel = std::move(cancel)] {
            if (cancel) cancel();
        });
    }
    // Stable, so stacks of equal type keep their order: types 3, 1, 3 become 1, first 3, second 3.
    std::stable_sort(_uiSelectableResourcesButtons.begin(), _uiSelectableResourcesButtons.end(),
                     UISelectableResourcesButton::Comparer{});
    for (std::size_t i = 0; i < _uiSelectableResourcesButtons.size(); ++i) {
        _uiSelectableResourcesButtons[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
    }
    // Set before the signal goes out, so a listener that closes the bubble during Fire still gets
    // the matching unblock.
    _blocked = true;
    _signalBus->Fire(app::InputUIBlockedSignal{this});
}

void UISelectableResources::OnDespawned() {
    for (UISelectableResourcesButton* button : _uiSelectableResourcesButtons) _buttonPool->Despawn(button);
    _uiSelectableResourcesButtons.clear();
    _cancel.Reset();
    gameObject().SetActive(false);
    // Fires once per block: a bubble that was never filled has no block to lift and stays silent.
    if (_blocked && _signalBus != nullptr) {
        _blocked = false;
        _signalBus->Fire(app::InputUIUnblockedSignal{this});
    }
}

bool UISelectableResources::IsShowing() { return gameObject().activeSelf(); }

}  // namespace ui
