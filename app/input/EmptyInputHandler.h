#pragma once
// A press on empty ground near the waypoint graph during play sends the
// nearest free worker walking to the waypoint there.
//
// Protocol: bound in the level's context; it subscribes at construction
// (InputPreDownSignal, InputToggleSignal and the three bonus signals) and
// unsubscribes in Dispose. A press is ignored over the interface, outside
// Gameplay, while paused, while the multifunctional hammer is active, while
// a level script has switched input off, and on a worker or interactable.
// Otherwise: the nearest main waypoint must lie closer than the graph's
// average point distance, the nearest Worker must stand more than 0.1 units
// from it and reach it by a full path; the worker then walks there and a
// Move cancel command is made for it.

#include "app/flow/IGameStateSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}
namespace level {
class IPathGraph;
class WorkerManager;
class CancelCommandFactory;
}  // namespace level
namespace meta {
struct StartBonusSignal;
struct StopBonusSignal;
struct CancelBonusSignal;
}  // namespace meta

namespace app {

class GamePauseManager;
class IInputManager;
struct InputPreDownSignal;
struct InputToggleSignal;

class EmptyInputHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<GamePauseManager&, IGameStateSource&, level::IPathGraph&,
                                        platform::signals::SignalBus&, level::WorkerManager&, IInputManager&,
                                        level::CancelCommandFactory&>;
    EmptyInputHandler(GamePauseManager& gamePauseManager, IGameStateSource& gameManager, level::IPathGraph& pathGraph,
                      platform::signals::SignalBus& signalBus, level::WorkerManager& workerManager,
                      IInputManager& inputManager, level::CancelCommandFactory& cancelCommandFactory);

    void Dispose() override;

    bool isStartHammerBonus() const { return _isStartHammerBonus; }

private:
    void OnInputPreDown(const InputPreDownSignal& signal);
    void OnInputToggle(const InputToggleSignal& signal);
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void OnStopBonus(const meta::StopBonusSignal& signal);
    void OnCancelBonus(const meta::CancelBonusSignal& signal);

    GamePauseManager& _gamePauseManager;
    IGameStateSource& _gameManager;
    level::IPathGraph& _pathGraph;
    platform::signals::SignalBus& _signalBus;
    level::WorkerManager& _workerManager;
    IInputManager& _inputManager;
    level::CancelCommandFactory& _cancelCommandFactory;
    float _maxDistance;
    bool _isInputToggle = false;
    bool _isStartHammerBonus = false;
};

}  // namespace app
