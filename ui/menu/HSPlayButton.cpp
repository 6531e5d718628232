#include "ui/menu/HSPlayButton.h"

#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BriefingWindow.h"

#include <exception>
#include <string>

namespace ui {

void HSPlayButton::Construct(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                             WindowManager& windowManager, level::LevelSettingsManager& levelSettingsManager) {
    _signalBus = &signalBus;
    _saveManager = &saveManager;
    _windowManager = &windowManager;
    _levelSettingsManager = &levelSettingsManager;
    if (_button.Get() == nullptr) _button = gameObject().GetComponent<UIButton2022>();
}

void HSPlayButton::Start() {
    *_alive = true;
    UpdateState();
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
    if (_signalBus != nullptr && _signalBus->IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _levelSettingsUpdated = _signalBus->Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal&) { UpdateState(); });
    }
}

void HSPlayButton::Dispose() {
    *_alive = false;
    _click.Reset();
    _levelSettingsUpdated = {};
    _opening = false;
}

void HSPlayButton::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    _currentLevel = profile != nullptr ? profile->GetCurrentLevel() : 0;
    if (platform::ui::Text* text = _levelNumber.Get()) text->SetText(std::to_string(_currentLevel + 1));
}

void HSPlayButton::OnButtonClick() {
    if (_opening || _levelSettingsManager == nullptr || _windowManager == nullptr) return;
    if (_windowManager->IsShowingWindow<BriefingWindow>()) return;
    UpdateState();
    if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
        profile->SetTypeLevel(save::ELevelType::Current);
    }
    _opening = true;
    std::weak_ptr<bool> alive = _alive;
    _levelSettingsManager->UpdateLevelSettings()
        .Then([this, alive] {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            _opening = false;
            if (!_windowManager->IsShowingWindow<BriefingWindow>()) _windowManager->Show<BriefingWindow>();
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            _opening = false;
            core::LogSystem::Warning("[HSPlayButton] level " + std::to_string(_currentLevel) +
                                     " has no level settings, no briefing: " + platform::promise::ErrorText(error));
        });
}

void HSPlayButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_levelNumber", _levelNumber);
}

}  // namespace ui
