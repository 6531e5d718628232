/*
 * Runs the booster icon effects as coroutines over tween sequences. Each of the two basic Show
 * variants spawns an icon, builds a sequence that despawns it on completion, and waits on a shared
 * flag that the sequence's kill callback clears. The booster and bonus variants only build a name
 * and pass it to the by-name variant, which waits for the locator's answer and then runs the
 * pop-up.
 */
#include "fx/effects/boosters/FXAdditionalWorkerManager.h"

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/UnitPoints.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <memory>
#include <optional>

namespace fx {

namespace {

using platform::engine::Vector3;

// Set while an effect's sequence runs; shared with the sequence's callbacks,
// which may outlive a stopped routine.
using RunningFlag = std::shared_ptr<bool>;

// The raw pointer stays valid during the wait because the flag parameter is held in this
// coroutine's own frame.
platform::routines::Routine WaitWhileRunning(RunningFlag flagStop) {
    const bool* running = flagStop.get();
    co_await platform::routines::WaitWhile([running] { return *running; });
}

}  // namespace

platform::routines::Routine FXAdditionalWorkerManager::Show(Vector3 start, Vector3 end, level::EWorkerType worker,
                                                            bool isReverse) {
    FXAdditionalWorker* icon = _workerPool.Spawn(start, worker);
    auto flagStop = std::make_shared<bool>(true);
    // Must come before the scale is read below: a mirrored icon then has scale {-1, 1, 1}, swells
    // to {-5, 5, 5} and returns still mirrored.
    if (isReverse) icon->ReverseImage();
    platform::engine::Transform& transform = icon->transform();
    const Vector3 scale = transform.localScale();
    // From {0, 0, 0} to {10, 0, 0} the curve passes within 2 units of {5, 0, 0}, so repeated
    // flights differ.
    const Vector3 middle = (start + end) * 0.5f + platform::random::InsideUnitSphere() * 2.0f;
    FXAdditionalWorker::Pool* pool = &_workerPool;
    platform::engine::ObjectRef<FXAdditionalWorker> ref = icon;
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(transform, scale * 5.0f, 0.5f))
        .Append(platform::tween::DOScale(transform, scale, 0.5f))
        .Append(platform::tween::DOPath(transform, {start, middle, end}, 1.0f, platform::tween::PathType::CatmullRom,
                                        10))
        .OnComplete([pool, ref] {
            // The reference gives null once the icon's object is destroyed, so only a living icon
            // goes back to the pool.
            if (FXAdditionalWorker* item = ref.Get()) pool->Despawn(item);
        })
        .OnKill([flagStop] { *flagStop = false; });
    co_await WaitWhileRunning(flagStop);
}

platform::routines::Routine FXAdditionalWorkerManager::Show(Vector3 start, std::string icon) {
    // The worker type only satisfies the pool's signature: SetIcon right after it voids that
    // request, so the worker's picture cannot replace the given icon.
    FXAdditionalWorker* item = _workerPool.Spawn(start, level::EWorkerType::Player);
    item->SetIcon(icon);
    auto flagStop = std::make_shared<bool>(true);
    platform::engine::Transform& transform = item->transform();
    // Read before the scale is zeroed, since it is the size the pop-up grows to.
    const Vector3 scale = transform.localScale();
    transform.SetLocalScale({0, 0, 0});
    FXAdditionalWorker::Pool* pool = &_workerPool;
    platform::engine::ObjectRef<FXAdditionalWorker> ref = item;
    // The steps overlap: growth ends at 0.125 s, the shake runs until 1.125 s, the hop from 0.25
    // to 1.25 s, and the shrink then ends at 1.375 s.
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(transform, scale, 0.125f))
        .Insert(0.125f, platform::tween::DOShakeScale(transform, 1.0f, {0, 0.125f, 0}, 10, 90.0f, true))
        .Insert(0.25f, platform::tween::DOPunchPosition(transform, {0, 10, 0}, 1.0f, 10, 1.0f))
        .Insert(1.25f, platform::tween::DOScale(transform, Vector3{0, 0, 0}, 0.125f))
        .OnComplete([pool, ref] {
            if (FXAdditionalWorker* worker = ref.Get()) pool->Despawn(worker);
        })
        .OnKill([flagStop] { *flagStop = false; });
    co_await WaitWhileRunning(flagStop);
}

platform::routines::Routine FXAdditionalWorkerManager::Show(Vector3 start, IconName iconName) {
    // Shared with the callback, which may answer after this routine was stopped. The optional
    // separates no answer yet from an answer that is empty.
    auto answer = std::make_shared<std::optional<std::string>>();
    _iconLocator.GetIconToStringAsync(iconName.Value, [answer](const std::string& icon) { *answer = icon; });
    const std::optional<std::string>* arrived = answer.get();
    co_await platform::routines::WaitUntil([arrived] { return arrived->has_value(); });
    // The locator answers an empty name when it has no such icon: nothing to pop up.
    if (answer->value().empty()) co_return;
    // Named first: the compiler destroys non-trivial temporaries of a co_await twice.
    platform::routines::Routine popUp = Show(start, answer->value());
    co_await std::move(popUp);
}

platform::routines::Routine FXAdditionalWorkerManager::Show(Vector3 start, core::BoosterType booster) {
    platform::routines::Routine byName = Show(start, IconName{"booster_" + core::EnumToString(booster)});
    co_await std::move(byName);
}

platform::routines::Routine FXAdditionalWorkerManager::Show(Vector3 start, core::BonusType bonus) {
    platform::routines::Routine byName = Show(start, IconName{"bonus_" + core::EnumToString(bonus)});
    co_await std::move(byName);
}

}  // namespace fx
