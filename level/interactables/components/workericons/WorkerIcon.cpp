/*
 * Switches a worker's icon between two child objects and records the last look shown in State.
 * WorkerIconController positions and dresses the icon through SetParametrs, then calls Enable or
 * Disable, and later sorts by State, so the look and State have to change together. SetIcon, Show
 * and Unvisible ask HasLooks first and do nothing when it fails.
 */
#include "level/interactables/components/workericons/WorkerIcon.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/workericons/IconStack.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"

namespace level {

bool WorkerIcon::HasLooks() const {
    if (_enable != nullptr && _disable != nullptr) return true;
    core::LogSystem::Error("[WorkerIcon] The enabled or disabled look is missing: " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
    return false;
}

void WorkerIcon::SetParametrs(const platform::engine::Vector3& position, const IconStack& iconStack) {
    SetPosition(position);
    SetIcon(iconStack);
}

void WorkerIcon::SetPosition(const platform::engine::Vector3& position) { transform().SetPosition(position); }

void WorkerIcon::SetIcon(const IconStack& iconStack) {
    if (!HasLooks()) return;
    // Each look is dressed separately: a child without a sprite renderer is passed over, and the
    // other still gets its sprite.
    if (auto* renderer = _enable->GetComponent<platform::engine::SpriteRenderer>()) renderer->SetSprite(iconStack.Enable);
    if (auto* renderer = _disable->GetComponent<platform::engine::SpriteRenderer>()) renderer->SetSprite(iconStack.Disable);
}

void WorkerIcon::Show(bool enabled) {
    if (!HasLooks()) return;
    _enable->SetActive(enabled);
    _disable->SetActive(!enabled);
    // Set only after both looks are switched; with a look missing, the early return leaves State
    // at its previous value.
    State = enabled ? EState::Enable : EState::Disable;
}

void WorkerIcon::Enable() { Show(true); }

void WorkerIcon::Disable() { Show(false); }

// Since State is untouched, an icon hidden after Enable still counts as enabled for whoever reads
// State.
void WorkerIcon::Unvisible() {
    if (!HasLooks()) return;
    _enable->SetActive(false);
    _disable->SetActive(false);
}

void WorkerIcon::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_enable", _enable);
    fields.Field("_disable", _disable);
    fields.Field("State", State);
}

}  // namespace level
