#pragma once
// The wheel of an event's levels (five-streak, challenge): one state per
// step, moved by the event's progress; its timer shows the end of the event
// it was told. Least form until the menu screens are built: the wheel keeps
// its state and event, and an animated move takes `_animationTime` seconds
// in which further moves are ignored (a hidden wheel ends its turn); nothing
// is drawn.

#include "platform/engine/objects/Behaviour.h"

#include <memory>
#include <string_view>

namespace meta {
class IEvent;
}

namespace ui {

class EventWheel : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventWheel";

    // Ignored when equal to the current state, out of range or while a move animates.
    void SetState(int stateIndex, bool animated);
    // The next state, the first after the last.
    void NextState(bool animated);
    void SetCurrentEvent(std::shared_ptr<meta::IEvent> event);

    int CurrentState() const { return _currentState; }
    int StatesCount() const { return _statesCount; }
    bool IsAnimating() const { return _animationLeft > 0.0f; }
    const meta::IEvent* CurrentEvent() const { return _currentEvent.get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    // A hidden wheel ends its turn where it was going.
    void OnDisable() override;

private:
    int _statesCount = 5;
    float _animationTime = 0.5f;
    int _currentState = 0;
    float _animationLeft = 0.0f;
    std::shared_ptr<meta::IEvent> _currentEvent;
};

}  // namespace ui
