#pragma once
// The standard timed wait ("Wait"): field "seconds" (frame time, default 0),
// optional "finishEvent" sent when the time is up. It finishes then (at once
// on enter for 0 or less). Game actions that are a wait with a role derive
// from it.

#include "platform/fsm/FsmAction.h"

namespace platform::fsm {

class WaitAction : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    float Seconds() const { return _seconds.Value(); }

private:
    void End();

    FsmFloat _seconds{0.0f};
    FsmEvent _finishEvent;
    float _left = 0;
};

}  // namespace platform::fsm
