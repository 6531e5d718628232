// audio_clip: downloaded bytes decode to a clip or are refused with
// AudioClipDecodeError. A clip's length is its decoded frames, within the
// clip limit, and the PCM form agrees with the length-only one.

#include "FuzzSupport.h"

#include "platform/audio/AudioClipDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view bytes = fuzz::Text(data, size);
    try {
        const auto clip = platform::audio::DecodeAudioClip("fuzz", bytes);
        FUZZ_CHECK(clip->samples() > 0 && clip->channels() > 0 && clip->frequency() > 0);
        FUZZ_CHECK(clip->samples() * clip->channels() <= platform::audio::kMaxClipSamples);
        FUZZ_CHECK(!clip->hasPcm());
        const auto pcm = platform::audio::DecodeAudioClip("fuzz", bytes, platform::audio::ClipData::Pcm);
        FUZZ_CHECK(pcm->samples() == clip->samples());
        FUZZ_CHECK(static_cast<std::int64_t>(pcm->pcm().size()) == pcm->samples() * pcm->channels());
    } catch (const platform::audio::AudioClipDecodeError&) {
    }
    return 0;
}
