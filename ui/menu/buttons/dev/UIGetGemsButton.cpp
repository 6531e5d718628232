/*
 * Steps through a closed cycle of coin amounts: a press moves the mode on, sets the coins to it,
 * then captions the button with the mode after that. The enumerators' values are the amounts
 * themselves, so a cast is all the conversion needed.
 */
#include "ui/menu/buttons/dev/UIGetGemsButton.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/economy/ICoinManager.h"
#include "platform/ui/graphics/Text.h"

#include <array>
#include <string>

namespace ui {

void UIGetGemsButton::Construct(meta::ICoinManager* coinManager) { _coinManager = coinManager; }

UIGetGemsButton::GemsChangeButtonMode UIGetGemsButton::Next(GemsChangeButtonMode mode) {
    switch (mode) {
        case GemsChangeButtonMode::Zero: return GemsChangeButtonMode::OneHundred;
        case GemsChangeButtonMode::OneHundred: return GemsChangeButtonMode::OneThousand;
        case GemsChangeButtonMode::OneThousand: return GemsChangeButtonMode::TenThousand;
        case GemsChangeButtonMode::TenThousand: return GemsChangeButtonMode::Zero;
    }
    // Reached only by a value outside the enumerators.
    return GemsChangeButtonMode::Zero;
}

void UIGetGemsButton::OnButtonClick() {
    // The mode starts at OneHundred, so the first press sets 1000 and captions 10000.
    _buttonMode = Next(_buttonMode);
    if (_coinManager != nullptr) _coinManager->SetCoins(static_cast<std::int32_t>(_buttonMode));
    if (platform::ui::Text* text = _text.Get()) {
        const std::array<std::string, 1> args{std::to_string(static_cast<std::int32_t>(Next(_buttonMode)))};
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(_loaclkitGet, args) : args[0]);
    }
}

}  // namespace ui
