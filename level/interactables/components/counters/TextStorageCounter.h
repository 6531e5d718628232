#pragma once
// The number of resources (or loads) left in a storage or along a linear
// interactable, as text: a storage answers its rest count (Resources) or
// rest loads (Stacks); a forward controller counts the states still ahead
// times its current gift's first count (Resources), or the states ahead
// while it gives anything (Stacks); any other controller leaves the text.
// Refreshed at construction and on every finished interaction and state
// change.
//
// Protocol: a component bound by TextStorageCounterInstaller (designer
// fields "Text" and "CountMode" there); destruction unsubscribes.

#include "core/text/EnumInfo.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace level {

class StateController;

class TextStorageCounter : public platform::engine::Behaviour {
public:
    enum class ECountMode : int { Stacks = 0, Resources = 1 };

    // Without a text (bad level data) it logs an error and writes nothing.
    void Construct(platform::signals::SignalBus& signalBus, StateController& parentStateController,
                   platform::ui::Text* text, ECountMode countMode);
    void OnInteractionFinished();
    void UpdateCount();

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    StateController* _parentStateController = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::ui::Text* _text = nullptr;
    ECountMode _countMode = ECountMode::Resources;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::TextStorageCounter::ECountMode, Stacks, Resources)
