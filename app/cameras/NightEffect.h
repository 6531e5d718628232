#pragma once
// The night image effect: renders the main camera's image through the shader
// "Hidden/Night Effect" with its "_Brightness" set to Brightness. It finds
// the shader when created, registers with the main camera's view when it is
// injected (Construct) and unregisters when destroyed. It keeps the view
// weakly, so either may go first.

#include "app/cameras/ImageEffectBase.h"
#include "platform/engine/objects/ObjectRef.h"

namespace app {

class CameraEffectView;
class MainCamera;

class NightEffect : public ImageEffectBase {
public:
    static constexpr const char* kShaderName = "Hidden/Night Effect";

    NightEffect();
    NightEffect(const NightEffect& other);

    void Construct(MainCamera& mainCamera);
    void OnRenderImage(const platform::render::RenderImage& source,
                       platform::render::RenderImage& destination) override;

    float Brightness = 1.0f;

    // "Brightness".
    void ReadFields(const nlohmann::json& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<CameraEffectView> _mainCameraView;
};

}  // namespace app
