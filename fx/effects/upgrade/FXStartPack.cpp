/*
 * Plays a scale animation on one pooled icon and suspends the calling routine until it is over.
 * The tween sequence does the work, while the coroutine only polls a shared flag that the
 * sequence's kill callback clears.
 */
#include "fx/effects/upgrade/FXStartPack.h"

#include "core/enums/BoosterType.h"
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace fx {

platform::routines::Routine FXStartPack::Show(std::vector<level::ResourceStack>, std::vector<level::EResourceType>,
                                              platform::engine::Vector3 start,
                                              std::function<void(level::EResourceType)>) {
    using platform::engine::Vector3;
    FXDroppableResource* icon = _resourcePool.Spawn(start, level::ResourceStack{}, FXDroppableResource::EType::Mixed);
    icon->Spawned(start, core::EnumToString(core::BoosterType::StartPack));

    // On the heap, because the kill callback may run after a stopped routine's frame is gone; the
    // callback owns its own share.
    auto popping = std::make_shared<bool>(true);
    platform::engine::Transform& transform = icon->transform();
    FXDroppableResource::Pool* pool = &_resourcePool;
    platform::engine::ObjectRef<FXDroppableResource> iconRef(icon);
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(transform, Vector3{7, 7, 7}, 0.5f))
        .Append(platform::tween::DOScale(transform, Vector3{3, 3, 3}, 0.5f))
        .OnComplete([pool, iconRef] {
            // The icon may have been destroyed during the animation, so only a live one goes back.
            if (FXDroppableResource* item = iconRef.Get()) pool->Despawn(item);
        })
        .OnKill([popping] { *popping = false; });
    // The flag falls on kill rather than on completion, so a sequence that is cut short releases
    // the wait too.
    const bool* running = popping.get();
    co_await platform::routines::WaitWhile([running] { return *running; });
}

}  // namespace fx
