#pragma once
// Interface sounds that lower the music while they play.

namespace fx {

enum class AudioClip : int { ButtonClick = 2, PreVictory = 7, GameOver = 18 };

// Plays an interface clip.
struct UIAudioPlaySignal {
    fx::AudioClip AudioClip = fx::AudioClip::ButtonClick;
    bool IgnorePause = true;
};

// Plays the clip and fades the music out; the music returns after
// ReturnMusicDelay seconds when ReturnMusic is set.
struct UIAudioPlaySignalMusicCrowdingOut {
    fx::AudioClip AudioClip = fx::AudioClip::GameOver;
    float ReturnMusicDelay = 0;
    bool IgnorePause = true;
    bool ReturnMusic = true;
};

// Stops the clip and brings the music back in.
struct UIAudioStopSignalMusicCrowdingIn {
    fx::AudioClip AudioClip = fx::AudioClip::GameOver;
};

}  // namespace fx
