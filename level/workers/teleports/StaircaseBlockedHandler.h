#pragma once
// Answers a tap on a blocked staircase with a toast that the goals of its
// sub-level come first. The staircase's input handler calls OnTap when its
// current state is not interactable.

#include "level/interactables/providers/IAdditionalTarget.h"
#include "platform/engine/objects/Behaviour.h"

namespace ui {
class WindowManager;
}

namespace level {

class StaircaseBlockedHandler : public platform::engine::Behaviour, public IAdditionalTarget {
public:
    void Construct(ui::WindowManager* windowManager) { _windowManager = windowManager; }
    void OnTap() override;

private:
    ui::WindowManager* _windowManager = nullptr;
};

}  // namespace level
