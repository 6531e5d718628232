#pragma once
// Volume tweens of a source: its target is the source, so Kill(source) finds
// it and it ends with the source's object. Default ease, scaled frame time
// unless the caller sets otherwise.

#include "platform/tween/Tween.h"

namespace platform::audio {

class AudioSource;

platform::tween::Tween DOFade(AudioSource& source, float endVolume, float duration);

}  // namespace platform::audio
