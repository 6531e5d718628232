/*
 * Wires one chest manager to test doubles and fills those doubles with data. The constructor
 * declares the signals and then starts the completed-level tracker; the manager itself is built
 * later, on the first Chests() call, from the same members that the helpers change. TestBonuses
 * keeps a signal bus of its own, apart from the fixture's.
 */
#include "tests/meta/rewards/chests/ChestFixture.h"

#include "devtools/DevModeChangedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/bonuses/Bonus.h"
#include "save/SaveSignals.h"

#include <algorithm>

namespace chests_test {

meta::IBonus* TestBonuses::GetBonus(core::BonusType type) const {
    // The caller gets a borrowed pointer. If a type was added twice, the earlier bonus wins.
    for (const auto& bonus : _bonuses) {
        if (bonus->Settings().Type == type) return bonus.get();
    }
    return nullptr;
}

void TestBonuses::Add(core::BonusType type, int unlockLevel) {
    // One signal stands for all four: they are declared together on the first Add, so later calls
    // skip the block and declare nothing twice.
    if (!_bus.IsDeclared<meta::StartBonusSignal>()) {
        _bus.DeclareSignal<meta::StartBonusSignal>();
        _bus.DeclareSignal<meta::ResumeBonusSignal>();
        _bus.DeclareSignal<meta::StopBonusSignal>();
        _bus.DeclareSignal<meta::CancelBonusSignal>();
    }
    meta::BonusPlayerSettings player;
    player.Type = type;
    meta::BonusBalanceSettings balance;
    balance.Type = type;
    balance.UnlockLevel = unlockLevel;
    _bonuses.push_back(std::make_unique<meta::Bonus>(meta::Bonus::Services{_bus, *this}, player, balance));
}

ChestFixture::ChestFixture() {
    bus.DeclareSignal<meta::StarChestCountChangedSignal>();
    bus.DeclareSignal<save::SaveReloadSignal>();
    bus.DeclareSignal<save::ResetProgressSignal>();
    bus.DeclareSignal<devtools::DevModeChangedSignal>();
    completed.Initialize();
}

ChestFixture::~ChestFixture() { completed.Dispose(); }

meta::ChestManager& ChestFixture::Chests() {
    // Built once and then reused, so a test that checks registered cheats has to call this first.
    if (!_chests) {
        _chests = std::make_unique<meta::ChestManager>(&bonuses, &boosters, saves, &remote, &completed, &abTests,
                                                       &adSettings, economy, &cheats, bus, nullptr, &randoms);
    }
    return *_chests;
}

void ChestFixture::AddAllBoosters(int unlockLevel) {
    for (const auto type : {core::BoosterType::Acceleration, core::BoosterType::ProductionVan,
                            core::BoosterType::FireworksStrikeBooster, core::BoosterType::SuperWorker,
                            core::BoosterType::QuickResources}) {
        meta::BoosterSettings settings;
        // The kind is stored in both halves of the settings, so the two must be kept equal.
        settings.PlayerSettings.Type = type;
        settings.BalanceSettings.Type = type;
        settings.BalanceSettings.UnlockLevel = unlockLevel;
        boosters.boosters.emplace_back(settings);
    }
}

void ChestFixture::AddAllBonuses(int unlockLevel) {
    for (const auto type : {core::BonusType::FireworksStrikeBonus, core::BonusType::QuickResources,
                            core::BonusType::Acceleration, core::BonusType::SuperWorker}) {
        bonuses.Add(type, unlockLevel);
    }
}

void ChestFixture::CompleteLevels(int count) {
    // Levels count from 0: CompleteLevels(3) completes 0, 1 and 2, and a count of 0 completes
    // none.
    for (int level = 0; level < count; ++level) completed.LevelCompleted(level, false, false);
}

bool ChestFixture::Logged(std::string_view part) const {
    // Plain, case-sensitive substring search; false while the log is empty.
    return std::any_of(log->entries.begin(), log->entries.end(),
                       [part](const test_support::LogEntry& entry) { return entry.message.find(part) != std::string::npos; });
}

}  // namespace chests_test
