/*
 * Holds both switches in memory and, on a change, updates the field, the profile and the save
 * before firing the signal, so listeners that call the getters already see the new value.
 */
#include "fx/audio/AudioSettings.h"

#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace fx {

void AudioSettings::Initialize() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        _soundEnabled = profile->GetSoundEnabled();
        _musicEnabled = profile->GetMusicEnabled();
    } else {
        _soundEnabled = true;
        _musicEnabled = true;
    }
    Announce();
}

void AudioSettings::SetSoundEnabled(bool enabled) {
    _soundEnabled = enabled;
    // Without an active profile the switch still changes and is announced, but only this object
    // remembers it.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetSoundEnabled(enabled);
    _saveManager.Save(false);
    Announce();
}

void AudioSettings::SetMusicEnabled(bool enabled) {
    _musicEnabled = enabled;
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetMusicEnabled(enabled);
    _saveManager.Save(false);
    Announce();
}

// Sends both values each time, even if nothing changed, so a listener can apply them without
// knowing which was set.
void AudioSettings::Announce() { _signalBus.Fire(AudioSettingsUpdatedSignal{_soundEnabled, _musicEnabled}); }

}  // namespace fx
