/*
 * Turns a canvas's pixel size into a layout scale and validates the settings that go into it. The
 * setters refuse or correct bad values before storing them, so ScaleFor can divide and take
 * logarithms without checking them again. ReadFields sends loaded resolution, match and factor
 * values through those same setters. ScaleFor keeps its last screen-based answer in mutable
 * members and works it out again when the size, reference or match differs.
 */
#include "platform/ui/canvas/CanvasScaler.h"

#include "platform/engine/scene/SceneJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::ui {

void CanvasScaler::SetReferenceResolution(engine::Vector2 value) {
    // Written as !(x > 0) rather than x <= 0 so that NaN, which fails every comparison, is refused
    // too.
    if (!(value.x > 0.0f) || !(value.y > 0.0f) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw std::invalid_argument("CanvasScaler: the reference resolution must be above 0 on both sides");
    }
    _referenceResolution = value;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // NaN and infinities become 1, the default; std::clamp would let NaN through, and the scale
    // would then be NaN.
    _match = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 1.0f;
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        throw std::invalid_argument("CanvasScaler: the scale factor must be above 0");
    }
    _scaleFactor = factor;
}

float CanvasScaler::ScaleFor(engine::Vector2 pixelSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // This test must stay ahead of the cache lookup: the cached size starts at 0 by 0, so a zero
    // size could otherwise match it and return the initial scale of 0.
    if (!(pixelSize.x > 0.0f) || !(pixelSize.y > 0.0f)) return 1.0f;
    // Between the two ratios on a log scale, so a screen twice as wide and
    // half as high as the reference keeps scale 1 at match 0.5.
    if (pixelSize.x == _lastPixelSize.x && pixelSize.y == _lastPixelSize.y &&
        _referenceResolution.x == _lastReference.x && _referenceResolution.y == _lastReference.y &&
        _match == _lastMatch) {
        return _lastScale;
    }
    const float logWidth = std::log2(pixelSize.x / _referenceResolution.x);
    const float logHeight = std::log2(pixelSize.y / _referenceResolution.y);
    // With reference 800x600 and a 1600x600 screen the logs are 1 and 0: match 0 gives 2, match 1
    // gives 1, and match 0.5 gives 2^0.5, about 1.41.
    _lastScale = std::exp2(logWidth + (logHeight - logWidth) * _match);
    _lastPixelSize = pixelSize;
    _lastReference = _referenceResolution;
    _lastMatch = _match;
    return _lastScale;
}

void CanvasScaler::ReadFields(const nlohmann::json& fields) {
    auto mode = fields.find("uiScaleMode");
    if (mode != fields.end()) {
        // Numbers must be integers, 0 or 1, so the cast yields a declared mode; 2 or 1.0 ends in
        // the throw below.
        if (mode->is_number_integer() && (mode->get<int>() == 0 || mode->get<int>() == 1)) {
            _mode = static_cast<ScaleMode>(mode->get<int>());
        } else if (mode->is_string() && mode->get<std::string>() == "ConstantPixelSize") {
            _mode = ScaleMode::ConstantPixelSize;
        } else if (mode->is_string() && mode->get<std::string>() == "ScaleWithScreenSize") {
            _mode = ScaleMode::ScaleWithScreenSize;
        } else {
            throw std::invalid_argument("field \"uiScaleMode\": expected \"ConstantPixelSize\" or \"ScaleWithScreenSize\"");
        }
    }
    // The setter below runs whether or not the field was present, so the value starts from the
    // current resolution, which passes the check if nothing is read into it.
    engine::Vector2 value = _referenceResolution;
    engine::ReadField(fields, "referenceResolution", value);
    try {
        SetReferenceResolution(value);
    } catch (const std::invalid_argument&) {
        // Rethrown with the field's name, so a load error points at the entry in the data. Fields
        // handled before the throw keep their new values.
        throw std::invalid_argument("field \"referenceResolution\": both sides must be above 0");
    }
    float match = _match;
    if (engine::ReadField(fields, "matchWidthOrHeight", match)) SetMatchWidthOrHeight(match);
    float factor = _scaleFactor;
    if (engine::ReadField(fields, "scaleFactor", factor)) {
        try {
            SetScaleFactor(factor);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument("field \"scaleFactor\": must be above 0");
        }
    }
}

}  // namespace platform::ui
