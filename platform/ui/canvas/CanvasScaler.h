#pragma once
// The reference resolution a canvas's layout was made for. Readers scale
// the canvas rectangle so that its height equals the reference height (the
// width follows the screen's aspect). Layout below the canvas does not read
// it yet: one rect-transform unit is still one pixel.

#include "platform/engine/objects/Component.h"
#include "platform/engine/transform/Vector2.h"

namespace platform::ui {

class CanvasScaler : public engine::Component {
public:
    engine::Vector2 referenceResolution() const { return _referenceResolution; }
    // Both sides must be above 0 (std::invalid_argument otherwise).
    void SetReferenceResolution(engine::Vector2 value);

    // "referenceResolution": [width, height].
    void ReadFields(const nlohmann::json& fields) override;

private:
    engine::Vector2 _referenceResolution{800.0f, 600.0f};
};

}  // namespace platform::ui
