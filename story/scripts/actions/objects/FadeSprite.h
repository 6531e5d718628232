#pragma once
// Fades the sprite of GameObject linearly from its alpha on enter to Fade
// over Time seconds of game frame time; the first update with no time left
// sets Fade exactly and finishes. Without an object or sprite it finishes
// on enter.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/fsm/FsmAction.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace story {

class FadeSprite : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

private:
    platform::fsm::FsmObject _gameObject;
    platform::fsm::FsmFloat _fade{0.0f};
    platform::fsm::FsmFloat _time{1.0f};
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _sprite;
    float _timer = 0;
    float _start = 1;
};

}  // namespace story
