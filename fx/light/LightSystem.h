#pragma once
// The night light of a level: the list of light circles the map objects ask
// (IsPointLighted), and the overlay that darkens the level except where the
// light sprites are drawn into a quarter-size mask.
//
// Protocol: idle until RequestInitialization or the first RegisterLight with
// a loaded scene; then it makes, in that scene, the mask camera
// "RenderLightCamera" (a copy of the main camera, one unit larger, drawing
// only the light layers into the mask) and the overlay sprite
// "RenderOverlayLightSprite" (the overlay image through "Sprites/LightShader"
// with "_MaskTex"), and gives the night background object the mask too.
// Tick rebuilds mask, camera and scales when the main camera moved; LateTick
// when the screen size changed; a sub-level change moves camera and overlay
// to that floor. Lights are never removed. Dispose releases the mask.

#include "fx/light/SmokeType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace platform::engine
namespace platform::render {
class RenderTexture;
}
namespace platform::signals {
class SignalBus;
}
namespace app {
class MainCamera;
}
namespace level {
class SubLevelManager;
}

namespace fx {

class SmokeLevelSettings;

class LightSystem : public platform::di::ITickable,
                    public platform::di::ILateTickable,
                    public platform::di::IDisposable {
public:
    static constexpr int DownsamplingFactor = 4;

    struct Light {
        float X = 0;
        float Y = 0;
        float SqrRadius = 0;
    };

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::ILateTickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::MainCamera*, level::SubLevelManager*,
                                        platform::di::Id<"LightLayerMask", int>,
                                        platform::di::Id<"NightTag", std::string>,
                                        platform::di::Id<"SmokeTypes", std::vector<SmokeType>>>;
    LightSystem(platform::signals::SignalBus& signalBus, app::MainCamera* mainCamera,
                level::SubLevelManager* levelManager, int layerMask, std::string nightBackgroundTag,
                std::vector<SmokeType> smokeTypes);
    ~LightSystem() override;

    void RequestInitialization(platform::engine::Scene scene);
    void RegisterLight(float x, float y, float radius, platform::engine::Scene scene);
    // True with no light at all; else when a circle holds the point strictly.
    bool IsPointLighted(float x, float y) const;
    void SetSmokeLevelSettings(SmokeLevelSettings* settings);

    void Tick() override;
    void LateTick() override;
    void Dispose() override;

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<Light>& GetLights() const { return _currentLights; }
    // The mask the light camera draws into; nullptr before initialisation.
    const std::shared_ptr<platform::render::RenderTexture>& GetMaskTexture() const { return _currentRenderTexture; }
    platform::engine::Camera* GetRenderCamera() const;
    platform::engine::SpriteRenderer* GetOverlaySprite() const;
    // The overlay image chosen at initialisation (empty name: none).
    const SmokeTexture& GetTargetTexture() const { return _targetTexture; }

private:
    void Initialize(platform::engine::Scene scene);
    void Rebuild();
    void TakeMask();
    void CopyMainCamera();
    void SetMasks();
    void ScaleOverlay();
    void OnSubLevelChanged(int subLevelType);
    platform::engine::Camera* MainView() const;

    platform::signals::SignalBus& _signalBus;
    app::MainCamera* _mainCamera;
    level::SubLevelManager* _levelManager;
    int _layerMask;
    std::string _nightBackgroundTag;
    std::vector<SmokeType> _smokeTypes;
    platform::engine::ObjectRef<SmokeLevelSettings> _smokeLevelSettings;

    std::vector<Light> _currentLights;
    bool _isInitialized = false;
    platform::engine::Vector3 _cameraPosition{0, 0, 0};
    int _screenWidth = 0;
    int _screenHeight = 0;

    std::shared_ptr<platform::render::RenderTexture> _currentRenderTexture;
    platform::engine::ObjectRef<platform::engine::Camera> _renderCamera;
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _overlaySprite;
    std::shared_ptr<platform::engine::Material> _overlayMaterial;
    SmokeTexture _targetTexture;
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _nightBackSprite;
    // The background renderer's own material, taken once when it is found.
    std::shared_ptr<platform::engine::Material> _nightBackMaterial;
    platform::signals::SubscriptionToken _subLevelToken;
};

}  // namespace fx
