#pragma once
// The stored form of the promo record (for sources: it pulls in the JSON library).

#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "platform/json/Json.h"
#include "save/codecs/StructuredType.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterPromoHandler::PromoBooster, Type, Level)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterPromoHandler::Settings, promoBoosters)
}  // namespace meta

template <>
struct save::StructuredType<meta::BoosterPromoHandler::Settings> {
    static constexpr std::string_view Name = "BoosterPromoHandler.Settings";
};
