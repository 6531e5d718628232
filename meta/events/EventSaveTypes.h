#pragma once
// How the live events are kept in the profile ("running_events"): the list
// as "IEvent[]", each entry with its kind's name and all its data fields
// (skins and the clock links are not kept; the manager binds them again).
// Only the four kinds listed in EventSaveTypes.cpp can be read back: a
// profile naming any other type makes the whole list unreadable, never a
// type of its choosing.

#include "meta/events/EventKinds.h"
#include "save/codecs/PolymorphicTypes.h"
#include "save/codecs/StructuredType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace meta {

void to_json(nlohmann::ordered_json& json, const EventCollectItemOnLevel& event);
void from_json(const nlohmann::ordered_json& json, EventCollectItemOnLevel& event);
void to_json(nlohmann::ordered_json& json, const EventPeriodicallyCollectItem1& event);
void from_json(const nlohmann::ordered_json& json, EventPeriodicallyCollectItem1& event);
void to_json(nlohmann::ordered_json& json, const EventStrikeFive& event);
void from_json(const nlohmann::ordered_json& json, EventStrikeFive& event);
void to_json(nlohmann::ordered_json& json, const EventHalloween& event);
void from_json(const nlohmann::ordered_json& json, EventHalloween& event);

}  // namespace meta

template <>
struct save::StructuredType<std::vector<std::shared_ptr<meta::IEvent>>> {
    static constexpr std::string_view Name = "IEvent[]";
};
template <>
struct save::PolymorphicTypes<meta::IEvent> {
    static constexpr std::string_view BaseName = "IEvent";
    static std::span<const save::PolymorphicType<meta::IEvent>> Types();
};
