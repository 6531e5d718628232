/*
 * Reacts to the Home tab by looking for the item unlocked by the level just passed, topping up an
 * empty stock and showing the offer window. Boosters and bonuses follow parallel paths, with at
 * most one item chosen per call. The grant precedes the window because the window's parameters
 * carry the resulting count.
 */
#include "meta/rewards/MenuTutorialHandler.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "core/enums/EBuyItemReason.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace meta {

namespace {
constexpr int kGrantedCount = 3;
}

void MenuTutorialHandler::OnTabWindowOpened(const ui::TabWindowOpenedSignal& signal) {
    if (signal.Tab != ui::ETabType::Home || _saveManager == nullptr) return;
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    if (profile == nullptr) return;
    const int level = profile->GetCurrentLevel();

    IBooster* booster = nullptr;
    if (_boosterManager != nullptr) {
        for (IBooster* candidate : _boosterManager->GetBonuses()) {
            // At current level 8 this matches an UnlockLevel of 7. The first match in the
            // manager's list wins.
            if (candidate->BalanceSettings().UnlockLevel == level - 1) {
                booster = candidate;
                break;
            }
        }
    }
    IBonus* bonus = nullptr;
    // Bonuses are searched only when no booster matched, so a booster takes precedence if both
    // unlock at the same level.
    if (booster == nullptr && _bonusManager != nullptr) {
        for (IBonus* candidate : _bonusManager->GetBonuses()) {
            if (candidate->BalanceSettings().UnlockLevel == level - 1) {
                bonus = candidate;
                break;
            }
        }
    }
    // Tested before any grant, so a level already marked in the profile gives neither items nor a
    // window.
    if ((booster == nullptr && bonus == nullptr) || profile->GetIsBoosterAlreadyUnlocked(level)) return;

    ui::BonusBoosterWindow::WindowParams params;
    params.WindowState = ui::BonusBoosterWindow::EWindowState::Unlock;
    if (booster != nullptr) {
        const core::BoosterType type = booster->Type();
        // Only an empty stock is filled: a player holding 1 keeps 1, and no free item is reported
        // to analytics.
        if (_boosterManager->GetBoosterCount(type) == 0) {
            _boosterManager->IncreaseBoosterCount(type, kGrantedCount);
            if (_analytics != nullptr) {
                _analytics->ItemForFree(CoinMarket::ItemTypeOf(type), kGrantedCount, core::EBuyItemReason::Tutorial);
            }
        }
        params.IsBonus = false;
        params.BoosterType = type;
        params.Count = _boosterManager->GetBoosterCount(type);
    } else {
        const core::BonusType type = bonus->Settings().Type;
        if (bonus->Settings().CountBonus == 0) {
            _bonusManager->IncreaseBonusCount(type, kGrantedCount);
            if (_analytics != nullptr) {
                _analytics->ItemForFree(CoinMarket::ItemTypeOf(type), kGrantedCount, core::EBuyItemReason::Tutorial);
            }
        }
        params.IsBonus = true;
        params.BonusType = type;
        // Read again from the bonus rather than reused from the check above, since the grant may
        // have come in between.
        params.Count = bonus->Settings().CountBonus;
    }
    _windowManager.Show<ui::BonusBoosterWindow>({params});
}

}  // namespace meta
