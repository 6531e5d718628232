#pragma once
// Plays the interface sounds: on creation it asks the loader for the clip of
// every EUIAudioClip ("Other/" + name), in value order, and keeps each as it
// arrives; then UIAudioPlaySignal plays a kept clip on the sound group, and
// the crowding signals push the music out while a jingle plays on the music
// group and bring it back. A sound whose clip has not arrived plays nothing.

#include "core/text/EnumInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <map>
#include <memory>

namespace platform::signals {
class SignalBus;
}

namespace fx {

class AudioManager;
class IAudioLoader;
class MusicManager;
class UIAudioPlaySignal;
class UIAudioPlaySignalMusicCrowdingOut;
struct UIAudioStopSignalMusicCrowdingIn;

class AudioUIHandler : public platform::di::IDisposable {
public:
    enum class EUIAudioClip : int {
        BonusClick = 0,
        BonusCancel = 1,
        ButtonClick = 2,
        TutorialOpen = 3,
        GoalFlying = 4,
        GoalInCenter = 5,
        GoalCompleted = 6,
        PreVictory = 7,
        VictoryFlyGem = 8,
        VictoryFlyStar = 9,
        VictoryCollectStar = 10,
        VictoryCollectGem = 11,
        LoseHeart = 12,
        ChestAviable = 13,
        ChestOpen = 14,
        ChestAwardFlying = 15,
        MenuGemFlying = 16,
        FireworkWin = 17,
        GameOver = 18,
        FireworkRocketHit = 19,
        DailyRewardDayOpens = 20,
        DailyRewardItemLight = 21,
        DailyRewardItemScale = 22,
        DailyRewardFlash = 23,
        DailyRewardMark = 24,
        DailyRewardSalute = 25,
    };

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<IAudioLoader&, AudioManager&, platform::signals::SignalBus&, MusicManager&>;
    AudioUIHandler(IAudioLoader& audioLoader, AudioManager& audioManager, platform::signals::SignalBus& signalBus,
                   MusicManager& musicManager);
    ~AudioUIHandler() override;

    void Dispose() override;
    bool HasClip(EUIAudioClip clip) const { return _audioClips->contains(clip); }

private:
    using ClipMap = std::map<EUIAudioClip, platform::audio::AudioClipPtr>;
    void OnUIAudioPlay(const UIAudioPlaySignal& signal);
    void OnUIAudioPlayMusicCrowdingOut(const UIAudioPlaySignalMusicCrowdingOut& signal);
    void OnUIAudioStopMusicCrowdingIn(const UIAudioStopSignalMusicCrowdingIn& signal);
    const platform::audio::AudioClipPtr* Find(EUIAudioClip clip) const;

    // Shared with the loader's callbacks, which may come after Dispose.
    std::shared_ptr<ClipMap> _audioClips;
    IAudioLoader& _audioLoader;
    AudioManager& _audioManager;
    MusicManager& _musicManager;
    platform::signals::SignalBus& _signalBus;
    bool _subscribed = false;
};

}  // namespace fx

CORE_ENUM_MEMBERS(fx::AudioUIHandler::EUIAudioClip, BonusClick, BonusCancel, ButtonClick, TutorialOpen, GoalFlying,
                  GoalInCenter, GoalCompleted, PreVictory, VictoryFlyGem, VictoryFlyStar, VictoryCollectStar,
                  VictoryCollectGem, LoseHeart, ChestAviable, ChestOpen, ChestAwardFlying, MenuGemFlying, FireworkWin,
                  GameOver, FireworkRocketHit, DailyRewardDayOpens, DailyRewardItemLight, DailyRewardItemScale,
                  DailyRewardFlash, DailyRewardMark, DailyRewardSalute)
