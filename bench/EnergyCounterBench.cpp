// A frame of the menu's lives counter (UIEnergyCounter) while its countdown
// runs and the shown second stays: to the next life (arg 0) and the rest of
// infinite lives (arg 1), with its allocations.

#include "BenchAllocations.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/counters/UIEnergyCounter.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string>

namespace {

class EnergyCounterBenchLives final : public meta::IEnergyManager {
public:
    // Follows the same flag as IsInfinity; without it the 3 lives of 5 are not full and a
    // countdown is due.
    bool IsFull() const override { return infinite; }
    bool IsInfinity() const override { return infinite; }
    std::int32_t GetCurrentEnergy() const override { return 3; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    float TimeToRestore() const override { return seconds; }
    bool infinite = false;
    float seconds = 245.4f;
    std::string icon;
};

class EnergyCounterBenchTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    // Gives the key followed by the first argument and drops the others: key "left" with arguments
    // "4" and "05" gives "left4".
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        return std::string(key) + (args.empty() ? std::string() : args.front());
    }
};

void BM_EnergyCounterFrame(benchmark::State& state) {
    test_support::HostHarness harness;
    platform::ui::RegisterComponents(harness.host().Components());
    // Both registrations come before the template is instantiated, because it names its components
    // by text, such as "UIEnergyCounter" and "Text".
    ui::RegisterMenuComponents(harness.host().Components());
    EnergyCounterBenchLives lives;
    lives.infinite = state.range(0) == 1;
    // Argument 1 gives 10,800 + 300 + 7.4 = 11,107.4 seconds, argument 0 gives 245.4. The value
    // never moves, so the shown second cannot change during the loop.
    lives.seconds = lives.infinite ? 3 * 3600 + 5 * 60 + 7.4f : 245.4f;
    EnergyCounterBenchTexts texts;
    platform::di::DiContainer container;
    container.Bind<meta::IEnergyManager>().FromInstance(lives);
    container.Bind<core::ILocalizationSystem>().FromInstance(texts);
    container.Build();
    // The counter's fields are paths that start at the root object: "Lives/Back/Timer" goes from
    // Lives through Back to Timer. Renaming an object in the template means changing the paths
    // too.
    const auto counterTemplate = platform::engine::Template::Parse(
        R"({"objects": [{"name": "Lives", "components": [{"type": "UIEnergyCounter", "_count": "Lives/Count",
            "_timer": "Lives/Back/Timer", "_infinity": "Lives/Infinity", "_timerBackground": "Lives/Back"}],
          "children": [{"name": "Count", "components": [{"type": "Text"}]},
                       {"name": "Infinity", "components": [{"type": "Image"}]},
                       {"name": "Back", "children": [{"name": "Timer", "components": [{"type": "Text"}]}]}]}]})",
        "energy counter");
    // Created through the container, which holds the lives and the texts bound above.
    auto& counter = container.InstantiatePrefabForComponent<ui::UIEnergyCounter>(counterTemplate);
    harness.Step(2);
    // The first call writes the text of the current second outside the timer; the calls after it
    // find that second unchanged.
    counter.UpdateTimer();
    for (auto _ : state) counter.UpdateTimer();
    bench_pairs::CountAllocations(state, 1000, [&] { counter.UpdateTimer(); });
}
BENCHMARK(BM_EnergyCounterFrame)->Arg(0)->Arg(1);

}  // namespace
