/*
 * Answers one on/off question from two sources, the settings object and the update signal, so both
 * overloads have to agree on the same switch.
 */
#pragma once
// The menu's music switch icon (UIAudioSwitchIcon).

#include "ui/menu/buttons/actions/UIAudioSwitchIcon.h"

namespace ui {

class UIMusicButton : public UIAudioSwitchIcon {
public:
    static constexpr std::string_view ClassName = "UIMusicButton";
    using InjectBase = UIAudioSwitchIcon;

protected:
    bool IsOn(const fx::AudioSettings& settings) const override;
    bool IsOn(const fx::AudioSettingsUpdatedSignal& signal) const override;
};

}  // namespace ui
