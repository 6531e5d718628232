// The leaderboard page's players board filling from its pool: one frame of
// the fill (five rows refilled in place from the shipped row template) once
// the pool holds every row, with its allocations (the reloads between the
// fills run untimed and uncounted). The limit: under 100 us and no
// allocation per frame.

#include "BenchAllocations.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardComponents.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/UsersList.h"
#include "ui/menu/tabs/LoadingIcon.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using online::LeaderBoardPlayerDescription;
using online::LeaderBoardPlayerEntry;
using platform::promise::Promise;

// Answers every board at once with one of two boards of the same size, in turn.
class ReadyBoards final : public ui::ILeaderboardServices {
public:
    // Both boards have the same ids and ranks but different names, medals, levels and teams, so
    // switching boards gives every row new content. Rank 3 is "Player 3", level 197, 9 medals, Red
    // Foxes on the first board, and "Rival 3", level 196, 10 medals, Blue Owls on the second.
    explicit ReadyBoards(int rows) {
        for (int b = 0; b < 2; ++b) {
            LeaderBoardPlayerDescription& board = boards[b];
            board.board_id = "2_player_world";
            board.entries.emplace();
            for (int rank = 1; rank <= rows; ++rank) {
                LeaderBoardPlayerEntry entry;
                entry.user_id = "u" + std::to_string(rank);
                entry.rank = rank;
                entry.level = 200 - rank - b;
                entry.medals = rank * 3 + b;
                entry.name = (b == 0 ? "Player " : "Rival ") + std::to_string(rank);
                // Two rows in three have no team name, so the fill covers rows with and without
                // one.
                if (rank % 3 == 0) entry.team_name = b == 0 ? "Red Foxes" : "Blue Owls";
                board.entries->push_back(entry);
            }
        }
    }
    std::int32_t GetUnlockLevel() const override { return 1; }
    std::string GetCountryCode() const override { return "FR"; }
    online::ELeaderboardType GetLeaderboardType() const override { return online::ELeaderboardType::World; }
    // The choice is ignored, so the type stays World whatever the page sets.
    void SetLeaderboardType(online::ELeaderboardType) override {}
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForWorld() override {
        // Flipped before it is read: starting from 1, the first call returns board 0, the next
        // board 1, and so on. The promise is already resolved when it is returned, so no frame is
        // spent waiting for an answer.
        next = 1 - next;
        return Promise<LeaderBoardPlayerDescription>::Resolved(boards[next]);
    }
    // Shares the counter with the world board, so a call to either one advances the same
    // alternation.
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForCountry() override { return GetLeaderUserForWorld(); }
    Promise<LeaderBoardPlayerDescription> GetMyScoreForWorld() override { return Resolved(); }
    Promise<LeaderBoardPlayerDescription> GetMyScoreForCountry() override { return Resolved(); }
    Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForWorld() override {
        return Promise<online::LeaderBoardGroupDescription>::Resolved({});
    }
    Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForCountry() override { return GetLeaderTeamForWorld(); }
    Promise<online::TeamDescription> GetTeamById(const std::string&) override {
        return Promise<online::TeamDescription>::Resolved({});
    }
    bool IsFacebookLogged() const override { return false; }

private:
    static Promise<LeaderBoardPlayerDescription> Resolved() { return Promise<LeaderBoardPlayerDescription>::Resolved({}); }
    LeaderBoardPlayerDescription boards[2];
    int next = 1;
};

void BM_LeaderboardFillFrameFiveRows(benchmark::State& state) {
    constexpr int kRows = 51;  // row 0 at once, then ten frames of five
    test_support::HostHarness harness;
    auto& registry = harness.host().Components();
    platform::di::RegisterContextComponents(registry);
    platform::ui::RegisterComponents(registry);
    ui::RegisterLeaderboardComponents(registry);
    test_support::ProfileSaveManager saves;
    // Level 10 is above the unlock level of 1 that ReadyBoards reports.
    saves.profile.SetCurrentLevel(10);
    ReadyBoards boards(kRows);
    auto& async = platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
    platform::engine::SceneObject& board = platform::engine::SceneObject::Create("UsersList");
    platform::engine::SceneObject& content = platform::engine::SceneObject::Create("Content");
    content.SetParent(&board, false);

    platform::di::DiContainer container;
    container.Bind<save::ISaveManager>().FromInstance(saves);
    container.Bind<ui::ILeaderboardServices>().FromInstance(boards);
    container.Bind<app::AsyncManager>().FromInstance(async);
    // The pool starts with a single row and has to grow to 51, so the first fill creates objects.
    // That is why a whole fill runs before anything is measured.
    container.BindMemoryPool<ui::LeaderboardItem::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load("ui/menu/LeaderboardUserItem"))
        .UnderTransform(content);
    container.Build();
    ui::UsersList& list = container.InstantiateComponent<ui::UsersList>(board);

    // The pool makes every row once.
    list.Show();
    // 51 / 5 + 3 is 13 frames: ten of five rows, one closing frame and two to spare.
    harness.Step(kRows / 5 + 3);
    // A list that never filled would leave the loop timing idle frames, so the benchmark is
    // skipped instead.
    if (list.Items().size() != static_cast<std::size_t>(kRows)) {
        state.SkipWithError("the board was not filled");
        return;
    }
    // One counted frame for the allocation pass. It starts a new load itself when the last one is
    // done, so it can pick up wherever the timed loop stopped.
    auto frame = [&] {
        if (!list.IsFilling()) {
            // The old flag is saved and put back rather than simply set to true, so a reload
            // leaves counting on or off as the caller had it.
            const bool counting = bench_pairs::g_countingAllocations.exchange(false);
            list.UpdateUsers();  // row 0 at once; five rows in each of the next frames
            bench_pairs::g_countingAllocations = counting;
        }
        harness.Step(1);
    };
    long loads = 0;
    long frames = 0;
    for (auto _ : state) {
        // The timed loop reloads in the same way but stops the clock instead of the counting. A
        // load lasts 11 timed frames, and the closing one, which fills no rows, is part of the
        // average.
        if (!list.IsFilling()) {
            state.PauseTiming();
            list.UpdateUsers();
            // The last load may be cut short, which pulls frames_per_load a little under 11: 100
            // frames start 10 loads and give 10.
            ++loads;
            state.ResumeTiming();
        }
        harness.Step(1);
        ++frames;
    }
    // Each load: row 0 at once, ten frames of five rows, one closing frame.
    state.counters["frames_per_load"] = loads > 0 ? static_cast<double>(frames) / static_cast<double>(loads) : 0.0;
    // Runs after the timed loop, so the counting does not weigh on the timings.
    bench_pairs::CountAllocations(state, 600, frame);
    state.counters["rows"] = kRows;
    // The scene goes while the container, boards and profile are still alive. The harness is
    // declared first and so destroyed last, after the things its objects were given.
    harness.DestroyScenes();
}
BENCHMARK(BM_LeaderboardFillFrameFiveRows)->Unit(benchmark::kMicrosecond);

}  // namespace
