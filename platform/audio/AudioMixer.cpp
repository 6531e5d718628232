/*
 * Stores exposed parameters and converts decibels to gain.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace platform::audio {

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second = valueDb;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& valueDb) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    // Written only when found, so AudioMixerGroup::Gain keeps its 0 dB default otherwise.
    valueDb = it->second;
    return true;
}

float DecibelsToGain(float db) {
    // The negated test also turns NaN into silence; -20 dB gives 0.1.
    if (!(db > -80.0f)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace platform::audio
