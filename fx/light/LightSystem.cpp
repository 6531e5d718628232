/*
 * Keeps the light circles of a level and draws its darkness through a mask. Initialize runs once:
 * it picks the overlay image, creates the mask camera and overlay sprite, and subscribes to floor
 * changes. From then on Tick and LateTick watch the main camera and the screen size, and call
 * Rebuild when either differs from the stored value. The mask texture links the parts: the light
 * camera renders into it, and the overlay and night background materials read it by name, so a new
 * mask has to be handed to all of them.
 */
#include "fx/light/LightSystem.h"

#include "app/cameras/MainCamera.h"
#include "fx/light/LightSystemUpdated.h"
#include "fx/light/SmokeLevelSettings.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/render/CameraCopy.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureSprite.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace fx {

namespace {

using platform::engine::SceneObject;

constexpr const char* kLightShader = "Sprites/LightShader";

// The first active object of the scene with the tag, depth-first.
SceneObject* FindWithTag(const platform::engine::Scene& scene, std::string_view tag) {
    // An inactive object is dropped with its whole subtree. Children are tested before they are
    // pushed, so everything in pending is active and already known not to match.
    for (SceneObject* root : scene.GetRootGameObjects()) {
        if (!root->activeInHierarchy()) continue;
        if (root->CompareTag(tag)) return root;
        std::vector<SceneObject*> pending{root};
        while (!pending.empty()) {
            SceneObject* object = pending.back();
            pending.pop_back();
            for (int i = object->childCount() - 1; i >= 0; --i) {
                SceneObject& child = object->GetChild(i);
                if (!child.activeInHierarchy()) continue;
                if (child.CompareTag(tag)) return &child;
                pending.push_back(&child);
            }
        }
    }
    return nullptr;
}

}  // namespace

LightSystem::LightSystem(platform::signals::SignalBus& signalBus, app::MainCamera* mainCamera,
                         level::SubLevelManager* levelManager, int layerMask, std::string nightBackgroundTag,
                         std::vector<SmokeType> smokeTypes)
    : _signalBus(signalBus),
      _mainCamera(mainCamera),
      _levelManager(levelManager),
      _layerMask(layerMask),
      _nightBackgroundTag(std::move(nightBackgroundTag)),
      _smokeTypes(std::move(smokeTypes)) {}

LightSystem::~LightSystem() = default;

void LightSystem::RequestInitialization(platform::engine::Scene scene) { Initialize(scene); }

// The light is stored even when the scene is not loaded yet and Initialize does nothing. The
// signal fires after the light is in the list, so a listener that calls IsPointLighted already
// gets the new answer.
void LightSystem::RegisterLight(float x, float y, float radius, platform::engine::Scene scene) {
    Initialize(scene);
    _currentLights.push_back(Light{x, y, radius * radius});
    _signalBus.TryFire(LightSystemUpdated{});
}

bool LightSystem::IsPointLighted(float x, float y) const {
    if (_currentLights.empty()) return true;
    for (const Light& light : _currentLights) {
        const float dx = x - light.X;
        const float dy = y - light.Y;
        // Comparing squares avoids a root. With radius 2 the stored value is 4: a point offset by
        // (1, 1) gives 2 and is lit, one offset by (2, 0) gives 4 and is not.
        if (light.SqrRadius > dy * dy + dx * dx) return true;
    }
    return false;
}

void LightSystem::SetSmokeLevelSettings(SmokeLevelSettings* settings) { _smokeLevelSettings = settings; }

platform::engine::Camera* LightSystem::GetRenderCamera() const { return _renderCamera.Get(); }

platform::engine::SpriteRenderer* LightSystem::GetOverlaySprite() const { return _overlaySprite.Get(); }

platform::engine::Camera* LightSystem::MainView() const {
    return _mainCamera != nullptr ? _mainCamera->GetView() : nullptr;
}

