/*
 * Draws a start time from the clip's length and sets it on the source.
 */
#include "fx/audio/RandomClipStart.h"

#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"

namespace fx {

void SeekRandomPointInFirstHalf(platform::audio::AudioSource& source) {
    const auto& clip = source.clip();
    if (!clip) return;
    const float half = clip->length() / 2;
    float position = platform::random::GlobalRandom::Get().Range(0.0f, half);
    // For a 4 s clip half is 2, and a draw of exactly 2 becomes 0.
    if (position >= half) position = 0;  // [0, half)
    source.SetTime(position);
}

}  // namespace fx
