/*
 * Answers the developer Bonuses command by hiding the pause window, then raising the count of each
 * bonus and booster its managers list by kCount, and finally firing a bonus update signal.
 */
#include "devtools/devmode/DevModeBonusesHandler.h"

#include "devtools/devmode/PauseWindowHider.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"

namespace devtools {

void DevModeBonusesHandler::Initialize() {
    _listener.Listen(_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeBonusesHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    // Other commands arrive on the same signal and must leave the pause window and the counts
    // untouched.
    if (signal.Command != DevModeCommandSignal::ECommand::Bonuses) return;
    HidePauseWindow(_windowManagerMirror);
    if (_bonusManager != nullptr) {
        for (meta::IBonus* bonus : _bonusManager->GetBonuses()) {
            _bonusManager->IncreaseBonusCount(bonus->Settings().Type, kCount);
        }
    }
    // Checked apart from the bonus manager, so either one may be null and the other's items are
    // still granted.
    if (_boosterManager != nullptr) {
        for (meta::IBooster* booster : _boosterManager->GetBonuses()) {
            _boosterManager->IncreaseBoosterCount(booster->Type(), kCount);
        }
    }
    // Fired after both loops, so the counts are already raised when the signal goes out.
    if (_signalBus != nullptr) _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::Acceleration});
}

}  // namespace devtools
