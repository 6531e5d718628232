#pragma once
// Sizes its own rectangle to its content: per axis Unconstrained (leaves
// it), MinSize or PreferredSize (the layout sizes of its object: a layout
// group on it, a LayoutElement). Keeps the anchors; runs with layout
// (LayoutGroup.h).

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/layout/LayoutInputs.h"

#include <cstdint>

namespace platform::ui {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public engine::Behaviour {
public:
    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode);

    // Sets the rectangle's size on the fitted axes.
    void Fit();

    // "horizontalFit", "verticalFit": a FitMode name or number.
    void ReadFields(const nlohmann::json& fields) override;

protected:
    void LateUpdate() override;

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    LayoutInputs _kept;
};

}  // namespace platform::ui
