// The small reward managers' hot paths: one challenge-time evaluation (a
// fresh sandbox running the shipped 30-line sample script; limit 300 us) and
// the rate prompt's rules at a menu start (construction, the level rule and
// its subscription; limit 20 us), and a menu tutorial's turn while another
// is on screen (its request and its completion; limit 1 us, no allocation
// beyond the queue's own blocks).

#include "app/async/AsyncManager.h"
#include "bench/BenchAllocations.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/rate/RateManager.h"
#include "meta/rewards/tutorials/MenuTutorialManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/lua/LuaSandbox.h"
#include "platform/services/review/ReviewClient.h"
#include "platform/signals/SignalBus.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Reads through stream buffer iterators, which skip no whitespace, so the script keeps its line
// breaks. A file that can't be opened gives an empty string here, not an error.
std::string SampleChallengeScript() {
    std::ifstream in(test_support::ContentDir() / "remote" / "1.0.0.1" / "common" / "challenge_settings.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file is read once, outside the timing, while the sandbox is built anew in each evaluation,
// so its setup and teardown are part of the measured cost.
void BM_ChallengeTimeEvaluation(benchmark::State& state) {
    const std::string script = SampleChallengeScript();
    // The first argument goes in as a double and the second as a 64-bit integer; the explicit
    // types keep the two kinds apart.
    const std::array<platform::lua::Number, 2> args{platform::lua::Number{200.0}, platform::lua::Number{std::int64_t{5}}};
    auto evaluate = [&] {
        platform::lua::LuaSandbox sandbox;
        std::string error;
        double time = 0.0;
        // Run has to come first because it defines the function that CallNumber looks up. The
        // short circuit also leaves error holding the message of whichever step failed.
        if (!sandbox.Run(script, "chunk", error) || !sandbox.CallNumber("getchallengetime", args, time, error)) {
            throw std::runtime_error(error);
        }
        benchmark::DoNotOptimize(time);
    };
    for (auto _ : state) evaluate();
    bench_pairs::CountAllocations(state, 100, evaluate);
}
BENCHMARK(BM_ChallengeTimeEvaluation)->Unit(benchmark::kMicrosecond);

// Both readings are constant, so every start applies the rate rules to the same moment and the
// runs stay comparable.
struct RateClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return 3'900'000'000.0; }
};

// The bus, windows and saves are shared by all runs, and only the manager is new each time. Each
// run therefore ends with Dispose, before the next manager is attached to the same bus.
void BM_RateRuleAtMenuStart(benchmark::State& state) {
    test_support::HostHarness host;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::ChestOpenSignal>();
    auto& async = platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
    test_support::StandaloneWindows windows;
    test_support::ProfileSaveManager saves;
    saves.profile.SetCurrentLevel(9);  // not due: the common case
    RateClock clock;
    platform::services::review::LocalReviewClient review;
    auto start = [&] {
        meta::RateManager manager(bus, windows.menu, saves, nullptr, async, clock, "market://details?id=x",
                                  core::GameVersion{"1.0.0.1"}, nullptr, review);
        manager.Initialize();
        benchmark::DoNotOptimize(manager.LastLevel());
        manager.Dispose();
    };
    for (auto _ : state) start();
    bench_pairs::CountAllocations(state, 100, start);
    // The AsyncManager is a component of a scene object, so the async reference must not be used
    // after this. The last manager is already gone by then.
    host.DestroyScenes();
}
BENCHMARK(BM_RateRuleAtMenuStart)->Unit(benchmark::kMicrosecond);

// The menu tutorial window busy with the tutorial that came first.
class TutorialOnScreen final : public story::MenuTutorialWindow {
public:
    // Always showing, so the queue sees a busy window and a newly added tutorial has to wait its
    // turn.
    bool IsShowing() const override { return true; }
};

// One turn adds a second tutorial behind the one on screen and then completes it, so the queue
// goes from one entry to two and back to one. That makes every iteration start from the same
// state, however many are run.
void BM_MenuTutorialAddAndCompletion(benchmark::State& state) {
    test_support::HostHarness host;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<story::TutorialCompleteSignal>();
    test_support::StandaloneWindows windows;
    auto& window = platform::engine::SceneObject::Create("MenuTutorialWindow").AddComponent<TutorialOnScreen>();
    windows.common.RegisterWindow(window);
    meta::MenuTutorialManager queue(bus, windows.common);
    queue.Initialize();
    auto onScreen = std::make_shared<story::MenuTutorialWindowParams>();
    onScreen->IdTutorial = "tutorial.play";
    // Has to be queued before any turn: it takes the front place, which the check after the loop
    // expects it to keep.
    queue.AddTutorialToOrder(onScreen);
    auto record = std::make_shared<story::MenuTutorialWindowParams>();
    record->IdTutorial = "tutorial.shop";
    // The same record serves every turn, so no parameters are created while measuring. The signal
    // carries the very pointer that was queued, and copying a shared pointer allocates nothing.
    auto turn = [&] {
        queue.AddTutorialToOrder(record);
        bus.Fire(story::TutorialCompleteSignal{record});
    };
    for (auto _ : state) turn();
    bench_pairs::CountAllocations(state, 100, turn);
    // Checked once after the measuring, so it adds nothing to the timed turns. A completion that
    // left its record queued would make the size more than one, and one that removed the wrong
    // entry would change the front pointer.
    if (queue.Order().size() != 1 || queue.Order().front() != onScreen) {
        throw std::logic_error("the tutorial on screen should be the only one queued");
    }
    // The queue is shut down while its window still exists; the scenes that hold the window go
    // afterwards.
    queue.Dispose();
    host.DestroyScenes();
}
BENCHMARK(BM_MenuTutorialAddAndCompletion)->Unit(benchmark::kNanosecond);

}  // namespace
