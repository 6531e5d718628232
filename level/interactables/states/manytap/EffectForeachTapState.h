#pragma once
// A tap state that plays an effect on every tap; with
// IgnoreForwardStateController it chooses its next state itself.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class EffectForeachTapState : public BaseState {
public:
    bool IgnoreForwardStateController = false;

    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace level
