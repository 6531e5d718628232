#pragma once
// Plays the workers' going-in or coming-out clips of a staircase on one of
// two skeletons (the super one for "exo" skins), showing a still picture
// when nothing plays. Lock marks the target staircase's handler while a pass
// hands over to it.
//
// Document fields: "_animation", "_animationSuper" (skeletons), "_idle"
// (the still picture's object).

#include "level/workers/kinds/IAnimationProvider.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <functional>

namespace level {

class SimpleAnimationHandler : public platform::engine::Behaviour, public IAnimationProvider {
public:
    SimpleAnimationHandler() = default;
    SimpleAnimationHandler(const SimpleAnimationHandler& other)
        : Behaviour(other), _animation(other._animation), _animationSuper(other._animationSuper), _idle(other._idle) {}

    // Both skeletons hidden, the still picture shown.
    void PrePlay();
    void Play(std::function<void()> callback, const std::vector<std::string>& clips, const std::string& skin) override;
    void Stop();
    void Lock(bool flag) { _isLocked = flag; }
    bool IsLocked() const { return _isLocked; }

    // The designer's wiring, for objects built in code.
    void SetAnimations(platform::anim::SkeletonAnimation* animation, platform::anim::SkeletonAnimation* animationSuper,
                       platform::engine::SceneObject* idle) {
        _animation = animation;
        _animationSuper = animationSuper;
        _idle = idle;
    }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override { PrePlay(); }

private:
    void SetActive(platform::engine::SceneObject* object, bool flag);

    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animation;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animationSuper;
    platform::engine::ObjectRef<platform::engine::SceneObject> _idle;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _activeAnimation;
    std::function<void()> _callback;
    bool _isLocked = false;
    int _playSerial = 0;
};

}  // namespace level
