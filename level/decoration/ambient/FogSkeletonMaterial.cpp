/*
 * Gives a skeleton fog-tinted copies of its materials and lets callers run an action over the
 * object's renderers. Both use the same list, which the installer supplies or the first action
 * gathers.
 */
#include "level/decoration/ambient/FogSkeletonMaterial.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/Renderer.h"

#include <memory>

namespace level {

void FogSkeletonMaterial::Construct(Renderers renderers) {
    // Leaving here drops the given list too, so SetRenderersAction later gathers its own.
    if (!IsFog) return;
    _renderers = std::move(renderers);
    auto* skeleton = GetComponent<platform::anim::SkeletonAnimation>();
    for (platform::engine::Renderer* renderer : _renderers) {
        if (renderer == nullptr) continue;
        const std::shared_ptr<platform::engine::Material>& shared = renderer->sharedMaterial();
        // Tinting a copy leaves other users of the shared material unchanged.
        auto copy = std::make_shared<platform::engine::Material>(*shared);
        if (!copy->HasProperty("_Color") || !copy->HasProperty("_EnableFogColor")) continue;
        copy->SetColor("_Color", TintColor);
        copy->SetFloat("_EnableFogColor", 1.0f);
        // Keyed by the original material, so renderers sharing one end up with a single entry, the
        // last copy made.
        if (skeleton != nullptr) skeleton->customMaterialOverride()[shared] = copy;
    }
}

void FogSkeletonMaterial::SetRenderersAction(const std::function<void(platform::engine::Renderer&)>& action) {
    // This fallback takes every renderer the search returns, without the installer's particle
    // filter, and keeps the list for later calls.
    if (_renderers.empty()) {
        for (auto* renderer : GetComponentsInChildren<platform::engine::Renderer>()) _renderers.push_back(renderer);
    }
    for (platform::engine::Renderer* renderer : _renderers) {
        if (renderer != nullptr) action(*renderer);
    }
}

void FogSkeletonMaterial::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("IsFog", IsFog);
    fields.Field("TintColor", TintColor);
}

}  // namespace level
