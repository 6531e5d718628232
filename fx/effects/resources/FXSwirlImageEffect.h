#pragma once
// The swirl distortion on an interface image shown with the quick-resources
// box: Enable moves it, switches it on and swells the material's "_Power"
// from its current value to 0.3 over `time`, then to 0 over 0.2 s, and
// switches it off; Disable switches it off with power 0. The power starts at
// 0.2 when the component is made.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Sequence.h"

namespace platform::ui {
class Image;
}

namespace fx {

class FXSwirlImageEffect : public platform::engine::Behaviour {
public:
    static constexpr const char* kPower = "_Power";

    void Construct();
    void Enable(const platform::engine::Vector3& position, float time);
    void Disable();
    void SetPower(float power);
    float Power() const;

private:
    platform::ui::Image* _image = nullptr;
    platform::tween::Sequence _sequence;
};

}  // namespace fx
