#pragma once
// A scene component that plays one clip at a time on the host's audio output.
// Play starts the clip from the current position; Pause holds it (isPlaying
// false) until UnPause; Stop ends it and rewinds. The output advances a
// playing source by unscaled frame time: at the clip's end a looping source
// wraps, another stops and rewinds. Setting another clip stops the source.
// Volume is 0..1 (clamped); the heard gain is volume times the output
// group's gain. A source on an object switched off stops. Main thread only.

#include "platform/audio/AudioClip.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::audio {

class AudioMixerGroup;

class AudioSource : public engine::Behaviour {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return _clip; }
    void SetClip(AudioClipPtr clip);
    float time() const { return _time; }
    void SetTime(float seconds);  // clamped into the clip
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _group = group; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _playing && _paused; }
    // Volume times the group's gain.
    float AudibleVolume() const;

    // The output's step: moves the position on by dt seconds.
    void Advance(float dt);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioClipPtr _clip;
    float _time = 0;
    float _volume = 1;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    AudioMixerGroup* _group = nullptr;
};

}  // namespace platform::audio
