#pragma once
// A press-and-hold button of the number pickers: the pointer down calls
// every listener once, holding repeats the calls at the rising rate of
// HoldRepeat (real time), the pointer up or leaving the button stops them.
//
// Protocol: listeners are added and removed by the handle AddListener
// returns; a call goes through a copy of the list, so a listener that adds
// or removes listeners during it changes only the next call. The engine
// delivers the pointer down, up and exit.

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "ui/menu/buttons/HoldRepeat.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class UIChangeButton : public platform::engine::Behaviour,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "UIChangeButton";
    using Action = std::function<void()>;

    int AddListener(Action action);
    void RemoveListener(int handle);
    void RemoveAllListener() { _internalActions.clear(); }
    std::size_t ListenerCount() const { return _internalActions.size(); }

    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(const platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(const platform::ui::PointerEventData& eventData);

    const HoldRepeat& Hold() const { return _hold; }

protected:
    void Update() override;

private:
    void Invoke();

    std::vector<std::pair<int, Action>> _internalActions;
    int _nextHandle = 1;
    HoldRepeat _hold;
};

}  // namespace ui
