#pragma once
// Plays a clip whenever its object becomes active: once, in a loop, or once
// again every _period seconds (the running play is cut and restarted); the
// sound stops when the object becomes inactive.
//
// Protocol: a component injected by the container of its object. Document
// fields: "AudioClip",
// "Type" (0 single, 1 loop, 2 periodic), "Period".

#include "core/text/EnumInfo.h"
#include "core/time/Timer.h"
#include "fx/audio/PlayableAudioRef.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace fx {
class AudioManager;
class PlayableAudio;
}  // namespace fx

namespace level {

class AudioOnEnableComponent : public platform::engine::Behaviour {
public:
    enum class EAudioType : int { Single = 0, Loop = 1, Periodic = 2 };

    std::string _audioClip;
    EAudioType _type = EAudioType::Single;
    float _period = 2;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(fx::AudioManager* audioManager);

    fx::PlayableAudio* GetPlayableAudio() const { return _playableAudio; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Play(bool loop);

    fx::AudioManager* _audioManager = nullptr;
    fx::PlayableAudioRef _playableAudio;
    std::optional<core::Timer> _timer;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::AudioOnEnableComponent::EAudioType, Single, Loop, Periodic)
