#pragma once
// Finds the level's container each step: the scene context on the scene
// object "GameSceneContext" of the loaded scenes; none outside a level.

namespace platform::di {
class DiContainer;
}

namespace devtools {

class BotLevelContainer {
public:
    virtual ~BotLevelContainer() = default;
    virtual platform::di::DiContainer* Find();
};

}  // namespace devtools
