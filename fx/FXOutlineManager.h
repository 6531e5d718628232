#pragma once
// The level's outlines around map objects, one per outline provider: Show
// creates or recolours it, Hide removes it (both harmless when repeated).
// Turning an outline green (new, or from another colour) fires
// OutlineShowSignal. From GameOver or Victory on nothing is shown and every
// outline is gone. Stand-in until the effects subsystem draws them: the
// outlines are records (provider, colour, position, settings).

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <vector>

namespace fx {

enum class EOutlineType : int { Red = 0, Green = 1 };

class FXOutlineManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct Outline {
        level::IOutlineProvider* Provider = nullptr;
        EOutlineType Color = EOutlineType::Red;
        platform::engine::Vector3 Position;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::IGameStateSource*>;
    FXOutlineManager(platform::signals::SignalBus& signalBus, app::IGameStateSource* gameState)
        : _signalBus(signalBus), _gameState(gameState) {}

    void Initialize() override {
        if (!_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) return;
        _stateToken = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) {
                if (signal != nullptr && IsOver(signal->NewGameState)) _outlines.clear();
            });
    }
    void Dispose() override { _stateToken.Reset(); }

    void Show(level::IOutlineProvider& provider, EOutlineType color) {
        if (_gameState != nullptr && IsOver(_gameState->GetCurrentState())) return;
        Outline* outline = Find(provider);
        const bool turnsGreen = color == EOutlineType::Green && (outline == nullptr || outline->Color != color);
        if (outline == nullptr) {
            _outlines.push_back(Outline{&provider, color, provider.GetOutlinePosition()});
        } else {
            outline->Color = color;
            outline->Position = provider.GetOutlinePosition();
        }
        if (turnsGreen) _signalBus.TryFire(level::OutlineShowSignal{});
    }
    void Hide(level::IOutlineProvider& provider) {
        std::erase_if(_outlines, [&](const Outline& o) { return o.Provider == &provider; });
    }

    // The provider's outline, or nullptr when it shows none.
    const Outline* GetOutline(const level::IOutlineProvider& provider) const {
        for (const Outline& outline : _outlines) {
            if (outline.Provider == &provider) return &outline;
        }
        return nullptr;
    }
    std::size_t Count() const { return _outlines.size(); }

private:
    static bool IsOver(save::GameState state) {
        return state == save::GameState::GameOver || state == save::GameState::Victory;
    }
    Outline* Find(const level::IOutlineProvider& provider) {
        return const_cast<Outline*>(GetOutline(provider));
    }

    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource* _gameState;
    platform::signals::SubscriptionToken _stateToken;
    std::vector<Outline> _outlines;
};

}  // namespace fx
