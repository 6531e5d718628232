/*
 * Readies a pooled goal icon for each flight and fills in its picture when the locator answers.
 * _spawnSerial ties an answer to the spawn that asked for it.
 */
#include "fx/effects/goals/FXFlyingGoal.h"

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <utility>

namespace fx {

void FXFlyingGoal::Construct(ui::IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = gameObject().GetComponentInChildren<platform::ui::Image>(true);
}

void FXFlyingGoal::Reinitialize(platform::engine::Vector3 position, std::string goalIcon) {
    ++_spawnSerial;
    transform().SetPosition(position);
    // A finished flight leaves the icon at scale 1.5 or 2, so a reused one must be set back.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_image != nullptr) _image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (_uiIconLocator == nullptr || _image == nullptr) return;
    platform::engine::ObjectRef<FXFlyingGoal> self(this);
    const std::uint64_t spawn = _spawnSerial;
    _uiIconLocator->GetGoalIconAsync(goalIcon, [self, spawn](const std::string& sprite) {
        FXFlyingGoal* goal = self.Get();
        // A request made at serial 1 finds 2 after the despawn and 3 after the next spawn, so its
        // late picture is not shown.
        if (goal == nullptr || goal->_spawnSerial != spawn || goal->_image == nullptr) return;
        goal->_image->SetSprite(sprite);
    });
}

void FXFlyingGoal::Despawned() { ++_spawnSerial; }

}  // namespace fx
