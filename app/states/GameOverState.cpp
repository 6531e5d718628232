/*
 * Handles a lost level in two parts: Start reports the loss and launches a routine, and the
 * routine counts the failure and leads the player to the briefing. The routine works on copied
 * pointers and a shared flag, not on the state, because it may still be waiting when the state is
 * gone. Its order matters: wait, check the flag, count, then choose windows by the new count.
 * Which booster is advised depends on what the player owns, then on what the coins can buy. After
 * each wait the flag is checked again before anything else opens.
 */
#include "app/states/GameOverState.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/LevelSettings.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/BriefingWindowJson.h"
#include "ui/windows/level/IAdviceResult.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

using platform::routines::Routine;
using Recommended = ui::BriefingWindow::BriefingRecommendedBooster;

// Plain pointers to services the state itself only borrows. The struct is passed by value into the
// coroutine frame, so the routine needs no pointer to the state.
struct ProceedServices {
    ui::WindowManager* windows;
    platform::signals::SignalBus* bus;
    save::ISaveManager* saves;
    meta::IBoosterManager* boosters;
    meta::ICoinManager* coins;
    meta::ICoinMarket* market;
};

// The result indexes a list directly, so count must be at least 1 and Range must leave out its
// upper bound: a count of 3 has to give 0, 1 or 2. Callers rule out empty lists first.
int RandomIndex(std::size_t count) {
    return platform::random::GlobalRandom::Get().Range(0, static_cast<int>(count));
}

// Without a recommendation the window opens with no parameters at all, not with an empty record.
// With one, just the booster type is filled in.
void ShowBriefing(ui::WindowManager& windows, std::optional<core::BoosterType> recommended) {
    if (!recommended) {
        windows.Show<ui::BriefingWindow>();
        return;
    }
    ui::BriefingWindow::WindowParams params;
    Recommended booster;
    booster.BoosterType = *recommended;
    params.RecommendedBooster = booster;
    windows.Show<ui::BriefingWindow>({params});
}

void ShowAdvice(ui::WindowManager& windows, core::BoosterType type) {
    ui::BonusBoosterWindow::WindowParams params;
    params.WindowState = ui::BonusBoosterWindow::EWindowState::Advice;
    params.IsBonus = false;
    params.BoosterType = type;
    windows.Show<ui::BonusBoosterWindow>({params});
}

// The offer's answer, from the window that answers for it.
bool AdviceAccepted(ui::WindowManager& windows) {
    // A window that is not found, or one that does not implement IAdviceResult, counts as a
    // refusal.
    const auto* advice = dynamic_cast<const ui::IAdviceResult*>(windows.FindWindow<ui::BonusBoosterWindow>());
    return advice != nullptr && advice->AdviceAccepted();
}

