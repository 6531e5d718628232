/*
 * Plays a chain of clips on one of two skeletons and reports the end of the last clip through a
 * single callback. Play picks the skeleton from the skin name, rebuilds it in that skin, queues
 * the clips and swaps the still picture for it; Stop swaps them back. The callback also runs when
 * there is nothing to play, so a caller waiting on it moves on. A serial number ties each
 * completion to the Play that started it.
 */
#include "level/workers/teleports/SimpleAnimationHandler.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <exception>
#include <memory>

namespace level {

void SimpleAnimationHandler::SetActive(platform::engine::SceneObject* object, bool flag) {
    if (object != nullptr) object->SetActive(flag);
}

void SimpleAnimationHandler::PrePlay() {
    if (auto* a = _animation.Get()) SetActive(&a->gameObject(), false);
    if (auto* a = _animationSuper.Get()) SetActive(&a->gameObject(), false);
    SetActive(_idle.Get(), true);
}

void SimpleAnimationHandler::Play(std::function<void()> callback, const std::vector<std::string>& clips,
                                  const std::string& skin) {
    // No clips counts as finished at once: the callback runs inside this call and the picture on
    // show stays as it was.
    if (clips.empty()) {
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    // The match is on a substring, so a skin such as "worker_exo_2" takes _animationSuper as well.
    _activeAnimation = skin.find("exo") != std::string::npos ? _animationSuper : _animation;
    platform::anim::SkeletonAnimation* animation = _activeAnimation.Get();
    // Dressed and built first: a skeleton hidden before it woke has no state yet.
    if (animation != nullptr) {
        // A skin or build failure is logged with the scene path and does not end the pass; the
        // state check below decides whether playing is possible.
        try {
            animation->SetInitialSkinName(skin);
            animation->Initialize(true);
        } catch (const std::exception& error) {
            core::LogSystem::Error("[SimpleAnimationHandler] " + core::GameObjectExtensions::GetScenePath(gameObject()) +
                                   ": " + error.what());
        }
    }
    platform::anim::AnimationState* state = animation != nullptr ? animation->animationState() : nullptr;
    if (state == nullptr) {
        // Nothing to play on: the pass must not wait for ever.
        if (auto done = std::move(_callback)) done();
        return;
    }
    // The first clip replaces what runs on track 0 and the rest queue behind it. With clips a, b,
    // c, last ends up on c, so only the end of c reports.
    platform::anim::TrackEntry* last = &state->SetAnimation(0, clips.front(), false);
    for (std::size_t i = 1; i < clips.size(); ++i) last = &state->AddAnimation(0, clips[i], false, 0.0f);
    // If Play runs again before the end, serial 1 no longer matches _playSerial 2, and the older
    // completion cannot use up the newer callback.
    const int serial = ++_playSerial;
    platform::engine::ObjectRef<SimpleAnimationHandler> self(this);
    auto fired = std::make_shared<bool>(false);
    // Once: a completed clip that plays on calls Complete at each end.
    last->Complete = [self, serial, fired](platform::anim::TrackEntry&) {
        if (*fired) return;
        *fired = true;
        SimpleAnimationHandler* handler = self.Get();
        if (handler == nullptr || handler->_playSerial != serial) return;
        // Moved out before the call, so a callback that starts another Play can store its own
        // without this one being overwritten while it runs.
        if (auto done = std::move(handler->_callback)) done();
    };
    SetActive(&animation->gameObject(), true);
    SetActive(_idle.Get(), false);
}

void SimpleAnimationHandler::Stop() {
    // Before the first Play no skeleton is active, and only the still picture is switched on.
    if (auto* a = _activeAnimation.Get()) SetActive(&a->gameObject(), false);
    SetActive(_idle.Get(), true);
}

void SimpleAnimationHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_animation", _animation);
    fields.Field("_animationSuper", _animationSuper);
    fields.Field("_idle", _idle);
}

}  // namespace level
