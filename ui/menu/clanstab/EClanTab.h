#pragma once
// The sub-tabs of the clans page, one bit each; a mask of several is their sum.

#include "platform/engine/objects/FieldEnum.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

enum class EClanTab : std::int32_t { Teams = 1, Create = 2, Chat = 4, MyTeam = 8, Search = 16 };

constexpr EClanTab operator|(EClanTab a, EClanTab b) {
    return static_cast<EClanTab>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool ClanTabIn(EClanTab tab, EClanTab mask) {
    return (static_cast<std::int32_t>(tab) & static_cast<std::int32_t>(mask)) == static_cast<std::int32_t>(tab);
}

// The last part of the tab's label key: teams, create, chat, myteam or search.
constexpr std::string_view ClanTabLabelName(EClanTab tab) {
    switch (tab) {
        case EClanTab::Teams: return "teams";
        case EClanTab::Create: return "create";
        case EClanTab::Chat: return "chat";
        case EClanTab::MyTeam: return "myteam";
        case EClanTab::Search: return "search";
    }
    return "";
}

}  // namespace ui

// Designer fields name one tab, or give a mask as a list of names or its number.
template <>
struct platform::engine::FieldEnum<ui::EClanTab> {
    static constexpr FieldEnumMember kMembers[] = {
        {"Teams", 1}, {"Create", 2}, {"Chat", 4}, {"MyTeam", 8}, {"Search", 16}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
    static constexpr bool Flags = true;
};
