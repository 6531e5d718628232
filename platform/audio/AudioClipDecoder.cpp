/*
 * Decodes a sound held in memory by giving libsndfile callbacks over the caller's bytes.
 * DecodeAudioClip opens the sound, checks its format, then reads it chunk by chunk, counting
 * frames and keeping samples only when asked. Each failure it detects becomes an
 * AudioClipDecodeError carrying the clip's name.
 */
#include "platform/audio/AudioClipDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::audio {

namespace {

// libsndfile reads the bytes through these callbacks, never from a file.
struct MemoryFile {
    std::string_view bytes;
    // Seek and Read keep this within 0 and the size of `bytes`.
    sf_count_t position = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = file.position;
    if (whence == SEEK_END) base = size;
    // Compares without adding first, so a huge offset cannot overflow. With 100 bytes and position
    // 40, SEEK_CUR accepts -40 to 60; a refused seek leaves the position alone.
    if (offset < -base || offset > size - base) return -1;
    file.position = base + offset;
    return file.position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // A read near the end is cut short: 20 bytes asked for at position 90 of 100 gives 10.
    const sf_count_t n = std::clamp<sf_count_t>(size - file.position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(out, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

AudioClipPtr DecodeAudioClip(std::string name, std::string_view bytes, ClipData data) {
    // Declared before `sound`, so it outlives the handle that reads through it.
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    // With no handle to ask, sf_strerror(nullptr) describes the failed open.
    if (!sound) throw AudioClipDecodeError("audio clip '" + name + "': " + sf_strerror(nullptr));
    // Checked before the channel count sizes the chunk buffer.
    if (info.channels <= 0 || info.channels > 64 || info.samplerate <= 0 || info.samplerate > 768000)
        throw AudioClipDecodeError("audio clip '" + name + "': unsupported channels or sample rate");

    constexpr sf_count_t kChunkFrames = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
    std::vector<float> pcm;
    std::int64_t frames = 0;
    for (;;) {
        const sf_count_t read = sf_readf_float(sound.get(), chunk.data(), kChunkFrames);
        if (read <= 0) break;
        frames += read;
        // Tested before the chunk is appended, so `pcm` never grows past the limit.
        if (frames * info.channels > kMaxClipSamples)
            throw AudioClipDecodeError("audio clip '" + name + "': longer than a clip may be");
        if (data == ClipData::Pcm) pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + read * info.channels);
    }
    // A read of 0 can mean the end or an error; only this tells them apart.
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR)
        throw AudioClipDecodeError("audio clip '" + name + "': " + sf_strerror(sound.get()));
    if (frames == 0) throw AudioClipDecodeError("audio clip '" + name + "': holds no sound");
    return AudioClip::Create(std::move(name), frames, info.channels, info.samplerate, std::move(pcm));
}

}  // namespace platform::audio
