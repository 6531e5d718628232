#pragma once
// The lines of every dialogue (designer data): a dialogue is an id and its
// nodes in speaking order; a node names the line's localisation key, the
// speaker's picture, side and name key.

#include "core/text/EnumInfo.h"
#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace story {

enum class ECharacterAlign { Left = 0, Right = 1 };

}  // namespace story

CORE_ENUM_MEMBERS(story::ECharacterAlign, Left, Right)

namespace story {

struct DialogueNode {
    std::string LocalKit;
    std::string CharacterId;
    ECharacterAlign Align = ECharacterAlign::Left;
    std::string CharacterTitle;
};

struct Dialogue {
    std::string Id;
    std::vector<DialogueNode> Nodes;
};

struct DialogueAsset {
    std::vector<Dialogue> Dialogues;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(DialogueNode, LocalKit, CharacterId, Align, CharacterTitle)
PLATFORM_JSON_RECORD_WITH_DEFAULT(Dialogue, Id, Nodes)
PLATFORM_JSON_RECORD_WITH_DEFAULT(DialogueAsset, Dialogues)

}  // namespace story
