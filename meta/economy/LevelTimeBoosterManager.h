#pragma once
// Turns a map object's gift of level time (the meta resource Time) into
// seconds on the level timer, one second per clock icon as each lands.
//
// Protocol: PushBoosterTime(position, seconds) adds the seconds to the
// timer's record of item time at once and sends ceil(seconds) icons on their
// way: icon i leaves 0.5 / seconds after the one before and lands 0.5 s
// after it left, adding 1 s to the level time (IncreaseTime). A gift of 0
// sends nothing. Icons still flying when the level ends (Victory, GameOver,
// Menu) or the scene goes add nothing. The flight itself is not drawn yet
// (the effect pool is not built); only its timing counts. Bound single in
// each level scene and ticked there; level-only header: no meta library code.

#include "app/flow/GameSignals.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace meta {

class LevelTimeBoosterManager final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    static constexpr float kFlightTime = 0.5f;

    struct Push {
        platform::engine::Vector3 Position;
        float Seconds = 0;
    };

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::TimeManager*>;

    LevelTimeBoosterManager() = default;
    LevelTimeBoosterManager(platform::signals::SignalBus& bus, level::TimeManager* timeManager)
        : _timeManager(timeManager) {
        if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            _state = bus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
                if (s == nullptr) return;
                const save::GameState state = s->NewGameState;
                if (state == save::GameState::Victory || state == save::GameState::GameOver ||
                    state == save::GameState::Menu) {
                    _icons.clear();
                }
            });
        }
    }
    LevelTimeBoosterManager(const LevelTimeBoosterManager&) = delete;
    LevelTimeBoosterManager& operator=(const LevelTimeBoosterManager&) = delete;

    void PushBoosterTime(const platform::engine::Vector3& position, float seconds) {
        _pushes.push_back({position, seconds});
        if (_timeManager != nullptr) _timeManager->IncreasePlatformTime(seconds);
        if (!(seconds > 0)) return;
        const float gap = kFlightTime / seconds;
        const int count = static_cast<int>(std::ceil(seconds));
        for (int i = 0; i < count; ++i) _icons.push_back(static_cast<float>(i) * gap + kFlightTime);
    }

    void Tick() override {
        if (_icons.empty()) return;
        const float deltaTime = platform::engine::Time::deltaTime();
        int landed = 0;
        for (float& left : _icons) {
            left -= deltaTime;
            if (left <= 0) ++landed;
        }
        if (landed == 0) return;
        std::erase_if(_icons, [](float left) { return left <= 0; });
        for (int i = 0; i < landed; ++i) {
            if (_timeManager != nullptr) _timeManager->IncreaseTime(1.0f);
        }
    }

    void Dispose() override {
        _icons.clear();
        _state.Reset();
    }

    // Every gift, in order (what the level's suites read).
    const std::vector<Push>& Pushes() const { return _pushes; }
    // Icons on their way.
    std::size_t FlyingIcons() const { return _icons.size(); }

private:
    level::TimeManager* _timeManager = nullptr;
    // Seconds until each icon lands.
    std::vector<float> _icons;
    std::vector<Push> _pushes;
    platform::signals::SubscriptionToken _state;
};

}  // namespace meta
