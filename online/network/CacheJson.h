#pragma once
// The stored form of the cache list (for sources: it pulls in the JSON
// library).

#include "online/network/Cache.h"
#include "platform/json/Json.h"
#include "save/codecs/List.h"
#include "save/codecs/StructuredType.h"

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(Cache, Url, ETag)
}  // namespace online

template <>
struct save::StructuredType<save::List<online::Cache>> {
    static constexpr std::string_view Name = "List<Cache>";
};
