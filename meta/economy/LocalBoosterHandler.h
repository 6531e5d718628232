#pragma once
// Stand-in booster handler until boosters are built: it applies nothing and
// reports completion at its next tick (never inside Start, so no state
// changes from within its own Start).

#include "meta/economy/IBoosterHandler.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <functional>
#include <utility>

namespace meta {

class LocalBoosterHandler final : public IBoosterHandler, public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<IBoosterHandler, platform::di::ITickable>;

    void Start(int level, std::function<void()> onComplete) override {
        _level = level;
        _pending = std::move(onComplete);
    }
    void Clear() override { _pending = nullptr; }
    void Tick() override {
        if (!_pending) return;
        auto done = std::move(_pending);
        _pending = nullptr;
        done();
    }
    int LastLevel() const { return _level; }

private:
    int _level = -1;
    std::function<void()> _pending;
};

}  // namespace meta
