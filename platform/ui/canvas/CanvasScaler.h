#pragma once
// How many screen pixels one unit of a root canvas's layout covers. With
// ScaleWithScreenSize (the default) the layout is made for the reference
// resolution: the scale is screen width / reference width, screen height /
// reference height, or between them on a log scale by matchWidthOrHeight
// (0 width, 1 height, the default: the canvas is the reference height tall
// and its width follows the screen's aspect). ConstantPixelSize uses
// scaleFactor whatever the screen. Only a scaler on a root canvas's object
// counts (Canvas::scaleFactor).

#include "platform/engine/objects/Component.h"
#include "platform/engine/transform/Vector2.h"

namespace platform::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public engine::Component {
public:
    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
    engine::Vector2 referenceResolution() const { return _referenceResolution; }
    // Both sides must be above 0 (std::invalid_argument otherwise).
    void SetReferenceResolution(engine::Vector2 value);
    float matchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const { return _scaleFactor; }
    // Above 0 (std::invalid_argument otherwise).
    void SetScaleFactor(float factor);

    // Pixels per canvas unit for a canvas of `pixelSize` pixels; 1 when the
    // size has a side not above 0.
    float ScaleFor(engine::Vector2 pixelSize) const;

    // "uiScaleMode" (name or number), "referenceResolution": [width, height],
    // "matchWidthOrHeight", "scaleFactor".
    void ReadFields(const nlohmann::json& fields) override;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    engine::Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 1.0f;
    float _scaleFactor = 1.0f;
    // The last ScaleWithScreenSize answer and what it was worked out from:
    // every ray cast and layout check asks with the same screen.
    mutable engine::Vector2 _lastPixelSize{0.0f, 0.0f};
    mutable engine::Vector2 _lastReference{0.0f, 0.0f};
    mutable float _lastMatch = 0.0f;
    mutable float _lastScale = 0.0f;
};

}  // namespace platform::ui
