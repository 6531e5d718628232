#include "online/packs/LevelGroupHandler.h"

#include "online/remote/RemoteSettingsSignals.h"
#include "core/enums/GameLevelGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace online {

core::GameLevelGroup LevelGroupHandler::NextGroup(core::GameLevelGroup group) {
    // D and E had no next group, though the balance test assigns them:
    // the round goes on to E and back to A.
    switch (group) {
        case core::GameLevelGroup::A: return core::GameLevelGroup::B;
        case core::GameLevelGroup::B: return core::GameLevelGroup::C;
        case core::GameLevelGroup::C: return core::GameLevelGroup::D;
        case core::GameLevelGroup::D: return core::GameLevelGroup::E;
        default: return core::GameLevelGroup::A;
    }
}

void LevelGroupHandler::LevelGroupChange() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    const core::GameLevelGroup group = profile->GetLevelGroup();
    _logSystem.LogTrace("Last level group: " + core::EnumToString(group));
    profile->SetLevelGroup(NextGroup(group));
    _signalBus.TryFire(LevelGroupChangedSignal{});
    _logSystem.LogTrace("New level group: " + core::EnumToString(profile->GetLevelGroup()));
}

}  // namespace online
