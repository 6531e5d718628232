/*
 * Stands in for the two booster services with state held in memory. The handler stores the
 * callback given to Start and runs it from Tick, so the container's ticking, or a test calling
 * Tick itself, drives completion. The manager keeps its boosters by value in a public list;
 * lookups return pointers into that list, and count changes are written through them without
 * firing a signal.
 */
#pragma once
// Booster doubles for the game-flow suites, which test the states without
// the economy: a booster handler that completes at its next tick (never
// inside Start) and a booster manager over a list the test fills. Install
// them with InstallFakeBoosters, which also declares UpdateBonusSignal
// where the context lacks it.

#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBoosterHandler.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ITickable.h"

#include <functional>
#include <utility>
#include <vector>

namespace test_support {

// Holds one pending callback at most: a second Start before the tick replaces the first callback,
// which then never runs. Clear drops the callback, but LastLevel keeps the level of the last
// Start.
class FakeBoosterHandler final : public meta::IBoosterHandler, public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<meta::IBoosterHandler, platform::di::ITickable>;

    void Start(int level, std::function<void()> onComplete) override {
        _level = level;
        _pending = std::move(onComplete);
    }
    void Clear() override { _pending = nullptr; }
    void Tick() override {
        if (!_pending) return;
        // Taken out and reset before the call, so the callback may itself call Start; the new
        // callback then waits for the following tick instead of being wiped here. The explicit
        // reset is needed because a moved-from std::function has an unspecified value.
        auto done = std::move(_pending);
        _pending = nullptr;
        done();
    }
    int LastLevel() const { return _level; }

private:
    // Stays -1 until the first Start.
    int _level = -1;
    std::function<void()> _pending;
};

class FakeBoosterManager final : public meta::IBoosterManager {
public:
    // A booster that is nothing but its settings and a selection flag. Tick is empty, so
    // InfinityTime does not run down and IsInfinity stays true for as long as the test leaves a
    // positive time there.
    struct Booster final : meta::IBooster {
        explicit Booster(meta::BoosterSettings settings) : value(std::move(settings)) {}
        meta::BoosterPlayerSettings& Settings() override { return value.PlayerSettings; }
        const meta::BoosterPlayerSettings& Settings() const override { return value.PlayerSettings; }
        const meta::BoosterBalanceSettings& BalanceSettings() const override { return value.BalanceSettings; }
        void Tick(float) override {}
        void Apply() override {}
        bool Selected() const override { return selected; }
        void Selected(bool flag) override { selected = flag; }
        std::string BriefingIcon() const override { return {}; }
        std::string MarketIcon() const override { return {}; }
        bool IsSelected() const override { return selected; }
        bool IsTimePaused() const override { return false; }
        bool IsInfinity() const override { return value.PlayerSettings.InfinityTime > 0; }
        core::BoosterType Type() const override { return value.PlayerSettings.Type; }
        meta::BoosterSettings value;
        bool selected = false;
    };

    meta::IBooster* GetBooster(core::BoosterType type) const override {
        for (const Booster& booster : boosters) {
            // The interface wants a mutable pointer from a const lookup. The cast is valid as long
            // as the manager object itself is not const.
            if (booster.value.PlayerSettings.Type == type) return const_cast<Booster*>(&booster);
        }
        return nullptr;
    }
    std::vector<meta::IBooster*> GetBonuses() const override {
        std::vector<meta::IBooster*> all;
        for (const Booster& booster : boosters) all.push_back(const_cast<Booster*>(&booster));
        return all;
    }
    // No filter is applied: every booster in the list counts as active, even with a count of 0.
    std::vector<meta::IBooster*> GetActiveBoosters() const override { return GetBonuses(); }
    int GetBoosterCount(core::BoosterType type) const override {
        const meta::IBooster* booster = GetBooster(type);
        return booster != nullptr ? booster->Settings().CountBooster : 0;
    }
    int GetCountBoosters() const override {
        int sum = 0;
        for (const Booster& booster : boosters) sum += booster.value.PlayerSettings.CountBooster;
        return sum;
    }
    core::BoosterType GetRandomBooster(int) const override { return core::BoosterType::None; }
    void IncreaseBoosterCount(core::BoosterType type, int count) override { Change(type, count); }
    void SetBoosterCount(core::BoosterType type, int count) override {
        // Replaces the count, where the Increase and Decrease calls add to it; a type not in the
        // list is ignored.
        if (meta::IBooster* booster = GetBooster(type)) booster->Settings().CountBooster = count;
    }
    void DecreaseBoosterCount(core::BoosterType type, int count) override { Change(type, -count); }
    // The infinity calls do nothing; a test that needs an infinite booster sets InfinityTime in
    // the booster's settings.
    void IncreaseBoosterInfinityTime(core::BoosterType, float) override {}
    void SetBoosterInfinityTime(core::BoosterType, float) override {}
    std::string GetBriefingIcon(core::BoosterType) const override { return {}; }
    std::string GetMarketIcon(core::BoosterType) const override { return {}; }

    // Adding or removing entries can move the elements, so fill the list before code under test
    // keeps pointers from GetBooster or GetBonuses.
    std::vector<Booster> boosters;

private:
    void Change(core::BoosterType type, int by) {
        // The result is stored without a lower limit: 2 less 5 reads -3.
        if (meta::IBooster* booster = GetBooster(type)) booster->Settings().CountBooster += by;
    }
};

inline void InstallFakeBoosters(platform::di::DiContainer& c) {
    if (!c.Bus().IsDeclared<meta::UpdateBonusSignal>()) c.DeclareSignal<meta::UpdateBonusSignal>();
    c.BindInterfacesAndSelfTo<FakeBoosterHandler>().AsSingle();
    // Both names lead to one instance, so a test can resolve FakeBoosterManager and fill the list
    // that the game code reads through the interface.
    c.Bind<meta::IBoosterManager, FakeBoosterManager>().To<FakeBoosterManager>().AsSingle();
}

}  // namespace test_support