void LightSystem::Initialize(platform::engine::Scene scene) {
    // Returning before the flag is set lets a later call with a loaded scene try again.
    if (_isInitialized || !scene.IsValid() || !scene.isLoaded()) return;
    using platform::engine::Scenes;
    const platform::engine::Scene remembered = Scenes::GetActiveScene();

    _targetTexture = {};
    bool chosen = false;
    // Settings take precedence over the tag search. If their type is not in the table, no tags are
    // searched and the NightBackground fallback further down applies.
    if (SmokeLevelSettings* settings = _smokeLevelSettings.Get()) {
        const auto it = std::find_if(_smokeTypes.begin(), _smokeTypes.end(), [&](const SmokeType& smoke) {
            return smoke.Tag == settings->LevelSmokeType;
        });
        if (it != _smokeTypes.end()) {
            _targetTexture = it->Texture;
            chosen = true;
        }
    } else {
        // Without settings, a type counts when the scene has an active object tagged with its enum
        // name. The loop does not stop at a match, so with several the last one in table order
        // wins.
        for (const SmokeType& smoke : _smokeTypes) {
            if (smoke.Tag != ESmokeType::NightBackground && smoke.Tag != ESmokeType::Smoke &&
                smoke.Tag != ESmokeType::MayaSmoke)
                continue;
            if (FindWithTag(scene, core::EnumName(smoke.Tag)) != nullptr) {
                _targetTexture = smoke.Texture;
                chosen = true;
            }
        }
    }
    if (SceneObject* background = FindWithTag(scene, _nightBackgroundTag)) {
        if (auto* sprite = background->GetComponent<platform::engine::SpriteRenderer>()) {
            _nightBackSprite = sprite;
            sprite->material();  // makes the renderer's own copy, which alone gets the mask
            _nightBackMaterial = sprite->sharedMaterial();
        }
    }
    // If the table has no NightBackground entry either, the texture name stays empty; the overlay
    // then gets no image and ScaleOverlay leaves it alone.
    if (!chosen) {
        const auto it = std::find_if(_smokeTypes.begin(), _smokeTypes.end(),
                                     [](const SmokeType& smoke) { return smoke.Tag == ESmokeType::NightBackground; });
        if (it != _smokeTypes.end()) _targetTexture = it->Texture;
    }

    _isInitialized = true;
    // New objects are created in the active scene, so the level's scene is made active for the
    // creation below and the remembered one is put back at the end.
    Scenes::SetActiveScene(scene);

    // The mask comes first because CopyMainCamera hands it to the new camera. SetMasks and
    // ScaleOverlay wait until the overlay's material and sprite exist.
    TakeMask();
    SceneObject& cameraObject = SceneObject::Create("RenderLightCamera");
    _renderCamera = &cameraObject.AddComponent<platform::engine::Camera>();
    CopyMainCamera();

    _overlayMaterial = std::make_shared<platform::engine::Material>(kLightShader);
    _overlayMaterial->SetTexture("_MainTex", _targetTexture.Name);
    SceneObject& overlayObject = SceneObject::Create("RenderOverlayLightSprite");
    auto& overlay = overlayObject.AddComponent<platform::engine::SpriteRenderer>();
    _overlaySprite = &overlay;
    if (!_targetTexture.Name.empty()) {
        platform::render::TextureSprite::Create(_targetTexture.Name, _targetTexture.Width, _targetTexture.Height,
                                                {0, 0, static_cast<float>(_targetTexture.Width),
                                                 static_cast<float>(_targetTexture.Height)},
                                                100.0f)
            .ApplyTo(overlay);
    }
    overlay.SetSharedMaterial(_overlayMaterial);
    const platform::engine::Vector3 cameraAt = _mainCamera != nullptr ? _mainCamera->Position()
                                                                       : platform::engine::Vector3{0, 0, 0};
    // One unit further along z than the main camera, or at (0, 0, 1) when there is none.
    overlayObject.transform().SetPosition(cameraAt + platform::engine::Vector3{0, 0, 1});
    SetMasks();
    ScaleOverlay();

    if (_signalBus.IsDeclared<level::SubLevelChangedSignal>()) {
        _subLevelToken = _signalBus.Subscribe<level::SubLevelChangedSignal>(
            [this](const level::SubLevelChangedSignal& signal) {
                OnSubLevelChanged(static_cast<int>(signal.SubLevelType));
            });
    }
    if (remembered.IsValid() && remembered.isLoaded()) Scenes::SetActiveScene(remembered);
}

// Gives the old mask back before taking the next; on the first call there is none and the pointer
// is null. Afterwards the camera and materials still refer to the old mask until CopyMainCamera
// and SetMasks run.
void LightSystem::TakeMask() {
    platform::render::RenderTexture::ReleaseTemporary(_currentRenderTexture);
    // A screen smaller than the factor still gets a one-pixel mask.
    const int width = std::max(1, platform::engine::Screen::width() / DownsamplingFactor);
    const int height = std::max(1, platform::engine::Screen::height() / DownsamplingFactor);
    _currentRenderTexture = platform::render::RenderTexture::GetTemporary(width, height, 0,
                                                                         platform::render::RenderTextureFormat::ARGB32);
}

