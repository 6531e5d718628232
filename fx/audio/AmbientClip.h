#pragma once
// One ambient entry as it stands for the level being played: valid when the
// level is among its levels and the entry's kind matches the level's
// (Halloween entries for Halloween levels only); a valid entry asks the
// loader for "Ambients/<NameClip>" at once and holds the clip once it came.

#include "fx/audio/AmbientSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "save/enums/ELevelType.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fx {

class IAudioLoader;

// A Levels text that is not made of numbers and ranges.
class AmbientLevelsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class AmbientClip {
public:
    class Factory : public platform::di::PlaceholderFactory<AmbientClip, Ambient, int, save::ELevelType> {};

    using Inject = platform::di::Inject<IAudioLoader&>;
    AmbientClip(Ambient ambient, int level, save::ELevelType levelType, IAudioLoader& audioLoader);

    bool IsValid() const { return _isValid; }
    bool IsLoaded() const { return *_audioClip != nullptr; }
    const platform::audio::AudioClipPtr& GetClip() const { return *_audioClip; }

    // The levels a Levels text names, in order; AmbientLevelsError for a text
    // that is not numbers and ranges (or a range of more than kMaxRange levels).
    static std::vector<int> ParseLevel(std::string_view text);
    static constexpr int kMaxRange = 100000;

private:
    // Shared with the loader's callback, which may come after this is gone.
    std::shared_ptr<platform::audio::AudioClipPtr> _audioClip = std::make_shared<platform::audio::AudioClipPtr>();
    bool _isValid = false;
};

}  // namespace fx
