/*
 * Answers from stored clips first, then remembered misses, and only then asks the source.
 */
#include "platform/audio/AudioClipLibrary.h"

namespace platform::audio {

void AudioClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    _misses.erase(clip->name());
    // A clip added under a name already held replaces the earlier one.
    _clips[clip->name()] = std::move(clip);
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    if (!_source || _misses.contains(name)) return nullptr;
    std::string key(name);
    AudioClipPtr clip = _source(key);
    if (!clip) {
        _misses.emplace(std::move(key), true);
        return nullptr;
    }
    // Stored under the name asked for, whatever the clip's own name is.
    _clips[std::move(key)] = clip;
    return clip;
}

}  // namespace platform::audio
