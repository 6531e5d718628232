#pragma once
// A circle wipe: the shared overlay image with a circular hole around
// _position whose radius goes from _fromRadius to _toRadius at _speed world
// units per second, after _startDelay seconds of frame time at the start
// radius. Its material gets "_Alpha" 1 at the start and, on every write,
// "_Position" = (centre x, centre y, radius x, radius y) in viewport
// fractions of the interface camera. Stop hides the overlay unless the
// circle closed (target radius about 0): the screen then stays covered
// until the next wipe reopens and hides it.

#include "app/transitions/ITransition.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"

namespace platform::ui {
class Image;
}

namespace app {

class InterfaceCamera;

class CircleTransition : public ITransition {
public:
    // Arguments: centre, from radius, to radius, delay, speed.
    class Factory : public platform::di::PlaceholderFactory<CircleTransition, platform::engine::Vector2, float, float,
                                                            float, float> {};

    static constexpr const char* kAlphaProperty = "_Alpha";
    static constexpr const char* kPositionProperty = "_Position";

    using Inject = platform::di::Inject<platform::di::Id<"TransitionCircle", platform::ui::Image&>, InterfaceCamera&>;
    CircleTransition(platform::engine::Vector2 position, float fromRadius, float toRadius, float startDelay, float speed,
                     platform::ui::Image& image, InterfaceCamera& interfaceCamera);

    void Start() override;
    void Stop() override;
    bool Update() override;

    float currentRadius() const { return _currentRadius; }

private:
    void WriteParameters();

    platform::engine::ObjectRef<platform::ui::Image> _image;
    InterfaceCamera& _interfaceCamera;
    platform::engine::Vector2 _position;
    float _fromRadius;
    float _toRadius;
    float _startDelay;
    float _speed;
    float _currentRadius = 0.0f;
};

}  // namespace app
