#pragma once
// The backend's code of the game's current language, as the clans page's
// requests send it (empty when the texts are not the game's localisation).

#include "app/text/LocalizationSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/ILocalizationSystem.h"

#include <string>

namespace ui {

inline std::string ClansTabLanguage(const core::ILocalizationSystem* texts) {
    const auto* game = dynamic_cast<const app::LocalizationSystem*>(texts);
    return game != nullptr ? std::string(core::EnumExtensions::ToPelcorString(game->CurrentLocalization())) : std::string();
}

}  // namespace ui
