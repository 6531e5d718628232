#pragma once
// The game's sound player, as the map objects use it: Play a clip by name on
// a pooled player and get its handle; Stop it. Stand-in until the audio
// subsystem exists: it keeps the playing sounds as records (headless), ends
// a sound with a positive time-out after that many seconds of frame time
// (Tick), starts a queued sound once the one it waits for has stopped
// (Tick), and plays nothing for an empty clip name.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fx {

class PlayableAudio {
public:
    std::string Clip;
    bool IsLoop = false;
    bool IsPlaying = true;
    float TimeLeft = 0;  // 0: no time-out
    bool IgnorePause = false;  // recorded: a headless sound never pauses
};

class AudioManager {
public:
    enum class EPlayMode : int { Single = 0, Loop = 1 };
    enum class EMixer : int { Sound = 0, Music = 1 };

    // nullptr for a missing (empty) clip.
    std::shared_ptr<PlayableAudio> Play(std::string_view clip, EPlayMode mode = EPlayMode::Single, float timeout = 0,
                                        bool ignorePause = false, EMixer mixer = EMixer::Sound,
                                        bool autoDespawn = true) {
        (void)mixer;
        (void)autoDespawn;
        if (clip.empty()) return nullptr;
        auto audio = std::make_shared<PlayableAudio>();
        audio->Clip = std::string(clip);
        audio->IsLoop = mode == EPlayMode::Loop;
        audio->TimeLeft = timeout > 0 ? timeout : 0;
        audio->IgnorePause = ignorePause;
        _playing.push_back(audio);
        ++_playCount;
        return audio;
    }
    // Starts the clip once `after` has stopped (Tick starts it); nothing when
    // `after` or the clip is missing or `after` loops.
    std::shared_ptr<PlayableAudio> PlayAfterPlayableAudio(const std::shared_ptr<PlayableAudio>& after,
                                                          std::string_view clip, EPlayMode mode = EPlayMode::Single,
                                                          float timeout = 0, bool ignorePause = false,
                                                          EMixer mixer = EMixer::Sound, bool autoDespawn = true) {
        (void)ignorePause;
        (void)mixer;
        (void)autoDespawn;
        if (after == nullptr || clip.empty() || after->IsLoop) return nullptr;
        auto audio = std::make_shared<PlayableAudio>();
        audio->Clip = std::string(clip);
        audio->IsLoop = mode == EPlayMode::Loop;
        audio->IsPlaying = false;
        audio->TimeLeft = timeout > 0 ? timeout : 0;
        _queued.push_back({after, audio});
        return audio;
    }
    // Nothing for a handle the manager does not play (or none).
    void Stop(const std::shared_ptr<PlayableAudio>& audio) {
        if (audio == nullptr) return;
        for (auto it = _playing.begin(); it != _playing.end(); ++it) {
            if (*it == audio) {
                audio->IsPlaying = false;
                _playing.erase(it);
                return;
            }
        }
        for (auto it = _queued.begin(); it != _queued.end(); ++it) {
            if (it->second == audio) {
                _queued.erase(it);
                return;
            }
        }
    }
    void Tick(float deltaTime) {
        for (auto it = _queued.begin(); it != _queued.end();) {
            if (it->first->IsPlaying) {
                ++it;
                continue;
            }
            it->second->IsPlaying = true;
            _playing.push_back(it->second);
            ++_playCount;
            it = _queued.erase(it);
        }
        for (auto it = _playing.begin(); it != _playing.end();) {
            auto& audio = **it;
            if (audio.TimeLeft > 0 && (audio.TimeLeft -= deltaTime) <= 0) {
                audio.IsPlaying = false;
                it = _playing.erase(it);
            } else {
                ++it;
            }
        }
    }
    const std::vector<std::shared_ptr<PlayableAudio>>& Playing() const { return _playing; }
    int PlayCount() const { return _playCount; }

private:
    std::vector<std::shared_ptr<PlayableAudio>> _playing;
    std::vector<std::pair<std::shared_ptr<PlayableAudio>, std::shared_ptr<PlayableAudio>>> _queued;
    int _playCount = 0;
};

}  // namespace fx
