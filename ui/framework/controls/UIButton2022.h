#pragma once
// The game's button: wraps the toolkit button on its object, plays the click
// sound and raises its own onClick, and drops clicks while interface input is
// blocked.
//
// Protocol: the container injects it (Construct: takes the toolkit button,
// makes a fresh onClick, then the virtual Initialize, which subscribes
// InputUIBlockedSignal / InputUIUnblockedSignal and listens to the toolkit
// button's click). Until then a click does nothing. The block is one flag,
// not counted: two blocks and one unblock leave the button free; a button
// injected during a block starts free. When play leaves Gameplay the block
// is dropped, as the input managers drop their blockers then, so the win and
// fail windows answer whatever a script or a tutorial text left. Dispose (also on destruction) removes
// every listener of the toolkit button and both subscriptions.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/controls/Button.h"

#include <memory>
#include <string_view>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIButton2022 : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem& logSystem);

    virtual void Initialize();
    void Dispose() override;

    platform::engine::CallbackList<>& onClick() { return *_onClick; }
    bool IsBlocked() const { return _isInputUIBlocked; }
    bool Interactable() const;
    void SetInteractable(bool value);
    platform::ui::Button* ToolkitButton() const { return _button.Get(); }

protected:
    void OnDestroy() override { Dispose(); }
    virtual void OnClick();
    // The debug line and true while blocked.
    bool DropWhenBlocked(std::string_view className);
    void PlayClickSound();

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    // Weak: the button may go first when the object is destroyed.
    platform::engine::ObjectRef<platform::ui::Button> _button;
    std::unique_ptr<platform::engine::CallbackList<>> _onClick = std::make_unique<platform::engine::CallbackList<>>();
    bool _isInputUIBlocked = false;

private:
    platform::signals::SubscriptionToken _blocked;
    platform::signals::SubscriptionToken _unblocked;
    platform::signals::SubscriptionToken _stateChanged;

    void OnInputUIBlocked() { _isInputUIBlocked = true; }
    void OnInputUIUnblocked() { _isInputUIBlocked = false; }
};

}  // namespace ui
