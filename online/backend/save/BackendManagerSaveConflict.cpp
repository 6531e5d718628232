// BackendManager's save conflict window.
#include "online/backend/BackendManager.h"
#include "ui/windows/settings/SaveResolveWindow.h"

#include <stdexcept>

namespace online {

// Asks the player to choose between the device's save and cloudSave. The promise gives false for
// the device and true for the cloud; in this method only the two callbacks settle it, so it stays
// pending until one of them runs.
platform::promise::Promise<bool> BackendManager::ShowSaveResolveWindow(const SaveDataDescription& cloudSave,
                                                                       const std::string& channel) {
    ui::WindowManager* windows = _menuWindowManagerMirror != nullptr ? _menuWindowManagerMirror->GetManager() : nullptr;
    // A rejection, not a throw: the identity flows chain on this promise.
    if (windows == nullptr) {
        return platform::promise::Promise<bool>::Rejected(std::runtime_error("Can't show SaveResolveWindow, manager is null"));
    }
    platform::promise::Promise<bool> choice;
    std::weak_ptr<bool> alive = _alive;
    ui::SaveResolveWindow::WindowParams params;
    params.LocalSave = _saveManager.GetActiveStorage();
    params.CloudSave = cloudSave;
    // Captures a copy of the promise that shares its state with the one returned, and a weak flag,
    // as the window may outlast this manager.
    params.LocalChosen = [this, alive, choice] {
        auto flag = alive.lock();
        // The first choice counts: once the promise is settled, a second press is neither resolved
        // nor reported again.
        if (!flag || !*flag || !choice.IsPending()) return;
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->SavesConflict("device");
        choice.Resolve(false);
    };
    // ServerApiLoadedSignal follows the sign-in to the chosen profile, not the choice.
    params.CloudChosen = [this, alive, choice, channel] {
        auto flag = alive.lock();
        if (!flag || !*flag || !choice.IsPending()) return;
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->SavesConflict(channel);
        choice.Resolve(true);
    };
    windows->Show<ui::SaveResolveWindow>({std::any(std::move(params))});
    return choice;
}

}  // namespace online
