/*
 * Carries a menu button's press through the checks that can stop it and on to the briefing window.
 * The steps share the bound services and can be called separately; a missing service either skips
 * its step or counts as a fixed answer, such as no network. Only OpenBriefing is asynchronous: it
 * ties its reply to the current life flag, which Stop replaces.
 */
#include "ui/menu/buttons/LevelStartRoad.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/version/UpdateManager.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/UpdateWindow.h"

#include <exception>
#include <string>

namespace ui {

void LevelStartRoad::Bind(const Services& services) {
    _services = services;
    *_alive = true;
}

void LevelStartRoad::Stop() {
    *_alive = false;
    // A fresh flag lets the road be used again, while replies to earlier requests still look at
    // the old one and do nothing. Pending must be cleared here because those replies return before
    // they would clear it.
    _alive = std::make_shared<bool>(true);
    _pending = false;
}

bool LevelStartRoad::NetworkAvailable() const {
    return _services.Network != nullptr && _services.Network->IsNetworkAviability();
}

bool LevelStartRoad::BlockedByUpdate(std::optional<int> fromLevel, bool announce) {
    app::UpdateManager* updates = _services.UpdateManager;
    if (updates == nullptr || !updates->IsNeedToUpdate() || !NetworkAvailable()) return false;
    // With a minimum level of 12, a press for level 11 goes on and one for level 12 is stopped. No
    // level given means this exemption does not apply.
    if (fromLevel && *fromLevel < updates->GetMinVersionData().min_level) return false;
    if (announce) {
        if (_services.SignalBus != nullptr) _services.SignalBus->TryFire(app::UpdateRequiredSignal{});
        if (_services.Analytics != nullptr) _services.Analytics->UpdateRequired(updates->GetMinVersionData().min_version);
    }
    // The window appears even when announce is false; that flag silences only the signal and the
    // analytics report.
    if (_services.Menu != nullptr) _services.Menu->Show<UpdateWindow>();
    return true;
}

void LevelStartRoad::MarkFirstInteraction() {
    // A profile can only come from a save manager, so the Save call below needs no null check of
    // its own.
    save::ISaveStorage* profile = _services.SaveManager != nullptr ? _services.SaveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || profile->GetFirstEventLoaded()) return;
    if (_services.Analytics != nullptr) _services.Analytics->FirstInteractionLoaded();
    profile->SetFirstEventLoaded();
    _services.SaveManager->Save(false);
}

void LevelStartRoad::PackMissing(int level, std::optional<LevelPackType> kind, WindowManager* loading,
                                 WindowManager* dialogs) {
    // The network is checked before free space, so an offline player with a full disk sees only
    // the network error. A missing free space manager counts as enough room.
    if (!NetworkAvailable()) {
        if (dialogs != nullptr) ShowOkDialog(*dialogs, "ui.common.error", "ui.common.error.network");
    } else if (_services.FreeSpace != nullptr && !_services.FreeSpace->IsAviabilityFreeSpace()) {
        if (dialogs != nullptr) ShowOkDialog(*dialogs, "ui.common.error", "ui.common.error.no_free_space");
    } else if (loading != nullptr) {
        if (kind) {
            loading->Show<LoadingPackWindow>({level, *kind});
        } else {
            loading->Show<LoadingPackWindow>({level});
        }
    }
}

void LevelStartRoad::OpenBriefing(bool challenge) {
    WindowManager* common = _services.Common;
    // Captures the window manager rather than the road, and tests for an open briefing when the
    // reply arrives, since one may have been opened in the meantime.
    auto show = [common, challenge] {
        if (common == nullptr || common->IsShowingWindow<BriefingWindow>()) return;
        if (challenge) {
            BriefingWindow::WindowParams params;
            params.IsChallenge = true;
            common->Show<BriefingWindow>({params});
        } else {
            common->Show<BriefingWindow>();
        }
    };
    // Without the record the briefing has nothing to show.
    if (_services.LevelSettings == nullptr || _pending) return;
    // Set before the request is made, so that a reply clears it and cannot be overtaken by this
    // line.
    _pending = true;
    std::weak_ptr<bool> alive = _alive;
    _services.LevelSettings->UpdateLevelSettings()
        .Then([this, alive, show] {
            // The flag is tested before any member is touched, because the road itself may be gone
            // by the time the reply comes.
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            _pending = false;
            show();
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // A failed request also frees the road, so the next press can ask again.
            _pending = false;
            core::LogSystem::Warning("[LevelStartRoad] the level has no level settings, no briefing: " +
                                     platform::promise::ErrorText(error));
        });
}

}  // namespace ui
