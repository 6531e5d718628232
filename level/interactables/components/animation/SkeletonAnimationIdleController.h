#pragma once
// Now and then plays a random idle animation on its object's skeletal
// animation and returns to the rest animation.
//
// Protocol: Awake takes the skeletal animation on the object and draws the
// first wait; the first frame gives the track-0 entry a random phase, takes
// its animation as the rest animation and, with _onStart, plays one idle at
// once. Each unpaused frame ticks the wait; when it runs out and the idle
// list is not empty, an idle plays (only while the rest animation is on
// track 0) and the next wait is drawn. Without a track-0 entry on the first
// frame, or with an empty idle list, nothing ever plays. An idle name the
// skeleton does not have is logged with the scene path.
// Document fields: "TrackList", "OnStart", "MinTimeout", "MaxTimeout".

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <vector>

namespace app {
class GamePauseManager;
}
namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class SkeletonAnimationIdleController : public platform::engine::Behaviour {
public:
    float _maxTimeout = 20;
    float _minTimeout = 10;
    std::vector<std::string> _trackList;
    bool _onStart = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(app::GamePauseManager* gamePauseManager);

    float GetTimeout() const;
    virtual void StartIdle();

    const std::string& GetEmptyAnimation() const { return _emptyAnimation; }
    const core::Timer& GetTimer() const { return _timer; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    app::GamePauseManager* _gamePauseManager = nullptr;
    core::Timer _timer{1, -1};
    std::string _emptyAnimation;
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
};

}  // namespace level
