/*
 * Draws the camera image through the brightness shader, or copies it unchanged when there is no
 * material. Construct adds the effect to the main camera's view, and OnDestroy removes it through
 * the reference kept since then.
 */
#include "app/cameras/NightEffect.h"

#include "app/cameras/CameraEffectView.h"
#include "app/cameras/MainCamera.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/render/Graphics.h"

namespace app {

NightEffect::NightEffect() { shader = platform::render::Shader::Find(kShaderName); }

// The view reference is not copied, so a copy is unregistered until its own Construct runs.
NightEffect::NightEffect(const NightEffect& other) : ImageEffectBase(other), Brightness(other.Brightness) {}

void NightEffect::Construct(MainCamera& mainCamera) {
    _mainCameraView = mainCamera.GetEffectView();
    if (CameraEffectView* view = _mainCameraView.Get()) view->AddEffect(this);
}

void NightEffect::OnDestroy() {
    // The view was handed a raw pointer to this effect, so it has to be withdrawn before the
    // object goes.
    if (CameraEffectView* view = _mainCameraView.Get()) view->RemoveEffect(this);
    _mainCameraView.Reset();
}

void NightEffect::OnRenderImage(const platform::render::RenderImage& source, platform::render::RenderImage& destination) {
    platform::engine::Material* effectMaterial = material();
    if (effectMaterial == nullptr) {
        platform::render::Graphics::Blit(source, destination);
        return;
    }
    effectMaterial->SetFloat("_Brightness", Brightness);
    platform::render::Graphics::Blit(source, destination, effectMaterial);
}

void NightEffect::ReadFields(const nlohmann::json& fields) { platform::engine::ReadField(fields, "Brightness", Brightness); }

}  // namespace app