void LightSystem::CopyMainCamera() {
    platform::engine::Camera* camera = _renderCamera.Get();
    if (camera == nullptr) return;
    if (platform::engine::Camera* main = MainView()) {
        platform::render::CopyCamera(*camera, *main);
        // The extra unit makes the mask reach past the visible edge: a main size of 5 becomes 6.
        // ScaleOverlay reads this same size, so the overlay grows with the mask.
        camera->SetOrthographicSize(main->orthographicSize() + 1.0f);
    }
    // Target and culling mask are set after the copy, so they hold whatever the main camera's own
    // values are.
    platform::render::CameraTarget::SetTargetTexture(*camera, _currentRenderTexture);
    camera->SetCullingMask(_layerMask);
}

void LightSystem::SetMasks() {
    const std::string mask = _currentRenderTexture != nullptr ? _currentRenderTexture->name() : std::string();
    if (_overlayMaterial != nullptr) _overlayMaterial->SetTexture("_MaskTex", mask);
    platform::engine::SpriteRenderer* background = _nightBackSprite.Get();
    if (background != nullptr && _nightBackMaterial != nullptr) {
        platform::engine::Material& material = *_nightBackMaterial;
        material.SetTexture("_MaskTex", mask);
        const platform::engine::Vector4 rect = background->spriteData().NormalizedTextureRect();
        // Turns position and size into two corners: (0.25, 0.5, 0.5, 0.25) becomes (0.25, 0.5,
        // 0.75, 0.75).
        material.SetVector("_UV_Vector", {rect.x, rect.y, rect.x + rect.z, rect.y + rect.w});
    }
}

void LightSystem::ScaleOverlay() {
    platform::engine::SpriteRenderer* overlay = _overlaySprite.Get();
    platform::engine::Camera* camera = _renderCamera.Get();
    if (overlay == nullptr || camera == nullptr || _targetTexture.Name.empty()) return;
    const platform::engine::Vector2 half = overlay->size() * 0.5f;
    // Written as negated comparisons so that NaN is rejected along with zero and negative sizes,
    // before the divisions below.
    if (!(half.x > 0.0f) || !(half.y > 0.0f)) return;
    const float size = camera->orthographicSize();
    const float screenWidth = static_cast<float>(platform::engine::Screen::width());
    const float screenHeight = static_cast<float>(platform::engine::Screen::height());
    // Stretches the sprite to the light camera's view. With size 6 on 1920 x 1080 the view is
    // about 21.33 x 12 units, so a 10 x 10 sprite gets a scale of about (2.13, 1.2).
    overlay->transform().SetLocalScale(
        {(2.0f * size / screenHeight * screenWidth) / (2.0f * half.x), (2.0f * size) / (2.0f * half.y), 1.0f});
}

// The order matters: the camera and both materials need the new mask, and the overlay scale needs
// the camera size just copied.
void LightSystem::Rebuild() {
    TakeMask();
    CopyMainCamera();
    SetMasks();
    ScaleOverlay();
}

void LightSystem::Tick() {
    if (!_isInitialized || _mainCamera == nullptr) return;
    const platform::engine::Vector3 position = _mainCamera->Position();
    // The squared threshold equals a move of 0.00001 units. Smaller steps are not stored, so a
    // slow drift adds up until it triggers a rebuild.
    if ((position - _cameraPosition).sqrMagnitude() >= 1e-10f) {
        _cameraPosition = position;
        Rebuild();
    }
}

void LightSystem::LateTick() {
    if (!_isInitialized) return;
    const int width = platform::engine::Screen::width();
    const int height = platform::engine::Screen::height();
    // The stored size starts at 0 x 0, so the first LateTick after initialisation rebuilds on any
    // real screen.
    if (width != _screenWidth || height != _screenHeight) {
        _screenWidth = width;
        _screenHeight = height;
        Rebuild();
    }
}

void LightSystem::OnSubLevelChanged(int subLevelType) {
    if (_levelManager == nullptr) return;
    const platform::engine::Vector2 at =
        _levelManager->GetCameraPosition(static_cast<level::ESubLevelType>(subLevelType));
    for (platform::engine::Transform* transform :
         {_renderCamera ? &_renderCamera->transform() : nullptr,
          _overlaySprite ? &_overlaySprite->transform() : nullptr}) {
        if (transform == nullptr) continue;
        // Only x and y follow the floor; each object keeps its own z, and with it the depth
        // between camera and overlay.
        const platform::engine::Vector3 position = transform->position();
        transform->SetPosition({at.x, at.y, position.z});
    }
}

void LightSystem::Dispose() {
    // Mask and subscription are both taken in Initialize, so before it there is nothing to give
    // back.
    if (!_isInitialized) return;
    platform::render::RenderTexture::ReleaseTemporary(_currentRenderTexture);
    _currentRenderTexture.reset();
    _subLevelToken.Reset();
}

}  // namespace fx
