#pragma once
// The goal and resource panel at the top of the level HUD
// ("UI2022/UI/gameplay_panel" of the level canvas). Initialize records its
// slide positions (hidden: one panel height up); the HUD canvas slides it
// with SetVisibility. The time and pause panel is its designer child
// reference "_pausePanel" (PausePanel, nullptr when unset).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/GamePlayPausePanel.h"
#include "ui/hud/HudPanelSlide.h"

namespace ui {

class GamePlayPanel : public platform::engine::Behaviour,
                      public platform::di::IInitializable,
                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Initialize() override;
    void Dispose() override {}

    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }
    GamePlayPausePanel* PausePanel() const { return _pausePanel.Get(); }
    void SetPausePanel(GamePlayPausePanel* panel) { _pausePanel = panel; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<GamePlayPausePanel> _pausePanel;
    float _visibilityChangeDuration = 1.0f;
    HudPanelSlide _slide;
};

}  // namespace ui
