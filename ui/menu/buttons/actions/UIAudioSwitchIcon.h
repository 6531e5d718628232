#pragma once
// What the music and sound state icons of the menu share: the image of their object
// shows EnabledSprite while the switch is on, DisabledSprite while it is
// off; read from the audio settings at injection, then from every
// AudioSettingsUpdatedSignal. They have no press of their own.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <string_view>

namespace fx {
class AudioSettings;
struct AudioSettingsUpdatedSignal;
}  // namespace fx
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIAudioSwitchIcon : public platform::engine::Behaviour {
public:
    UIAudioSwitchIcon(const UIAudioSwitchIcon&) = delete;
    UIAudioSwitchIcon& operator=(const UIAudioSwitchIcon&) = delete;

    void Construct(fx::AudioSettings* audioSettings, platform::signals::SignalBus& signalBus);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    std::string DisabledSprite;
    std::string EnabledSprite;

protected:
    UIAudioSwitchIcon() = default;
    virtual bool IsOn(const fx::AudioSettings& settings) const = 0;
    virtual bool IsOn(const fx::AudioSettingsUpdatedSignal& signal) const = 0;
    void OnDestroy() override { _updated = {}; }

private:
    void Show(bool on);
    platform::signals::SubscriptionToken _updated;
};

}  // namespace ui
