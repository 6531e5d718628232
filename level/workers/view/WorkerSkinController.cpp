/*
 * Finds the worker's three skeleton projections by name once, at construction, and later forwards
 * skins to them. The single-projection setters change one drawing and stay silent, while SetSkin
 * runs the three and then fires the signal. A caller that spreads the setters over time must
 * therefore finish with OnSkinChanged itself.
 */
#include "level/workers/view/WorkerSkinController.h"

#include "core/logging/LogSystem.h"
#include "level/workers/view/SkeletonSkin.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {
// Takes the first component with the name and skips null entries. The mesh renderer and animator
// are looked up on the skeleton's own object; WorkerViewComponent tolerates either being null.
std::optional<WorkerViewComponent> Find(const std::vector<platform::anim::SkeletonAnimation*>& components,
                                        std::string_view name) {
    for (auto* component : components) {
        if (component == nullptr || component->name() != name) continue;
        return WorkerViewComponent(component, component->GetComponent<platform::engine::MeshRenderer>(),
                                   component->GetComponent<platform::engine::Animator>());
    }
    return std::nullopt;
}
}  // namespace

WorkerSkinController::WorkerSkinController(platform::signals::SignalBus* signalBus,
                                           const std::vector<platform::anim::SkeletonAnimation*>& skeletonComponents)
    : _signalBus(signalBus),
      _upRightComponent(Find(skeletonComponents, "up_right")),
      _downRightComponent(Find(skeletonComponents, "down_right")),
      _downComponent(Find(skeletonComponents, "down")) {
    // Decided once: a single missing projection turns the later skin calls into no-ops, which is
    // what makes dereferencing the optionals in the setters valid.
    _isInitialized = _upRightComponent && _downRightComponent && _downComponent;
    if (!_isInitialized) core::LogSystem::Debug("[Pelcor] Skin error");
}

void WorkerSkinController::SetSkin(const SkeletonSkin& skin, int index) {
    if (!_isInitialized) return;
    SetSkinUp(skin, index);
    SetSkinDOwnRight(skin, index);
    SetSkinDown(skin, index);
    // Fired last, so that listeners find the three projections already re-skinned.
    OnSkinChanged();
}

// Each projection has its own asset, but the skin name is derived from the same index, so callers
// should pass one index to the three setters.
void WorkerSkinController::SetSkinUp(const SkeletonSkin& skin, int index) {
    if (_isInitialized) _upRightComponent->SetSkin(skin.UpRight, skin.GetNameForIndex(index));
}

void WorkerSkinController::SetSkinDOwnRight(const SkeletonSkin& skin, int index) {
    if (_isInitialized) _downRightComponent->SetSkin(skin.DownRight, skin.GetNameForIndex(index));
}

void WorkerSkinController::SetSkinDown(const SkeletonSkin& skin, int index) {
    if (_isInitialized) _downComponent->SetSkin(skin.Down, skin.GetNameForIndex(index));
}

// A null bus is allowed: the skin is applied and only the notification is dropped.
void WorkerSkinController::OnSkinChanged() {
    if (_isInitialized && _signalBus != nullptr) _signalBus->Fire(WorkerSkinChangedSignal{});
}

}  // namespace level
