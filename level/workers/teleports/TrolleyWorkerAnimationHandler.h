#pragma once
// One seat of a trolley: plays a worker getting in or out with the worker's
// skin on one of two skeletons (the super one for "exo" skins), showing a
// still picture when nothing plays. A seat used for getting out (SetState
// false) moves by its offset while it plays, up for an Up seat and down for
// a Down one; Stop puts it back and shows the still picture.
//
// Document fields: "_animation", "_animationSuper" (skeletons), "_idle"
// (the still picture's object), "_trolleyPosition", "_positionOffset".

#include "core/text/EnumInfo.h"
#include "level/workers/kinds/IAnimationProvider.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <functional>

namespace level {

enum class EPosition : std::int32_t { Up = 0, Down = 1 };

class TrolleyWorkerAnimationHandler : public platform::engine::Behaviour, public IAnimationProvider {
public:
    TrolleyWorkerAnimationHandler() = default;
    TrolleyWorkerAnimationHandler(const TrolleyWorkerAnimationHandler& other)
        : Behaviour(other),
          _trolleyPosition(other._trolleyPosition),
          _positionOffset(other._positionOffset),
          _animation(other._animation),
          _animationSuper(other._animationSuper),
          _idle(other._idle) {}

    // The seat shows nothing until the next Play.
    void PrePlay();
    // Only the first clip plays; no clips, or a seat hidden in the scene: the
    // callback at once.
    void Play(std::function<void()> callback, const std::vector<std::string>& clips, const std::string& skin) override;
    void Stop();
    void SetState(bool isEnter) { _isEnter = isEnter; }

    // The designer's wiring, for objects built in code.
    void SetAnimations(platform::anim::SkeletonAnimation* animation, platform::anim::SkeletonAnimation* animationSuper,
                       platform::engine::SceneObject* idle) {
        _animation = animation;
        _animationSuper = animationSuper;
        _idle = idle;
    }

    EPosition _trolleyPosition = EPosition::Up;
    platform::engine::Vector3 _positionOffset;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;

private:
    static void SetActive(platform::engine::SceneObject* object, bool flag);

    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animation;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animationSuper;
    platform::engine::ObjectRef<platform::engine::SceneObject> _idle;
    platform::engine::Vector3 _defaultLocalPosition;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _activeAnimation;
    std::function<void()> _callback;
    bool _isEnter = false;
    int _playSerial = 0;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::EPosition, Up, Down)
