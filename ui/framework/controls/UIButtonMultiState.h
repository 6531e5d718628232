#pragma once
// A selector that cycles through its state objects with a next button (and
// a previous one in two-button mode), wrapping at both ends; exactly the
// current state's object is active. It ignores the interface input block.
//
// Protocol: Construct (injection) checks the buttons (throws without a next
// button, or without a previous one in two-button mode; the same button for
// both falls back to one-button mode), shows the first state and listens to
// the buttons. SetState shows a state without sound or click; next and
// previous play the click sound and raise onClick. Dispose (also on
// destruction) removes every listener of both buttons.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/ui/controls/Button.h"

#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIButtonMultiState : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    void Construct(platform::signals::SignalBus& signalBus);
    void Dispose() override;

    void SetState(int index);
    int CurrentStateIndex() const { return _currentState - 1; }
    bool TwoButtonsMode() const { return _twoButtonsMode; }
    platform::engine::CallbackList<>& onClick() { return *_onClick; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    platform::ui::Button* _nextState = nullptr;
    bool _twoButtonsMode = false;
    platform::ui::Button* _prevState = nullptr;
    std::vector<platform::engine::SceneObject*> _states;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Next();
    void Previous();
    void Clicked();

    int _currentState = 1;
    // Weak copies for Dispose: the buttons may be destroyed first.
    platform::engine::ObjectRef<platform::ui::Button> _nextRef;
    platform::engine::ObjectRef<platform::ui::Button> _prevRef;
    platform::signals::SignalBus* _signalBus = nullptr;
    std::unique_ptr<platform::engine::CallbackList<>> _onClick = std::make_unique<platform::engine::CallbackList<>>();
};

}  // namespace ui
