#pragma once
// The game's languages. Owned by the localisation system; declared here for
// the language-code conversions.

#include "core/text/EnumInfo.h"

namespace core {

enum class ELanguage : int { RU = 0, EN = 1, FR = 2, DE = 3, ES = 4, PTBR = 5, KO = 6, JA = 7, IT = 8, ZHS = 9 };

}  // namespace core

CORE_ENUM_MEMBERS(core::ELanguage, RU, EN, FR, DE, ES, PTBR, KO, JA, IT, ZHS)
