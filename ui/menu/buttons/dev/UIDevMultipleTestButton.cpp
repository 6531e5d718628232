/*
 * A press first rewrites the profile's last level-time record, then moves the test on and
 * refreshes the caption.
 */
#include "ui/menu/buttons/dev/UIDevMultipleTestButton.h"

#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/timer/LeveltimeSettingsJson.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace ui {

void UIDevMultipleTestButton::Construct(std::string testId, online::ABTestManager* abTestManager,
                                        devtools::DevModeManager* devModeManager, save::ISaveManager* saveManager) {
    _devModeManager = devModeManager;
    _saveManager = saveManager;
    Setup(std::move(testId), abTestManager);
}

void UIDevMultipleTestButton::Initialize() {
    // The base Construct calls this before this class's own Construct has set _devModeManager, so
    // that first call falls back on _isDev. Later the manager's flag decides, even over the value
    // a mode signal has just put in _isDev.
    gameObject().SetActive(_devModeManager != nullptr ? _devModeManager->DevModeFlag : _isDev);
}

void UIDevMultipleTestButton::OnButtonClick() {
    if (_abTestManager == nullptr) return;
    // The level restarts its clock from zero under the new option.
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        // On level 12 the stored record is Level 12, Time 0. Without an active profile this step
        // is skipped and the test still moves.
        level::LeveltimeSettings record;
        record.Level = profile->GetCurrentLevel();
        record.Time = 0;
        profile->SetLastLeveltimeSettings(record);
    }
    _abTestManager->ToggleMultipleTest(_testId);
    OnLocalize();
}

std::string UIDevMultipleTestButton::RunningOption() const {
    const auto test = _abTestManager->GetRunningMultipleTest(_testId);
    return test != nullptr ? test->GetOptionValue() : std::string();
}

}  // namespace ui
