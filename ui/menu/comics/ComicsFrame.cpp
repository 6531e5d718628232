/*
 * Runs one comic panel: an animator with an optional sound. Awake fits the animation's speed to
 * the sound and holds both back, Play starts them, and Stop halts them and hides the panel.
 */
#include "ui/menu/comics/ComicsFrame.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace ui {

// The assigned reference wins; otherwise the component is looked up on this object at each call,
// and the result may be null.
platform::engine::Animator* ComicsFrame::GetAnimator() const {
    if (platform::engine::Animator* animator = Animator.Get()) return animator;
    return gameObject().GetComponent<platform::engine::Animator>();
}

void ComicsFrame::Awake() {
    platform::engine::Animator* animator = GetAnimator();
    platform::audio::AudioSource* audio = _audio.Get();
    if (audio != nullptr && audio->clip() != nullptr) {
        // A clip without length cannot time the panel: it keeps its own pace.
        const float clipLength = audio->clip()->length();
        if (animator != nullptr && clipLength > 0) {
            // Makes the picture last as long as the sound: a state of 6 seconds with a clip of 4
            // gets speed 1.5.
            animator->SetSpeed(animator->GetCurrentAnimatorStateInfo(0).length / clipLength);
        }
        audio->Stop();
    }
    // Disabled only after the state's length has been read above; the panel then waits for Play.
    if (animator != nullptr) animator->SetEnabled(false);
    if (!EnableOnSceneStart) gameObject().SetActive(false);
}

bool ComicsFrame::IsPlaying() const {
    const platform::engine::Animator* animator = GetAnimator();
    // Counts as finished from nine tenths of the state on, so a state of 4 seconds ends at 3.6.
    // Without an animator the panel never counts as playing.
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.9f;
}

void ComicsFrame::Play() {
    if (platform::audio::AudioSource* audio = _audio.Get()) audio->Play();
    gameObject().SetActive(true);
    if (platform::engine::Animator* animator = GetAnimator()) {
        // An animator that is enabled again starts its state from the beginning.
        animator->Play(animator->currentState());
        animator->SetEnabled(true);
    }
}

void ComicsFrame::Stop() {
    if (platform::audio::AudioSource* audio = _audio.Get()) audio->Stop();
    if (platform::engine::Animator* animator = GetAnimator()) animator->SetEnabled(false);
    gameObject().SetActive(false);
}

void ComicsFrame::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Animator", Animator);
    fields.Field("_audio", _audio);
    fields.Field("_isNeedFadeIn", _isNeedFadeIn);
    fields.Field("_isNeedFadeOut", _isNeedFadeOut);
    fields.Field("EnableOnSceneStart", EnableOnSceneStart);
}

}  // namespace ui
