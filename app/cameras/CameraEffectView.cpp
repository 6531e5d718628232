/*
 * Keeps the list of image effects and runs them over the camera image. Destroyed effects may
 * linger in the list between calls: adding and removing clear them out, and effects() filters them
 * for rendering.
 */
#include "app/cameras/CameraEffectView.h"

#include "app/cameras/ImageEffectBase.h"
#include "platform/render/Graphics.h"

#include <algorithm>

namespace app {

void CameraEffectView::AddEffect(ImageEffectBase* effect) {
    if (effect == nullptr) return;
    std::erase_if(_imageEffectBases, [](const auto& ref) { return ref.Get() == nullptr; });
    const platform::engine::ObjectRef<ImageEffectBase> ref = effect;
    if (std::find(_imageEffectBases.begin(), _imageEffectBases.end(), ref) == _imageEffectBases.end()) {
        _imageEffectBases.push_back(ref);
    }
}

void CameraEffectView::RemoveEffect(ImageEffectBase* effect) {
    std::erase_if(_imageEffectBases, [effect](const auto& ref) { return ref.Get() == nullptr || ref.Get() == effect; });
}

std::vector<ImageEffectBase*> CameraEffectView::effects() const {
    std::vector<ImageEffectBase*> alive;
    for (const auto& ref : _imageEffectBases) {
        if (ImageEffectBase* effect = ref.Get()) alive.push_back(effect);
    }
    return alive;
}

void CameraEffectView::OnRenderImage(const platform::render::RenderImage& source,
                                     platform::render::RenderImage& destination) {
    bool rendered = false;
    // effects() returns a copy, so an effect that registers or removes one while rendering does
    // not disturb this loop. Each effect reads the source and not the result before it, so effects
    // are not chained.
    for (ImageEffectBase* effect : effects()) {
        if (!effect->isActiveAndEnabled()) continue;
        effect->OnRenderImage(source, destination);
        rendered = true;
    }
    // Without this copy nothing would be written to the destination when the list is empty or each
    // effect is disabled.
    if (!rendered) platform::render::Graphics::Blit(source, destination);
}

}  // namespace app
