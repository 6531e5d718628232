#pragma once
// The tutorial's darkening overlay with two spotlight holes, drawn by the
// overlay material ("_Alpha", "_Hole1", "_Width", "_Height": centres and
// radii in the interface camera's viewport units). One spotlight gives both
// holes the same centre. Show sets the holes, then fades the darkness in
// over 0.5 s; Hide fades it out, only while the object is active.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Tween.h"

namespace app {
class InterfaceCamera;
}
namespace platform::ui {
class Image;
}

namespace story {

class Hole : public platform::engine::Behaviour {
public:
    static constexpr float kOriginalAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.5f;

    void Construct(app::InterfaceCamera* interfaceCamera);

    void ShowHole(float x, float y, float radiusX, float radiusY);
    void ShowHole(float x1, float y1, float x2, float y2, float radiusX, float radiusY);
    void Show(const platform::engine::Vector3& position, float radiusX, float radiusY);
    void Show(const platform::engine::Vector3& position1, const platform::engine::Vector3& position2, float radiusX,
              float radiusY);
    void Hide();
    void Enable(bool enabled);

    platform::ui::Image* Renderer();

protected:
    void Awake() override;

private:
    platform::engine::Vector3 Viewport(const platform::engine::Vector3& world) const;
    void SetRadii(float radiusX, float radiusY);
    void FadeTo(float alpha);
    float Alpha();
    void SetAlpha(float alpha);

    platform::ui::Image* _renderer = nullptr;
    float _originalAlpha = kOriginalAlpha;
    app::InterfaceCamera* _interfaceCamera = nullptr;
    platform::tween::Tween _sequence;
    int _alphaId = 0;
    int _hole1Id = 0;
    int _widthId = 0;
    int _heightId = 0;
};

}  // namespace story
