#pragma once
// What the menu's buttons share about the bus: a subscription that is only
// made when the signal is declared (a menu without the sender has nothing to
// hear), and the interface sounds of a press.

#include "fx/audio/AudioSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <utility>

namespace ui {

template <class Signal, class Handler>
platform::signals::SubscriptionToken ListenIfDeclared(platform::signals::SignalBus* bus, Handler&& handler) {
    if (bus == nullptr || !bus->IsDeclared<Signal>()) return {};
    return bus->Subscribe<Signal>(std::forward<Handler>(handler));
}

inline void PlayMenuSound(platform::signals::SignalBus* bus, fx::AudioUIHandler::EUIAudioClip clip) {
    if (bus == nullptr) return;
    fx::UIAudioPlaySignal sound;
    sound.AudioClip = clip;
    bus->TryFire(sound);
}

inline void PlayClickSound(platform::signals::SignalBus* bus) {
    PlayMenuSound(bus, fx::AudioUIHandler::EUIAudioClip::ButtonClick);
}

}  // namespace ui
