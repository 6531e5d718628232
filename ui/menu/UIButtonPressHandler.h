#pragma once
// A press on a button: OnPress runs when the pointer goes down on the
// button's object, whether or not the button is interactable (the rows of
// the energy page react to the press, not to the click).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/ui/events/IPointerDownHandler.h"

#include <memory>

namespace ui {

class UIButtonPressHandler : public platform::engine::Behaviour, public platform::ui::IPointerDownHandler {
public:
    using ButtonPressEvent = platform::engine::CallbackList<>;

    UIButtonPressHandler() = default;
    // A copy (an instantiated template) starts with no listeners.
    UIButtonPressHandler(const UIButtonPressHandler& other) : Behaviour(other) {}

    ButtonPressEvent& OnPress() { return *_onPress; }
    void OnPointerDown(const platform::ui::PointerEventData&) override { _onPress->Invoke(); }

private:
    std::unique_ptr<ButtonPressEvent> _onPress =
        std::make_unique<ButtonPressEvent>("UIButtonPressHandler.OnPress");
};

}  // namespace ui
