/*
 * Ties a map object to its sub-level and to depth sorting over its lifetime. Construct must come
 * first, because it stores the AlignManager pointer that Initialize, Realign and OnDestroy test
 * and use. With a null pointer, Realign and the unregistering do nothing.
 */
#include "level/tasks/entities/MapEntity.h"

#include "level/tasks/sublevels/SubLevelManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/decoration/depth/AlignManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"


namespace level {

void MapEntity::Construct(SubLevelManager& subLevelManager, AlignManager* alignManager) {
    _alignManager = alignManager;
    if (VisibleBlankSprite && !BlankSprite.empty()) {
        // Skeletal animations draw through the mesh renderer on their object.
        for (auto* renderer : GetComponentsInChildren<platform::engine::MeshRenderer>(true)) renderer->SetEnabled(false);
        // Only sprites on other objects are switched off; a sprite renderer on the entity's own
        // object keeps its state.
        for (auto* renderer : GetComponentsInChildren<platform::engine::SpriteRenderer>(true)) {
            if (&renderer->gameObject() != &gameObject()) renderer->SetEnabled(false);
        }
    }
    // Read once from the position here; SetSubLevelType later changes the current value and leaves
    // the initial one alone.
    _subLevelType = subLevelManager.GetSubLevelTypeForObject(transform().position());
    _initSubLevelType = _subLevelType;
}

platform::engine::Transform& MapEntity::GetTransform() { return transform(); }

int MapEntity::GetVirtualSortingLayer() { return static_cast<int>(Layer); }

void MapEntity::Initialize() {
    if (_alignManager != nullptr) {
        _alignManager->Register(*this);
    } else {
        core::LogSystem::Error("[MapEntity] No AlignManager for " + core::GameObjectExtensions::GetScenePath(gameObject()) +
                               ": it stays unsorted");
    }
    // Runs after the registration, so a subclass may already call Realign here.
    OnInitialize();
}

void MapEntity::Realign() {
    if (_alignManager != nullptr) _alignManager->Realign(*this);
}

void MapEntity::OnDestroy() {
    // The subclass hook runs while the entity is still registered.
    OnDestroyed();
    if (_alignManager != nullptr) _alignManager->Unregister(*this);
}

void MapEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("BlankSprite", BlankSprite);
    fields.Field("VisibleBlankSprite", VisibleBlankSprite);
    fields.Field("GoalTag", GoalTag);
    fields.Field("Layer", Layer);
}

}  // namespace level
