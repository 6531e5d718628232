#pragma once
// The look of a level chest card in one state: the card's background sprite
// and the shader of its level text.

#include "core/text/EnumInfo.h"

#include <string>

namespace platform::engine {
class FieldVisitor;
}

namespace ui {

struct LevelChestSkin {
    enum class LevelChestState { Opened = 0, Closed = 1 };
    LevelChestState State = LevelChestState::Opened;
    std::string Background;
    std::string TextMaterial;
};

void DescribeFields(platform::engine::FieldVisitor& fields, LevelChestSkin& skin);

}  // namespace ui

CORE_ENUM_MEMBERS(ui::LevelChestSkin::LevelChestState, Opened, Closed)
