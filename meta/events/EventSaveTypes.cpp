/*
 * Converts the four kinds of live event to and from ordered JSON for the save. Each writer puts
 * down the shared fields first through WriteGeneric, directly or by way of WriteCollect, and then
 * adds its own; the readers follow the same path. For plain fields a key that is absent leaves the
 * member as it was, while a malformed condition tree throws and ends the read. The key names and
 * enum numbers are the save format, so writer and reader have to change together. The table at the
 * end pairs each event type with its name.
 */
#include "meta/events/EventSaveTypes.h"

#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "save/codecs/FieldJson.h"

#include <cstdint>

namespace meta {

namespace {

using OJson = nlohmann::ordered_json;

// Saved condition trees are read to this depth at most.
constexpr int kMaxConditionDepth = 4;

// The chest records' field form, written out here (their record form has an
// optional member the JSON library cannot write).
OJson WriteChestItems(const std::vector<ChestSetItem>& items) {
    OJson list = OJson::array();
    for (const ChestSetItem& item : items) {
        // Enums are stored as their numbers throughout these writers, so giving an existing
        // enumerator another number changes what older saves mean.
        list.push_back(OJson{{"ItemType", static_cast<int>(item.ItemType)}, {"Count", item.Count}, {"Weight", item.Weight}});
    }
    return list;
}
OJson WriteChests(const EventChestSetContainer& container) {
    OJson out = OJson::object();
    OJson sets = OJson::array();
    for (const ChestSet& set : container.Items) {
        sets.push_back(OJson{{"ChestItems", WriteChestItems(set.ChestItems)}, {"ChestIconType", static_cast<int>(set.ChestIconType)}});
    }
    out["Items"] = std::move(sets);
    out["ChestIconType"] = static_cast<int>(container.ChestIconType);
    if (container.ConsolationItems) {
        OJson consolation = OJson::array();
        for (const EventConsolationChestSet& set : *container.ConsolationItems) {
            consolation.push_back(OJson{{"ChestItems", WriteChestItems(set.ChestItems)},
                                        {"ChestIconType", static_cast<int>(set.ChestIconType)},
                                        {"MaxItemCount", set.MaxItemCount}});
        }
        out["ConsolationItems"] = std::move(consolation);
    } else {
        // The key is written even without consolation sets: null stands for none, while an empty
        // array means the sets exist but hold nothing.
        out["ConsolationItems"] = nullptr;
    }
    out["EventId"] = container.EventId;
    return out;
}
void ReadChests(const OJson& in, EventChestSetContainer& container) {
    // The chest reader takes a plain json, which is a different type from ordered_json, so the
    // value goes through text to get from one to the other. Losing the member order does no harm,
    // as members are looked up by name.
    const nlohmann::json plain = nlohmann::json::parse(in.dump());
    from_json(plain, container);
}

// Writes the bare tick count. ReadTimeIf takes that number as milliseconds, so the two agree only
// while core::DateTime counts in milliseconds.
std::int64_t SaveTime(core::DateTime time) { return time.time_since_epoch().count(); }

// An absent or null key keeps the value the caller passed in, which is how defaults survive in
// saves that lack a field. A present value of an incompatible type makes get throw.
template <class T>
void ReadIf(const OJson& json, const char* name, T& value) {
    if (auto it = json.find(name); it != json.end() && !it->is_null()) value = it->get<T>();
}
// Stricter on type than ReadIf but quieter: anything that is not an integer, such as a string or a
// fraction, is ignored and the old value stays.
template <class E>
void ReadEnumIf(const OJson& json, const char* name, E& value) {
    if (auto it = json.find(name); it != json.end() && it->is_number_integer()) value = static_cast<E>(it->get<int>());
}
void ReadTimeIf(const OJson& json, const char* name, core::DateTime& value) {
    if (auto it = json.find(name); it != json.end() && it->is_number_integer()) {
        // A saved 1500 becomes the moment one and a half seconds after the epoch.
        value = core::DateTime{std::chrono::milliseconds(it->get<std::int64_t>())};
    }
}

// Writes a condition tree by recursion. A simple condition is a leaf with its number and value;
// All and Or carry a Conditions array whose entries have this same form. An All holding two simple
// conditions therefore becomes one object with two leaf objects in its array.
OJson WriteCondition(const ICondition& condition) {
    OJson out = OJson::object();
    if (const auto* simple = dynamic_cast<const SimpleCondition*>(&condition)) {
        out["Kind"] = "Simple";
        out["Condition"] = static_cast<int>(simple->Condition);
        out["Value"] = simple->Value;
        return out;
    }
    const auto* all = dynamic_cast<const AllCondition*>(&condition);
    const auto* any = dynamic_cast<const OrCondition*>(&condition);
    const auto& members = all ? all->Conditions : any->Conditions;
    out["Kind"] = all ? "All" : "Or";
    OJson list = OJson::array();
    for (const auto& member : members) {
        // Null members are dropped, so the saved array can be shorter than the list in memory.
        if (member) list.push_back(WriteCondition(*member));
    }
    out["Conditions"] = std::move(list);
    return out;
}

std::shared_ptr<const ICondition> ReadCondition(const OJson& in, int depth) {
    // The root is read at depth 0 and each nesting adds one. With the limit at 4, five levels of
    // objects are accepted and a sixth, at depth 5, throws, which bounds the recursion whatever
    // the save holds.
    if (!in.is_object() || depth > kMaxConditionDepth) throw std::invalid_argument("a saved event condition is malformed");
    // An object without a Kind is read as a simple condition, and its missing numbers take the
    // fallbacks given below.
    const std::string kind = in.value("Kind", std::string("Simple"));
    if (kind == "Simple") {
        return std::make_shared<SimpleCondition>(static_cast<ECondition>(in.value("Condition", 5)), in.value("Value", 0));
    }
    std::vector<std::shared_ptr<const ICondition>> members;
    if (auto it = in.find("Conditions"); it != in.end() && it->is_array()) {
        // A malformed member throws through all the levels above it, so a tree is read whole or
        // not at all.
        for (const OJson& member : *it) members.push_back(ReadCondition(member, depth + 1));
    }
    // A group without a Conditions array is still built, with no members.
    if (kind == "All") return std::make_shared<AllCondition>(std::move(members));
    if (kind == "Or") return std::make_shared<OrCondition>(std::move(members));
    throw std::invalid_argument("a saved event condition is of no known kind");
}

void WriteGeneric(OJson& json, const GenericEvent& event) {
    // Replaces whatever json held with a new object, so the event types have to call this before
    // they add their own keys.
    json = OJson::object();
    json["Id"] = event.Id;
    json["SkinName"] = event.SkinName;
    OJson pushes = OJson::array();
    for (const PushData& push : event.PushDatas) {
        pushes.push_back(OJson{{"Type", static_cast<int>(push.Type)}, {"TitleId", push.TitleId}, {"TextId", push.TextId}});
    }
    json["PushData"] = std::move(pushes);
    json["MinLevel"] = event.MinLevel;
    json["MaxLevel"] = event.MaxLevel;
    json["Coverage"] = event.Coverage;
    json["EventType"] = static_cast<int>(event.EventType);
    json["StartDate"] = SaveTime(event.StartDate);
    json["ActivateDate"] = SaveTime(event.ActivateDate);
    // Stored as a bare count in EventSpan's own unit and rebuilt through the same type; changing
    // that unit would change the length of events already saved.
    json["TimeDuration"] = event.TimeDuration.count();
    json["EventState"] = static_cast<int>(event.EventState);
    json["CurrentLevel"] = event.CurrentLevel;
    json["IsFirstShowWindow"] = event.IsFirstShowWindow;
    json["IsFirstShowInMenu"] = event.IsFirstShowInMenu;
    json["EventOpenType"] = static_cast<int>(event.EventOpenType);
    json["IsCustomRewardInEvent"] = event.IsCustomRewardInEvent;
    // With no chest set the key is left out altogether, and ReadGeneric then leaves the member
    // alone.
    if (event.ChestSetContainer) json["ChestSetContainer"] = WriteChests(*event.ChestSetContainer);
}

void ReadGeneric(const OJson& json, GenericEvent& event) {
    if (!json.is_object()) throw std::invalid_argument("a saved event is no object");
    ReadIf(json, "Id", event.Id);
    ReadIf(json, "SkinName", event.SkinName);
    if (auto it = json.find("PushData"); it != json.end() && it->is_array()) {
        // The saved list replaces the one in the event; without the clear, saved entries would be
        // appended to those already there. If the key is missing the existing list stays.
        event.PushDatas.clear();
        for (const OJson& push : *it) {
            PushData data;
            ReadEnumIf(push, "Type", data.Type);
            ReadIf(push, "TitleId", data.TitleId);
            ReadIf(push, "TextId", data.TextId);
            event.PushDatas.push_back(std::move(data));
        }
    }
    ReadIf(json, "MinLevel", event.MinLevel);
    ReadIf(json, "MaxLevel", event.MaxLevel);
    ReadIf(json, "Coverage", event.Coverage);
    ReadEnumIf(json, "EventType", event.EventType);
    ReadTimeIf(json, "StartDate", event.StartDate);
    ReadTimeIf(json, "ActivateDate", event.ActivateDate);
    if (auto it = json.find("TimeDuration"); it != json.end() && it->is_number_integer()) {
        event.TimeDuration = EventSpan(it->get<std::int64_t>());
    }
    ReadEnumIf(json, "EventState", event.EventState);
    ReadIf(json, "CurrentLevel", event.CurrentLevel);
    ReadIf(json, "IsFirstShowWindow", event.IsFirstShowWindow);
    ReadIf(json, "IsFirstShowInMenu", event.IsFirstShowInMenu);
    ReadEnumIf(json, "EventOpenType", event.EventOpenType);
    ReadIf(json, "IsCustomRewardInEvent", event.IsCustomRewardInEvent);
    if (auto it = json.find("ChestSetContainer"); it != json.end() && it->is_object()) {
        // Read into a local first, so an error while reading the chests leaves the event's own
        // container unchanged.
        EventChestSetContainer container;
        ReadChests(*it, container);
        event.ChestSetContainer = std::move(container);
    }
}

void WriteCollect(OJson& json, const EventCollectItemOnLevel& event) {
    WriteGeneric(json, event);
    json["ItemType"] = static_cast<int>(event.ItemType);
    OJson entries = OJson::array();
    for (const ProbabilityEvent& entry : event.ProbabilityEvents) {
        // Both conditions are dereferenced here, so every entry must have its energy and its count
        // condition set.
        entries.push_back(OJson{{"Energy", WriteCondition(*entry.GetEnergyCondition())},
                                {"Count", WriteCondition(*entry.GetCountCondition())},
                                {"Value", entry.GetValue()}});
    }
    json["ProbabilityEvents"] = std::move(entries);
    json["CurrentCount"] = event.CurrentCount;
    json["TargetCount"] = event.TargetCount;
}

void ReadCollect(const OJson& json, EventCollectItemOnLevel& event) {
    ReadGeneric(json, event);
    ReadEnumIf(json, "ItemType", event.ItemType);
    if (auto it = json.find("ProbabilityEvents"); it != json.end() && it->is_array()) {
        event.ProbabilityEvents.clear();
        for (const OJson& entry : *it) {
            // Energy and Count are required: at throws when either is missing, and so does a bad
            // tree. Only Value has a fallback, 0. Each of the two trees starts its own depth count
            // at 0.
            event.ProbabilityEvents.emplace_back(ReadCondition(entry.at("Energy"), 0), ReadCondition(entry.at("Count"), 0),
                                                 entry.value("Value", 0.0f));
        }
    }
    ReadIf(json, "CurrentCount", event.CurrentCount);
    ReadIf(json, "TargetCount", event.TargetCount);
}

// Shared by the strike and Halloween events, so their level progress is saved under the same three
// keys.
void WriteLevels(OJson& json, const std::vector<int>& levels, int attempt, int maxReached) {
    json["LevelList"] = levels;
    json["EventAttempt"] = attempt;
    json["MaxReachedLevel"] = maxReached;
}
void ReadLevels(const OJson& json, std::vector<int>& levels, int& attempt, int& maxReached) {
    // A saved list replaces the current one as a whole; levels are not merged.
    ReadIf(json, "LevelList", levels);
    ReadIf(json, "EventAttempt", attempt);
    ReadIf(json, "MaxReachedLevel", maxReached);
}

}  // namespace

// The JSON library finds these overloads through the namespace of the event type, so they stand in
// meta and outside the unnamed namespace that holds the helpers.
void to_json(OJson& json, const EventCollectItemOnLevel& event) { WriteCollect(json, event); }
void from_json(const OJson& json, EventCollectItemOnLevel& event) { ReadCollect(json, event); }

// Saves everything a collecting event has, plus the days of the month and the last activation day,
// the latter as a tick count like the other dates.
void to_json(OJson& json, const EventPeriodicallyCollectItem1& event) {
    WriteCollect(json, event);
    json["DaysOfMonth"] = event.DaysOfMonth;
    json["LastActivateDay"] = SaveTime(event.LastActivateDay);
}
void from_json(const OJson& json, EventPeriodicallyCollectItem1& event) {
    ReadCollect(json, event);
    ReadIf(json, "DaysOfMonth", event.DaysOfMonth);
    ReadTimeIf(json, "LastActivateDay", event.LastActivateDay);
}

void to_json(OJson& json, const EventStrikeFive& event) {
    WriteGeneric(json, event);
    json["LevelCount"] = event.LevelCount;
    WriteLevels(json, event.LevelList, event.EventAttempt, event.MaxReachedLevel);
}
void from_json(const OJson& json, EventStrikeFive& event) {
    // Shared fields come first here too. ReadGeneric throws if the save is no object, so the lines
    // after it can look up keys.
    ReadGeneric(json, event);
    ReadIf(json, "LevelCount", event.LevelCount);
    ReadLevels(json, event.LevelList, event.EventAttempt, event.MaxReachedLevel);
}

void to_json(OJson& json, const EventHalloween& event) {
    WriteGeneric(json, event);
    json["TargetCharacter"] = static_cast<int>(event.TargetCharacter);
    // The key keeps this spelling in the reader as well. Renaming it on one side would make ReadIf
    // miss the saved flags and leave the event's initial ones.
    json["EvidanceProgress"] = event.EvidanceProgress;
    WriteLevels(json, event.LevelList, event.EventAttempt, event.MaxReachedLevel);
    json["BundleIDs"] = event.BundleIDs;
    json["ExtraChestSetContainer"] = WriteChests(event.ExtraChestSetContainer);
    json["GreetingsShown"] = event.GreetingsShown;
    json["ChooseCharacterState"] = static_cast<int>(event.ChooseCharacterState);
}
void from_json(const OJson& json, EventHalloween& event) {
    ReadGeneric(json, event);
    ReadEnumIf(json, "TargetCharacter", event.TargetCharacter);
    ReadIf(json, "EvidanceProgress", event.EvidanceProgress);
    // Brings the list to its fixed length whatever was saved: a shorter one is filled up with
    // false, a longer one is cut. If the count were four, two saved flags would gain two false
    // ones. Code that indexes up to kEvidenceCount relies on this.
    event.EvidanceProgress.resize(EventHalloween::kEvidenceCount, false);
    ReadLevels(json, event.LevelList, event.EventAttempt, event.MaxReachedLevel);
    ReadIf(json, "BundleIDs", event.BundleIDs);
    if (auto it = json.find("ExtraChestSetContainer"); it != json.end() && it->is_object()) {
        // This container is a plain member, not an optional one, so it is filled in place, and a
        // save without the key keeps what the event already has.
        ReadChests(*it, event.ExtraChestSetContainer);
    }
    ReadIf(json, "GreetingsShown", event.GreetingsShown);
    ReadEnumIf(json, "ChooseCharacterState", event.ChooseCharacterState);
}

}  // namespace meta

std::span<const save::PolymorphicType<meta::IEvent>> save::PolymorphicTypes<meta::IEvent>::Types() {
    // Static because the returned span only points at the array; a local one would be gone by the
    // time the caller reads it. A new kind of saved event needs its row here besides its to_json
    // and from_json.
    static const save::PolymorphicType<meta::IEvent> types[] = {
        save::MakePolymorphicType<meta::IEvent, meta::EventCollectItemOnLevel>("EventCollectItemOnLevel"),
        save::MakePolymorphicType<meta::IEvent, meta::EventPeriodicallyCollectItem1>("EventPeriodicallyCollectItem1"),
        save::MakePolymorphicType<meta::IEvent, meta::EventStrikeFive>("EventStrikeFive"),
        save::MakePolymorphicType<meta::IEvent, meta::EventHalloween>("EventHalloween"),
    };
    return types;
}
