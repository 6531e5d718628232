#pragma once
// Clips by name, for the clips that designer data names (a scene field holds
// the clip's name). A name is looked up among the added clips, then asked of
// the source (in the game: the content's sound files); the answer, a miss
// included, is kept, so each clip is decoded once. Main thread only.

#include "platform/audio/AudioClip.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform::audio {

class AudioClipLibrary {
public:
    using Source = std::function<AudioClipPtr(const std::string& name)>;

    void Add(AudioClipPtr clip);
    // nullptr when no clip has the name.
    AudioClipPtr Find(std::string_view name);
    void SetSource(Source source) {
        _source = std::move(source);
        _misses.clear();
    }

private:
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    std::map<std::string, bool, std::less<>> _misses;
    Source _source;
};

}  // namespace platform::audio
