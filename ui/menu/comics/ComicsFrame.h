#pragma once
// One panel of the comics switcher: an animation, optionally timed to its
// own sound.
//
// Protocol: when it wakes, a panel with a sound whose clip has a length sets
// its animator's speed so that the animation lasts as long as the sound (a
// clip without length leaves the speed at 1) and stops the sound; then the
// animator is disabled and, unless EnableOnSceneStart, the panel hidden.
// The switcher then calls Play, polls IsPlaying (below 90 % of the
// animation) and calls Stop.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace platform::audio {
class AudioSource;
}
namespace platform::engine {
class Animator;
}

namespace ui {

class ComicsFrame : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ComicsFrame";

    bool IsNeedFadeIn() const { return _isNeedFadeIn; }
    bool IsNeedFadeOut() const { return _isNeedFadeOut; }
    bool IsPlaying() const;
    void Play();
    void Stop();

    // The panel's animator: the designer's, else the frame's own.
    platform::engine::Animator* GetAnimator() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;

private:
    platform::engine::ObjectRef<platform::engine::Animator> Animator;
    platform::engine::ObjectRef<platform::audio::AudioSource> _audio;
    bool _isNeedFadeIn = false;
    bool _isNeedFadeOut = false;
    bool EnableOnSceneStart = false;
};

}  // namespace ui
