#include "fx/effects/RegisterEffectComponents.h"

#include "fx/effects/player/FXPlayable.h"
#include "fx/effects/player/LoopFXPlayable.h"
#include "fx/effects/player/MovementFXPlayable.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace fx {

void RegisterEffectComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<FXPlayable>(registry, "FXPlayable");
    platform::di::RegisterComponentOnce<LoopFXPlayable>(registry, "LoopFXPlayable");
    platform::di::RegisterComponentOnce<MovementFXPlayable>(registry, "MovementFXPlayable");
}

}  // namespace fx
