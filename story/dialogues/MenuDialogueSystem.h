#pragma once
// Which dialogue plays before or after which level, per level group (A to
// E; a group beyond the lists uses the first), in designer order.

#include "core/enums/GameLevelGroup.h"
#include "core/text/EnumInfo.h"
#include "platform/json/Json.h"
#include "save/enums/ELevelType.h"

#include <array>
#include <string>
#include <vector>

namespace story {

enum class EEventLevelType { Linear = 0, Halloween = 1 };
enum class MenuDialogueCondition { BeforeLevel = 1, AfterLevel = 2 };

}  // namespace story

CORE_ENUM_MEMBERS(story::EEventLevelType, Linear, Halloween)
CORE_ENUM_MEMBERS(story::MenuDialogueCondition, BeforeLevel, AfterLevel)

namespace story {

struct MenuDialogue {
    std::string Id;
    int Level = 0;
    EEventLevelType LevelType = EEventLevelType::Linear;
    MenuDialogueCondition Condition = MenuDialogueCondition::BeforeLevel;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(MenuDialogue, Id, Level, LevelType, Condition)

class MenuDialogueSystem {
public:
    using Lists = std::array<std::vector<MenuDialogue>, 5>;
    explicit MenuDialogueSystem(Lists lists)
        : _dialoguesA(std::move(lists[0])),
          _dialoguesB(std::move(lists[1])),
          _dialoguesC(std::move(lists[2])),
          _dialoguesD(std::move(lists[3])),
          _dialoguesE(std::move(lists[4])) {}

    // The id of the first dialogue of the group's list for that level,
    // condition and type (the seasonal level type looks up Halloween, every
    // other type Linear); false without one.
    bool TryGetDialogue(int level, MenuDialogueCondition condition, core::GameLevelGroup levelGroup, std::string& id,
                        save::ELevelType levelType) const;

private:
    const std::vector<MenuDialogue>& ListOf(core::GameLevelGroup levelGroup) const;

    std::vector<MenuDialogue> _dialoguesA;
    std::vector<MenuDialogue> _dialoguesB;
    std::vector<MenuDialogue> _dialoguesC;
    std::vector<MenuDialogue> _dialoguesD;
    std::vector<MenuDialogue> _dialoguesE;
};

}  // namespace story
