/*
 * Gives test effects the active profile and the level group signal, reaching both through the
 * container at each call.
 */
#include "online/remote/abtests/ABTestEffects.h"

#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

namespace online::abtest_effects {

save::ISaveStorage* ActiveProfile(platform::di::DiContainer& container) {
    // TryResolve lets effects run without a save manager.
    auto* saves = container.TryResolve<save::ISaveManager>();
    return saves != nullptr ? saves->GetActiveStorage() : nullptr;
}

void LevelGroupChanged(platform::di::DiContainer& container) { container.Bus().Fire(LevelGroupChangedSignal{}); }

}  // namespace online::abtest_effects
