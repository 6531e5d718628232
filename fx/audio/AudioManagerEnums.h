#pragma once
// The enumerations of AudioManager (AudioManager::EMixer, ::EPlayMode), in a
// base of their own so that PlayableAudio can take them without the manager.

namespace fx {

struct AudioManagerEnums {
    enum class EMixer : int { Sound = 0, Music = 1 };
    enum class EPlayMode : int { Single = 0, Loop = 1 };
};

}  // namespace fx
