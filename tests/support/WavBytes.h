#pragma once
// The bytes of a 16-bit PCM WAV file of silence, for clip loading tests:
// WavBytes(44100) is one second of 44.1 kHz mono. claimedFrames > 0 writes
// a data size that claims that many frames whatever follows.

#include <cstdint>
#include <string>

namespace test_support {

inline std::string WavBytes(std::int64_t frames, int channels = 1, int rate = 44100, std::int64_t claimedFrames = 0) {
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    const auto dataBytes = static_cast<std::uint32_t>((claimedFrames > 0 ? claimedFrames : frames) * blockAlign);
    std::string s = "RIFF";
    u32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1);
    u16(s, static_cast<std::uint16_t>(channels));
    u32(s, static_cast<std::uint32_t>(rate));
    u32(s, static_cast<std::uint32_t>(rate) * blockAlign);
    u16(s, blockAlign);
    u16(s, 16);
    s += "data";
    u32(s, dataBytes);
    s.append(static_cast<std::size_t>(frames * blockAlign), '\0');
    return s;
}

}  // namespace test_support
