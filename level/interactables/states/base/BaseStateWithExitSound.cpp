/*
 * Runs one cached animation track along with the state: Init finds and trims it, Enter rewinds and
 * starts it, Exit halts it through the time scale. Without a track, Enter and Exit skip just the
 * animation part.
 */
#include "level/interactables/states/base/BaseStateWithExitSound.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void BaseStateWithExitSound::Init() {
    BaseState::Init();
    if (_animator == nullptr || _animator->animationState() == nullptr) return;
    _trackEntry = _animator->animationState()->GetCurrent(0);
    // Stopping just short of the end keeps the last frame from looping back.
    if (_trackEntry != nullptr) _trackEntry->SetAnimationEnd(_trackEntry->animationEnd() - 0.001f);
}

void BaseStateWithExitSound::Enter() {
    BaseState::Enter();
    if (_trackEntry == nullptr) return;
    _trackEntry->SetTrackTime(0.0f);
    _trackEntry->SetTimeScale(1.0f);
}

void BaseStateWithExitSound::Exit() {
    BaseState::Exit();
    PlayOnce(AudioSettings.Finish);
    if (_trackEntry != nullptr) _trackEntry->SetTimeScale(0.0f);
}

void BaseStateWithExitSound::Jump() {
    // A running jump is left to finish. The landing height is read from the current position, so a
    // second jump started in mid-air would take that height as the ground and leave the object
    // raised.
    if (_jumpTweenSequence.IsPlaying()) return;
    auto& own = transform();
    const float y = own.position().y;
    _jumpTweenSequence = platform::tween::Tween::Sequence()
                             .AppendCallback([this] {
                                 // The flag is read when the callback runs, not when Jump is
                                 // called.
                                 if (_isInteractaion) PlayOnce(AudioSettings.Interaction);
                             })
                             .Append(platform::tween::DOMoveY(own, y + 0.3f, 0.125f))
                             .Append(platform::tween::DOMoveY(own, y, 0.125f));
}

}  // namespace level
