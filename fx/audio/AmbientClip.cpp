/*
 * Decides whether an ambient entry suits the level being played and, if so, requests its clip. The
 * constructor expands the Levels text through ParseLevel, which hands each number to ParseNumber,
 * and a malformed text leaves the constructor as an exception.
 */
#include "fx/audio/AmbientClip.h"

#include "fx/audio/IAudioLoader.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace fx {

namespace {

// The whole part must be digits: "3x" stops short of the end and throws, as does the empty part
// left by "5-" or a trailing comma.
int ParseNumber(std::string_view part, std::string_view text) {
    int value = 0;
    const auto* end = part.data() + part.size();
    auto [ptr, error] = std::from_chars(part.data(), end, value);
    if (part.empty() || error != std::errc() || ptr != end || value < 0)
        throw AmbientLevelsError("\"" + std::string(text) + "\" is not a list of level numbers and ranges");
    return value;
}

}  // namespace

AmbientClip::AmbientClip(Ambient ambient, int level, save::ELevelType levelType, IAudioLoader& audioLoader) {
    const std::vector<int> levels = ParseLevel(ambient.Levels);
    const bool halloween = levelType == save::ELevelType::Halloween;
    _isValid = std::find(levels.begin(), levels.end(), level) != levels.end() &&
               (ambient.LevelType == EEventLevelType::Halloween) == halloween;
    if (!_isValid) return;
    // The callback holds the slot weakly, so an answer that comes after this object is gone is
    // dropped. A null clip is ignored too, and IsLoaded stays false.
    std::weak_ptr<platform::audio::AudioClipPtr> slot = _audioClip;
    audioLoader.LoadAudioClipAsync("Ambients/" + ambient.NameClip, [slot](platform::audio::AudioClipPtr clip) {
        if (auto held = slot.lock(); held && clip) *held = std::move(clip);
    });
}

std::vector<int> AmbientClip::ParseLevel(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact.push_back(c);
    std::vector<int> levels;
    // An empty text names no levels, so such an entry is never valid.
    if (compact.empty()) return levels;
    std::string_view rest = compact;
    for (;;) {
        const auto comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const auto first = part.find('-');
        if (first == std::string_view::npos) {
            levels.push_back(ParseNumber(part, text));
        } else {
            const int from = ParseNumber(part.substr(0, first), text);
            const int to = ParseNumber(part.substr(part.rfind('-') + 1), text);
            if (to - from > kMaxRange)
                throw AmbientLevelsError("\"" + std::string(text) + "\" names a range of more levels than a game has");
            // Both ends are included. A reversed range such as "5-3" passes the size test with -2
            // and adds nothing.
            for (int level = from; level <= to; ++level) levels.push_back(level);
        }
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return levels;
}

}  // namespace fx
