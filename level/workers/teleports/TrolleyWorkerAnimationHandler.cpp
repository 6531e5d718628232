/*
 * Plays one clip on a seat and reports its end through a callback. Awake records the seat's
 * resting place, PrePlay blanks the seat, Play picks a skeleton and starts the clip, and Stop
 * restores the place and the still picture. SetState has to come before Play, which reads the flag
 * to decide whether to shift the seat.
 */
#include "level/workers/teleports/TrolleyWorkerAnimationHandler.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <memory>

namespace level {

void TrolleyWorkerAnimationHandler::SetActive(platform::engine::SceneObject* object, bool flag) {
    if (object != nullptr) object->SetActive(flag);
}

void TrolleyWorkerAnimationHandler::Awake() {
    // Taken before a Play can shift the seat; Stop returns to this value.
    _defaultLocalPosition = transform().localPosition();
    if (auto* a = _animation.Get()) SetActive(&a->gameObject(), false);
    if (auto* a = _animationSuper.Get()) SetActive(&a->gameObject(), false);
    SetActive(_idle.Get(), true);
}

void TrolleyWorkerAnimationHandler::PrePlay() {
    if (auto* a = _animation.Get()) SetActive(&a->gameObject(), false);
    if (auto* a = _animationSuper.Get()) SetActive(&a->gameObject(), false);
    SetActive(_idle.Get(), false);
}

void TrolleyWorkerAnimationHandler::Play(std::function<void()> callback, const std::vector<std::string>& clips,
                                         const std::string& skin) {
    // A hidden seat (past the trolley's team) plays nothing: its clip would
    // never end and the worker would stay hidden for good.
    if (clips.empty() || !gameObject().activeInHierarchy()) {
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    // Shifts from the current place, not the resting one, so Stop must run between two exits. With
    // an offset of (0, 1, 0), a seat at y = 2 plays at 3 if Up and at 1 if Down.
    if (!_isEnter) {
        const platform::engine::Vector3 at = transform().localPosition();
        transform().SetLocalPosition(_trolleyPosition == EPosition::Up ? at + _positionOffset : at - _positionOffset);
    }
    _activeAnimation = skin.find("exo") != std::string::npos ? _animationSuper : _animation;
    platform::anim::SkeletonAnimation* animation = _activeAnimation.Get();
    if (animation != nullptr) {
        animation->SetInitialSkinName(skin);
        animation->Initialize(true);
    }
    if (animation == nullptr || animation->animationState() == nullptr) {
        // Nothing to play on: the ride must not wait for ever.
        if (auto done = std::move(_callback)) done();
        return;
    }
    platform::anim::TrackEntry& entry = animation->animationState()->SetAnimation(0, clips.front(), false);
    // Ties the completion to this Play: if play 4 is followed by play 5, a late end of 4 sees
    // another serial and leaves the callback of 5 alone. The shared flag drops repeated
    // completions of one entry.
    const int serial = ++_playSerial;
    platform::engine::ObjectRef<TrolleyWorkerAnimationHandler> self(this);
    auto fired = std::make_shared<bool>(false);
    entry.Complete = [self, serial, fired](platform::anim::TrackEntry&) {
        if (*fired) return;
        *fired = true;
        TrolleyWorkerAnimationHandler* handler = self.Get();
        if (handler == nullptr || handler->_playSerial != serial) return;
        // Moved to a local first, so that a callback starting another Play can replace _callback
        // while it runs.
        if (auto done = std::move(handler->_callback)) done();
    };
    SetActive(&animation->gameObject(), true);
    SetActive(_idle.Get(), false);
}

// Clears the flag too, so the next Play counts as getting out unless SetState(true) comes before
// it.
void TrolleyWorkerAnimationHandler::Stop() {
    _isEnter = false;
    transform().SetLocalPosition(_defaultLocalPosition);
    SetActive(_idle.Get(), true);
    if (auto* a = _activeAnimation.Get()) SetActive(&a->gameObject(), false);
}

void TrolleyWorkerAnimationHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_animation", _animation);
    fields.Field("_animationSuper", _animationSuper);
    fields.Field("_idle", _idle);
    fields.Field("_trolleyPosition", _trolleyPosition);
    fields.Field("_positionOffset", _positionOffset);
}

}  // namespace level
