#pragma once
// An output group of a mixer: the sources routed to it sound at the gain of
// the mixer's volume parameter for the group (no parameter: 0 dB).

#include "platform/audio/AudioMixer.h"

#include <string>

namespace platform::audio {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer, std::string volumeParameter = {})
        : _name(std::move(name)), _mixer(&mixer), _volumeParameter(std::move(volumeParameter)) {}

    const std::string& name() const { return _name; }
    AudioMixer& audioMixer() const { return *_mixer; }
    const std::string& volumeParameter() const { return _volumeParameter; }
    float Gain() const {
        float db = 0.0f;
        if (!_volumeParameter.empty()) _mixer->GetFloat(_volumeParameter, db);
        return DecibelsToGain(db);
    }

private:
    std::string _name;
    AudioMixer* _mixer;
    std::string _volumeParameter;
};

}  // namespace platform::audio
