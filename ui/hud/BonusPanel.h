#pragma once
// The bonus panel of the level HUD ("UI2022/UI/bonus_panel" of the level
// canvas). Initialize records its slide positions (hidden: one panel width
// to the left); the HUD canvas slides it with SetVisibility.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "ui/hud/HudPanelSlide.h"

namespace ui {

class BonusPanel : public platform::engine::Behaviour,
                   public platform::di::IInitializable,
                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Initialize() override;
    void Dispose() override {}

    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    float _visibilityChangeDuration = 1.0f;
    platform::tween::Ease _visibilityChangeEase = platform::tween::Ease::Linear;
    HudPanelSlide _slide;
};

}  // namespace ui
