#pragma once
// What a menu widget asks the menu tutorial window to point at. A record is
// shared: the queue, the window and TutorialCompleteSignal hold the same one,
// and the queue tells its records apart by identity.

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <functional>
#include <string>

namespace platform::ui {
class RectTransform;
}

namespace story {

// The side of the element where the arrow and the text go: one of them.
enum class EAlign {
    Center = 1,
    Right = 2,
    Left = 4,
    Up = 8,
    Down = 16,
    RightDown = 32,
    LeftDown = 64,
    RightUp = 128,
    LeftUp = 256,
};

enum class ETabType { Home = 0, Market = 1, Clans = 2, Leaderboard = 3 };

struct MenuTutorialWindowParams {
    std::string IdTutorial;
    platform::engine::ObjectRef<platform::ui::RectTransform> Object;
    // Run when the player closes the window.
    std::function<void()> Callback;
    EAlign Align = EAlign::Center;
    bool WithoutOk = false;  // not read by the window
    float SizeHole = 1;
    ETabType TabType = ETabType::Home;  // not read by the window
    float ShowDelay = 0.5f;
    platform::engine::Vector3 Offset{};
};

}  // namespace story

CORE_ENUM_MEMBERS(story::EAlign, Center, Right, Left, Up, Down, RightDown, LeftDown, RightUp, LeftUp)
CORE_ENUM_MEMBERS(story::ETabType, Home, Market, Clans, Leaderboard)
