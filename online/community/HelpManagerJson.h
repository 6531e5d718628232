#pragma once
// The stored form of the help record (for sources: it pulls in the JSON library).

#include "online/community/HelpManager.h"
#include "platform/json/Json.h"
#include "save/codecs/StructuredType.h"

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(HelpManager::Settings, LastHelpTime)
}  // namespace online

template <>
struct save::StructuredType<online::HelpManager::Settings> {
    static constexpr std::string_view Name = "HelpManager.Settings";
};
