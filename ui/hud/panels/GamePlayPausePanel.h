#pragma once
// The HUD's time and pause panel ("UI2022/UI/gameplay_panel/pause" of the
// level canvas, reached through GamePlayPanel::PausePanel): the remaining
// time as "m:ss" and as a draining bar, the pause button, and a group that
// fades out while the pause window is open.
//
// Protocol: injected with the canvas; Initialize fills the bar, hides the
// time text of a level without a time limit (first FullTime above 5000),
// listens to the pause button and to the timer's and the tutorial's signals
// until Dispose. Each frame in Gameplay (late, after the timer), with bar and
// text shown, the panel shows the timer (UpdateTime). DecreaseTime counts the shown time down for
// the win sequence: never below 0, and an empty bar when the level has no
// full time.

#include "devtools/devmode/DevModeUIHandler.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/framework/controls/UIProgressBar.h"

#include <string>
#include <vector>

namespace app {
class GameManager;
}
namespace level {
class GoalManager;
class LevelSettingsManager;
class TimeManager;
}  // namespace level
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {

class GameWindowManager;
class WindowManager;
class UIButton2022;

class GamePlayPausePanel : public platform::engine::Behaviour,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    static constexpr float kHidingFadeDuration = 0.5f;
    static constexpr int kNoLimitTime = 5000;

    void Construct(platform::signals::SignalBus& signalBus, app::GameManager* gameManager,
                   level::GoalManager* goalManager,
                   GameWindowManager* gameWindowManager,
                   level::TimeManager* timeManager, level::LevelSettingsManager* levelSettingsManager,
                   devtools::DevModeUIHandler* devModeUIHandler);

    void Initialize() override;
    void Dispose() override;

    void UpdateTime();
    void SetTime(int seconds);
    void DecreaseTime(int seconds);
    void ToggleHidingCanvasGroup(bool visible);
    void OnPauseButtonClick();
    // "m:ss": whole minutes, then the seconds with a leading 0 below 10.
    static std::string TimeText(int seconds);

    UIProgressBar* TimeProgressBar() const { return _timeProgressBar.Get(); }
    // Where the effects that add time land: the bar's edge, else the panel.
    platform::engine::Vector3 TimeBarPosition() const;
    const std::string& ShownTime() const;
    bool IsTimeTextShown() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // After the frame's ticks, so the text shows this frame's timer.
    void LateUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void HideTimeTextWithoutLimit();

    platform::engine::ObjectRef<UIButton2022> _pauseButton;
    platform::engine::ObjectRef<UIProgressBar> _timeProgressBar;
    platform::engine::ObjectRef<platform::ui::Text> _timeText;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _hidingCanvasGroup;
    platform::signals::SignalBus* _signalBus = nullptr;
    app::GameManager* _gameManager = nullptr;
    level::GoalManager* _goalManager = nullptr;
    WindowManager* _gameWindowManager = nullptr;
    level::TimeManager* _timeManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    devtools::DevModeUIHandler* _devModeUIHandler = nullptr;
    int _levelRestTime = 0;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    platform::engine::CallbackToken _pauseClick;
};

}  // namespace ui
