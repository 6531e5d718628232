#pragma once
// Adds granted level time. IncreaseLevelTimeSignal spreads the seconds over
// 100 frames on the shared runner, with the time-increase effect riding the
// end of the HUD time bar; InstantIncreaseLevelTime adds them at once. Either
// way a game in GameOver afterwards goes back to Gameplay. Two grants close
// together run side by side. Without the shared runner a grant is added at
// once; without the effect player or HUD no effect plays. Dispose stops the
// running grants: the shared runner outlives the level scene.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace app {
class AsyncManager;
class GameManager;
}  // namespace app
namespace fx {
class FXPlayer;
}
namespace ui {
class GamePlayPanel;
struct IncreaseLevelTimeSignal;
}  // namespace ui

namespace level {

class TimeManager;

class IncreaseLevelTimeHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int kFrames = 100;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::AsyncManager*, ui::GamePlayPanel*,
                                        app::GameManager*, TimeManager&, fx::FXPlayer*,
                                        platform::di::Id<"TimeIncreaseEffect", std::string>>;
    IncreaseLevelTimeHandler(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                             ui::GamePlayPanel* gamePlayPanel, app::GameManager* gameManager, TimeManager& timeManager,
                             fx::FXPlayer* fxPlayer, std::string timeIncreaseEffect);

    void Initialize() override;
    void Dispose() override;

    void OnIncreaseLevelTime(const ui::IncreaseLevelTimeSignal& signal);
    // Errors are logged; the game state then stays as it was.
    void InstantIncreaseLevelTime(float seconds);

private:
    platform::routines::Routine IncreaseLevelTime(float seconds);
    void ResumeGameplay();

    platform::signals::SignalBus& _signalBus;
    app::AsyncManager* _asyncManager;
    ui::GamePlayPanel* _gamePlayPanel;
    app::GameManager* _gameManager;
    TimeManager& _timeManager;
    fx::FXPlayer* _fxPlayer;
    std::string _timeIncreaseEffect;
    std::vector<platform::routines::RoutineHandle> _routines;
    bool _subscribed = false;
};

}  // namespace level
