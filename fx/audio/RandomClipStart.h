#pragma once
// Ambient clips and looped sounds start at a random point of the clip's first
// half, so copies of one clip never sound in step.

namespace platform::audio {
class AudioSource;
}

namespace fx {

// Seeks the source to a random time in [0, half its clip's length); a source
// without a clip is left alone.
void SeekRandomPointInFirstHalf(platform::audio::AudioSource& source);

}  // namespace fx
