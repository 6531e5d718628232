/*
 * Swaps an icon's sprite between on and off. The base class handles subscription and drawing,
 * while the music and sound classes only say which switch they read, through two IsOn overloads:
 * one for the settings at injection, one for the signal afterwards.
 */
#include "ui/menu/buttons/actions/UIAudioSwitchIcon.h"
#include "ui/menu/buttons/actions/UIMusicButton.h"
#include "ui/menu/buttons/actions/UISoundButton.h"

#include "fx/audio/AudioSettings.h"
#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

namespace ui {

void UIAudioSwitchIcon::Construct(fx::AudioSettings* audioSettings, platform::signals::SignalBus& signalBus) {
    _updated = ListenIfDeclared<fx::AudioSettingsUpdatedSignal>(
        &signalBus, [this](const fx::AudioSettingsUpdatedSignal& signal) { Show(IsOn(signal)); });
    // Without audio settings the icon starts as on. The pointer is not kept, since each later
    // signal carries its own flags.
    Show(audioSettings == nullptr || IsOn(*audioSettings));
}

void UIAudioSwitchIcon::Show(bool on) {
    if (auto* image = GetComponent<platform::ui::Image>()) image->SetSprite(on ? EnabledSprite : DisabledSprite);
}

void UIAudioSwitchIcon::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("DisabledSprite", DisabledSprite);
    fields.Field("EnabledSprite", EnabledSprite);
}

// Both overloads of a class must read the same switch, or the icon would change its meaning at the
// first signal.
bool UIMusicButton::IsOn(const fx::AudioSettings& settings) const { return settings.GetMusicEnabled(); }
bool UIMusicButton::IsOn(const fx::AudioSettingsUpdatedSignal& signal) const { return signal.MusicFlag; }
bool UISoundButton::IsOn(const fx::AudioSettings& settings) const { return settings.GetSoundEnabled(); }
bool UISoundButton::IsOn(const fx::AudioSettingsUpdatedSignal& signal) const { return signal.SoundFlag; }

}  // namespace ui