// `leftGameOver` is set once the game went from GameOver back to Gameplay
// (extra time); the token keeps that watch alive for the routine's life.
Routine Proceed(ProceedServices services, float waitingTime, std::optional<level::LevelSettings> record,
                std::shared_ptr<bool> leftGameOver, platform::signals::SubscriptionToken watch) {
    (void)watch;
    fx::UIAudioPlaySignalMusicCrowdingOut sound;
    sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::GameOver;
    sound.ReturnMusicDelay = GameOverState::kReturnMusicDelay;
    services.bus->Fire(sound);

    co_await platform::routines::WaitForSeconds(waitingTime);
    if (*leftGameOver) co_return;

    // Fetched after the wait, so the failure is booked on the profile that is active now, not on
    // the one active when the level was lost.
    save::ISaveStorage& profile = *services.saves->GetActiveStorage();
    const int level = profile.GetCurrentLevel();
    const save::ELevelType levelType = profile.GetTypeLevel();
    profile.IncreaseLevelsFailCount();
    profile.IncreaseFailLevelCount(record ? record->Level : level, levelType);
    // The counters above have already run, so a five-streak loss is counted and just the windows
    // are left out.
    if (levelType == save::ELevelType::Strike5) co_return;

    // Read after the increase, so for a Current level this loss is already included: two earlier
    // ones make 3, which reaches kAdviceFailCount.
    const int failCount = profile.GetFailLevelCount(level, save::ELevelType::Current);
    std::vector<const meta::IBooster*> unlocked;
    for (const meta::IBooster* booster : services.boosters->GetBonuses()) {
        const meta::BoosterBalanceSettings& balance = booster->BalanceSettings();
        // The unlock level must lie below the current one: a booster with UnlockLevel 5 is left
        // out on level 5 and let in from level 6.
        if (balance.UnlockLevel >= level) continue;
        // The van's lock is known from the level record alone; without a record the van is treated
        // like the other boosters.
        if (balance.Type == core::BoosterType::ProductionVan && record &&
            record->ProductionVanBoosterLocked) {
            continue;
        }
        unlocked.push_back(booster);
    }
    ui::WindowManager& windows = *services.windows;
    // Past this point the list has at least one entry, which the random picks and the search for
    // the largest count below rely on.
    if (failCount < GameOverState::kAdviceFailCount || unlocked.empty()) {
        ShowBriefing(windows, std::nullopt);
        co_return;
    }

    auto adviceShowing = [&windows] { return windows.IsShowingWindow<ui::BonusBoosterWindow>(); };
    int maxOwned = 0;
    for (const meta::IBooster* booster : unlocked) maxOwned = std::max(maxOwned, booster->Settings().CountBooster);
    const Recommended last = profile.GetBriefingRecommendedBooster<Recommended>();
    const int lastOwned = services.boosters->GetBoosterCount(last.BoosterType);

    // Nothing is owned, so the advice is about a purchase. This branch does not store its pick in
    // the profile, unlike the one for owned boosters.
    if (maxOwned < 1) {
        std::vector<const meta::IBooster*> affordable;
        for (const meta::IBooster* booster : unlocked) {
            const core::BoosterType type = booster->BalanceSettings().Type;
            // A booster without a market product cannot be bought and is not counted as
            // affordable.
            const auto product = services.market->GetBoosterProduct(type);
            if (product && services.coins->HasCount(product->Price)) affordable.push_back(booster);
        }
        if (affordable.empty()) {
            const core::BoosterType type = unlocked[RandomIndex(unlocked.size())]->BalanceSettings().Type;
            ShowAdvice(windows, type);
            // The market windows are part of the condition, so the briefing does not open while
            // the player is in the store. It then opens without a recommendation, whatever the
            // advice window answered.
            auto anyShowing = [&windows] {
                return windows.IsShowingWindow<ui::BonusBoosterWindow>() ||
                       windows.IsShowingWindow<ui::PremiumMarketWindow>() ||
                       windows.IsShowingWindow<ui::PremiumMarketFullWindow>();
            };
            co_await platform::routines::WaitWhile(anyShowing);
            if (*leftGameOver) co_return;
            ShowBriefing(windows, std::nullopt);
            co_return;
        }
        const std::size_t index = affordable.size() > 1 ? static_cast<std::size_t>(RandomIndex(affordable.size())) : 0;
        const core::BoosterType type = affordable[index]->BalanceSettings().Type;
        ShowAdvice(windows, type);
        co_await platform::routines::WaitWhile(adviceShowing);
        if (*leftGameOver) co_return;
        std::optional<core::BoosterType> accepted;
        // The type goes on to the briefing just when the offer was accepted; otherwise the
        // briefing opens plain.
        if (AdviceAccepted(windows)) accepted = type;
        ShowBriefing(windows, accepted);
        co_return;
    }

    // None is a placeholder that gets replaced on each path below: maxOwned was taken from this
    // same list, so the search for it finds an entry.
    core::BoosterType type = core::BoosterType::None;
    const bool allEqual = std::all_of(unlocked.begin(), unlocked.end(), [maxOwned](const meta::IBooster* booster) {
        return booster->Settings().CountBooster == maxOwned;
    });
    // A pick stored for this level is kept while the player still owns that booster, so repeated
    // failures bring the same advice. A new level, or a count of 0, leads to a new pick, which is
    // then stored.
    if (level == last.Level && lastOwned != 0) {
        type = last.BoosterType;
    } else {
        if (allEqual) {
            type = unlocked[RandomIndex(unlocked.size())]->BalanceSettings().Type;
        } else {
            // The first booster with the largest count wins: with counts 1, 4, 4 it is the second
            // in the list. Equal counts such as 2, 2, 2 went to the random pick above.
            for (const meta::IBooster* booster : unlocked) {
                if (booster->Settings().CountBooster == maxOwned) {
                    type = booster->BalanceSettings().Type;
                    break;
                }
            }
        }
        Recommended chosen;
        chosen.Level = level;
        chosen.BoosterType = type;
        profile.SetBriefingRecommendedBooster(chosen);
    }
    ShowAdvice(windows, type);
    co_await platform::routines::WaitWhile(adviceShowing);
    if (*leftGameOver) co_return;
    std::optional<core::BoosterType> accepted;
    if (AdviceAccepted(windows)) accepted = type;
    ShowBriefing(windows, accepted);
}

}  // namespace

void GameOverState::Start(const GameStateArgs& args) {
    std::optional<level::LevelSettings> record;
    // An argument of another type throws here, before the state is marked ready and before
    // anything is fired.
    if (!args.empty()) record = std::any_cast<level::LevelSettings>(args.front());
    _isReady = true;

    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    const bool strike = profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Strike5;
    if (record && !strike) {
        meta::AchievementEventSignal achievement;
        achievement.EventType = meta::EAchievementEventType::LevelFailed;
        achievement.Param = {std::to_string(record->Level)};
        _signalBus.Fire(achievement);
    }

    // Held on the heap and shared by the signal handler and the routine, since this call returns
    // long before either is done with it.
    auto leftGameOver = std::make_shared<bool>(false);
    platform::signals::SubscriptionToken watch =
        _signalBus.Subscribe<GameStateChangedSignalPtr>([leftGameOver](const GameStateChangedSignalPtr& change) {
            // Both ends of the change are compared, so leaving GameOver for another state, such as
            // the menu, does not stop the routine.
            if (change->OldGameState == save::GameState::GameOver && change->NewGameState == save::GameState::Gameplay) {
                *leftGameOver = true;
            }
        });
    ProceedServices services{&_windowManager, &_signalBus, &_saveManager, &_boosterManager, &_coinManager, &_coinMarket};
    // The token moves into the routine, so the subscription ends with it and not with the state.
    // The waiting time is passed by value for the same reason.
    _asyncManager.StartRoutine(Proceed(services, _settings.WaitingTime, record, leftGameOver, std::move(watch)));
}

void GameOverState::Dispose() {
    GameStateEntity::Dispose();
    _signalBus.Fire(fx::UIAudioStopSignalMusicCrowdingIn{fx::AudioUIHandler::EUIAudioClip::GameOver});
}

}  // namespace app
