#include "ui/menu/EventWheel.h"

#include "meta/events/IEvent.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"

namespace ui {

void EventWheel::SetState(int stateIndex, bool animated) {
    if (stateIndex == _currentState || stateIndex < 0 || stateIndex >= _statesCount || IsAnimating()) return;
    _currentState = stateIndex;
    _animationLeft = animated ? _animationTime : 0.0f;
}

void EventWheel::NextState(bool animated) {
    if (_statesCount <= 0) return;
    SetState((_currentState + 1) % _statesCount, animated);
}

void EventWheel::SetCurrentEvent(std::shared_ptr<meta::IEvent> event) { _currentEvent = std::move(event); }

void EventWheel::Update() {
    if (_animationLeft > 0.0f) _animationLeft -= platform::engine::Time::deltaTime();
}

void EventWheel::OnDisable() { _animationLeft = 0.0f; }

void EventWheel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_statesCount", _statesCount);
    fields.Field("_animationTime", _animationTime);
}

}  // namespace ui
