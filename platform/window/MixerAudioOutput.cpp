/*
 * Plays audio sources as SDL_mixer chunks. OnEvent turns a source's events into starting, pausing
 * or ending a voice, and Mix follows up each frame with volumes and the removal of voices whose
 * source is gone. A chunk only points into the bytes cached in _converted, so that cache has to
 * outlive the voices. A channel number alone does not identify a voice, because the mixer reuses
 * finished channels; the chunk on the channel is compared before it is touched.
 */
#include "platform/window/MixerAudioOutput.h"

#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::window {

namespace {

using audio::AudioEventKind;
using audio::AudioSource;
using platform::log::Debug;

int MixVolume(float volume) {
    // Written as a negated comparison so that NaN also becomes silence. 0.5 gives 64, and anything
    // above 1 stops at 128.
    if (!(volume > 0.0f)) return 0;
    return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace

MixerAudioOutput::MixerAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no sound: ") + SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the subsystem is shut down, which could replace it.
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no sound device: " + error);
    }
    // The device may have opened with other values than those asked for; Convert and Start compute
    // with the real ones.
    Mix_QuerySpec(&_frequency, &_format, &_deviceChannels);
    Mix_AllocateChannels(kChannels);
}

MixerAudioOutput::~MixerAudioOutput() {
    // Playback stops first, so that no channel still reads a chunk while it is freed.
    Mix_HaltChannel(-1);
    for (Voice& voice : _voices) Mix_FreeChunk(voice.chunk);
    _voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip's cached bytes, converting them at first use. The pointer stays valid as the
// cache grows, since map nodes do not move. A failed conversion is not cached and is tried again
// at the next start.
const MixerAudioOutput::Converted* MixerAudioOutput::Convert(const audio::AudioClipPtr& clip) {
    auto found = _converted.find(clip.get());
    if (found != _converted.end()) return &found->second;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                                                 _format, static_cast<Uint8>(_deviceChannels), _frequency);
    if (stream == nullptr) return nullptr;
    Converted converted{clip, {}};
    const std::vector<float>& pcm = clip->pcm();
    // Without the flush the stream would hold back the last samples while it waits for more input.
    bool ok = SDL_AudioStreamPut(stream, pcm.data(), static_cast<int>(pcm.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        converted.bytes.resize(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
        const int got = SDL_AudioStreamGet(stream, converted.bytes.data(), static_cast<int>(converted.bytes.size()));
        ok = got >= 0;
        converted.bytes.resize(ok ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    if (!ok) return nullptr;
    return &_converted.emplace(clip.get(), std::move(converted)).first->second;
}

std::size_t MixerAudioOutput::Find(const AudioSource& source) const {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        // The address alone could match a new source built where a dead one stood; the reference
        // must still lead to it too.
        if (_voices[i].address == &source && _voices[i].source.Get() == &source) return i;
    }
    return _voices.size();
}

void MixerAudioOutput::End(std::size_t voice) {
    // A channel that finished first may be playing another voice by now.
    if (Mix_GetChunk(_voices[voice].channel) == _voices[voice].chunk) Mix_HaltChannel(_voices[voice].channel);
    Mix_FreeChunk(_voices[voice].chunk);
    // Erasing shifts the voices behind it, so indices found earlier are no longer valid.
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(voice));
}

void MixerAudioOutput::Start(const AudioSource& source) {
    const audio::AudioClipPtr& clip = source.clip();
    if (!clip) return;
    const Converted* converted = clip->hasPcm() ? Convert(clip) : nullptr;
    if (converted == nullptr || converted->bytes.empty()) {
        if (_warned.insert(clip->name()).second)
            Debug::LogWarning("[window] the clip \"" + clip->name() + "\" has no sound to play");
        return;
    }
    // From the source's position, on a whole device frame.
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(_format) / 8 * _deviceChannels);
    std::size_t offset = 0;
    // The mixer repeats a chunk as a whole, so a looping source gets the full clip; cut at an
    // offset, it would repeat only the tail.
    if (!source.loop() && clip->length() > 0.0f) {
        const double share = std::clamp(static_cast<double>(source.time()) / clip->length(), 0.0, 1.0);
        // With 4-byte frames, 1000 of them and a source at 1 s of 4 s, the share 0.25 gives frame
        // 250 and byte 1000. Rounding to whole frames keeps samples and channels aligned.
        offset = static_cast<std::size_t>(share * static_cast<double>(converted->bytes.size() / frameBytes)) * frameBytes;
    }
    if (offset >= converted->bytes.size()) return;
    // The chunk borrows the cached bytes without copying them.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(converted->bytes.data() + offset),
                                         static_cast<Uint32>(converted->bytes.size() - offset));
    if (chunk == nullptr) return;
    Mix_VolumeChunk(chunk, MIX_MAX_VOLUME);
    const int channel = Mix_PlayChannel(-1, chunk, source.loop() ? -1 : 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        if (_warned.insert(clip->name()).second)
            Debug::LogWarning("[window] no free sound channel for \"" + clip->name() + "\"");
        return;
    }
    Mix_Volume(channel, MixVolume(source.AudibleVolume()));
    _voices.push_back({engine::ObjectRef<AudioSource>(const_cast<AudioSource*>(&source)), &source, channel, chunk});
}

void MixerAudioOutput::OnEvent(AudioEventKind kind, const AudioSource& source) {
    const std::size_t voice = Find(source);
    const bool has = voice < _voices.size();
    switch (kind) {
        case AudioEventKind::Play:
            if (has) End(voice);
            Start(source);
            break;
        case AudioEventKind::Pause:
            if (has && Mix_GetChunk(_voices[voice].channel) == _voices[voice].chunk) Mix_Pause(_voices[voice].channel);
            break;
        case AudioEventKind::Resume:
            if (has && Mix_GetChunk(_voices[voice].channel) == _voices[voice].chunk) Mix_Resume(_voices[voice].channel);
            break;
        case AudioEventKind::Stop:
        case AudioEventKind::End:
            if (has) End(voice);
            break;
    }
}

void MixerAudioOutput::Mix(AudioSource* const* sources, int count, float dt) {
    // Runs backwards because End erases the current entry.
    for (std::size_t i = _voices.size(); i-- > 0;) {
        const AudioSource* source = _voices[i].source.Get();
        if (source == nullptr || source != _voices[i].address) {
            End(i);
            continue;
        }
        if (Mix_GetChunk(_voices[i].channel) == _voices[i].chunk)
            Mix_Volume(_voices[i].channel, MixVolume(source->AudibleVolume()));
    }
    // Sources advance whether or not they have a voice, so a silent clip still runs to its end.
    for (int i = 0; i < count; ++i) sources[i]->Advance(dt);
}

int MixerAudioOutput::ChannelOf(const AudioSource& source) const {
    const std::size_t voice = Find(source);
    return voice < _voices.size() ? _voices[voice].channel : -1;
}

// Passing -1 as the volume only reads it. A negative channel is caught first, since to the mixer
// it means all channels.
int MixerAudioOutput::ChannelVolume(int channel) const { return channel < 0 ? 0 : Mix_Volume(channel, -1); }

bool MixerAudioOutput::ChannelPaused(int channel) const { return channel >= 0 && Mix_Paused(channel) != 0; }

}  // namespace platform::window
