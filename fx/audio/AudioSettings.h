#pragma once
// The player's sound and music switches, kept in the active profile ("sound",
// "music"; on when absent or with no active profile). Initialize reads them
// and announces them (AudioSettingsUpdatedSignal); each Set stores the switch
// in the profile, asks for a save at the end of the frame and announces
// both switches. Main thread only.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace fx {

class AudioSettings : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<save::ISaveManager&, platform::signals::SignalBus&>;
    AudioSettings(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus)
        : _saveManager(saveManager), _signalBus(signalBus) {}

    void Initialize() override;
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    bool GetSoundEnabled() const { return _soundEnabled; }
    bool GetMusicEnabled() const { return _musicEnabled; }

private:
    void Announce();

    bool _soundEnabled = true;
    bool _musicEnabled = true;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace fx
