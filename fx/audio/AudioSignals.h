#pragma once
// The sound signals that the audio installer declares: interface sounds
// (some crowding the music out while they play), bonus and booster sounds.
// AudioUIHandler and AudioBonusBoosterHandler play them.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "fx/audio/AudioManagerEnums.h"
#include "fx/audio/AudioUIHandler.h"

namespace fx {

class UIAudioPlaySignal {
public:
    AudioUIHandler::EUIAudioClip AudioClip = AudioUIHandler::EUIAudioClip::BonusClick;
    bool IsIgnorePause = true;
};

// Fades the music out, plays the clip on the music group and, with
// ReturnMusic, fades the music back in after the clip's length times
// ReturnMusicDelay.
class UIAudioPlaySignalMusicCrowdingOut {
public:
    AudioUIHandler::EUIAudioClip AudioClip = AudioUIHandler::EUIAudioClip::BonusClick;
    AudioManagerEnums::EPlayMode PlayMode = AudioManagerEnums::EPlayMode::Single;
    bool IsIgnorePause = true;
    bool ReturnMusic = true;
    float ReturnMusicDelay = 0.5f;
};

// Stops every playing instance of the clip and fades the music back in.
struct UIAudioStopSignalMusicCrowdingIn {
    AudioUIHandler::EUIAudioClip AudioClip = AudioUIHandler::EUIAudioClip::BonusClick;
};

class BonusAudioPlaySignal {
public:
    core::BonusType BonusType = core::BonusType::Acceleration;
    bool IsIgnorePause = true;
};

class BonusAudioStopSignalMusicCrowdingIn {
public:
    core::BonusType BonusType = core::BonusType::Acceleration;
};

class BoosterAudioPlaySignal {
public:
    core::BoosterType BoosterType = core::BoosterType::None;
    bool IsIgnorePause = true;
};

}  // namespace fx
