#pragma once
// The input signals, all declared by InputManagerInstaller. Map objects are
// weak handles: a receiver finds a destroyed one empty.

#include "app/input/IInputManager.h"
#include "platform/engine/transform/Vector2.h"

#include <vector>

namespace level {
class IAIFacade;
}
namespace ui {
class IUIElement;
}

namespace app {

// A finger went down; the object is the allowed hit under it, or none.
struct InputPreDownSignal {
    MapObjectRef GameObject;
    platform::engine::Vector2 Position;
};

// A tap. IsPriority: the object is a filter object or inside one.
struct InputDownSignal {
    MapObjectRef GameObject;
    bool IsPriority = false;
};

// A finger with a target is released (before InputDownSignal or InputOutSignal).
struct InputPreUpSignal {
    MapObjectRef GameObject;
};

// Right after InputDownSignal.
struct InputUpSignal {
    MapObjectRef GameObject;
};

// Held on the object for more than half a second.
struct InputOverSignal {
    MapObjectRef GameObject;
};

// A hover or drag on the object ends.
struct InputOutSignal {
    MapObjectRef GameObject;
};

// Every report of a pressed finger that moved or stayed.
struct InputPreMovedSignal {
    MapObjectRef GameObject;
    platform::engine::Vector2 CurrentPosition;
};

// As InputPreMovedSignal, only while the touch drags a worker.
struct InputMovedSignal {
    MapObjectRef GameObject;
    platform::engine::Vector2 CurrentPosition;
};

// true switches map input off, false on.
struct InputToggleSignal {
    bool Toggle = false;
};

// Restricts targets to these objects and everything inside them; empty lifts it.
struct InputFilterSignal {
    std::vector<MapObjectRef> GameObjects;
};

// Ignore map input for Timeout seconds.
struct InputDelaySignal {
    float Timeout = 0.0f;
};

struct WorkerDragedSignal {
    level::IAIFacade* Facade = nullptr;
};

struct WorkerDropedSignal {};

// This element (may be none) blocks map input.
struct InputUIBlockedSignal {
    ui::IUIElement* Element = nullptr;
};

struct InputUIUnblockedSignal {
    ui::IUIElement* Element = nullptr;
};

}  // namespace app
