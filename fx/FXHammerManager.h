#pragma once
// The hammer bonus's look over map objects: Show places the hammer sprite
// over a target, Apply plays the strike and calls back when it has ended,
// Hide removes the sprite. Stand-in until the effects subsystem draws it:
// sprites are records and a strike lasts kStrikeDuration seconds of frame
// time, counted in Tick (the callback runs in the tick phase, never inside
// Apply, so the caller finishes its own steps first).

#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace level {
class IHammerBonusProvider;
}

namespace fx {

class FXHammerManager : public platform::di::ITickable {
public:
    static constexpr float kStrikeDuration = 0.5f;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;

    void Show(level::IHammerBonusProvider& target) {
        if (!IsShown(target)) _shown.push_back(&target);
    }
    void Hide(level::IHammerBonusProvider& target) { std::erase(_shown, &target); }
    void Apply(level::IHammerBonusProvider& target, std::function<void()> done) {
        _strikes.push_back(Strike{&target, kStrikeDuration, std::move(done)});
    }
    bool IsShown(const level::IHammerBonusProvider& target) const {
        return std::find(_shown.begin(), _shown.end(), &target) != _shown.end();
    }
    bool IsStriking() const { return !_strikes.empty(); }

    void Tick() override {
        const float dt = platform::engine::Time::deltaTime();
        std::vector<std::function<void()>> ended;
        for (auto it = _strikes.begin(); it != _strikes.end();) {
            it->TimeLeft -= dt;
            if (it->TimeLeft <= 0) {
                ended.push_back(std::move(it->Done));
                it = _strikes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& done : ended) {
            if (done) done();
        }
    }

private:
    struct Strike {
        level::IHammerBonusProvider* Target = nullptr;
        float TimeLeft = 0;
        std::function<void()> Done;
    };
    std::vector<level::IHammerBonusProvider*> _shown;
    std::vector<Strike> _strikes;
};

}  // namespace fx
