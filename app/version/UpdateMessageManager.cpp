/*
 * Handles at most one configured message per start: the order of the settings decides which, the
 * profile remembers it by its key, and the level range decides whether a dialog opens for it.
 */
#include "app/version/UpdateMessageManager.h"

#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>

namespace app {

UpdateMessageManager::UpdateMessageManager(const Settings& settings, core::GameVersion version,
                                           save::ISaveManager& saveManager, ui::WindowManager& windowManager)
    : _settings(settings), _version(std::move(version)), _saveManager(saveManager), _windowManager(windowManager) {}

void UpdateMessageManager::Initialize() {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) return;
    const std::string& version = _version.Version;
    for (const VersionMessage& message : _settings.Messages) {
        // A plain text prefix: "1.2" also fits "1.20.0", and an empty mask fits every version.
        // Messages sharing one key count as one, because the shown mark is kept by key.
        if (!version.starts_with(message.Mask) || storage->GetIsUpdateMessageShowing(message.MessageLocKey)) continue;
        const std::int32_t level = storage->GetCurrentLevel();
        // Both ends of the range are included.
        if (level >= message.MinLevel && level <= message.MaxLevel) {
            ui::GenericDialogWindow::ButtonParams ok;
            ok.Text = "ui.common.ok";
            ok.LocalizeText = true;
            ok.State = ui::GenericDialogWindow::ButtonState::Green;
            ui::GenericDialogWindow::WindowParams params;
            params.HeaderText = "ui.common.error";
            params.DescriptionText = message.MessageLocKey;
            params.LocalizeText = true;
            params.AllowCloseButton = false;
            params.Buttons.push_back(std::move(ok));
            _windowManager.Show<ui::GenericDialogWindow>({std::any(std::move(params))});
        }
        storage->SetIsUpdateMessageShowing(message.MessageLocKey);
        _saveManager.Save(false);
        // Ends the search after one message, so a further fitting one has its turn at a later
        // start.
        return;
    }
}

}  // namespace app
