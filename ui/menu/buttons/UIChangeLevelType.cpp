/*
 * Shows the save's level group on a button and asks the group handler for a change when it is
 * pressed. The developer flag is cached in _isDev, which decides both whether the object is
 * visible and whether a press counts. Construct hooks the press and three signals, reads the flag,
 * and then sets caption and visibility once. Later the signals do that work: language and group
 * changes redo the caption, developer mode changes redo the visibility.
 */
#include "ui/menu/buttons/UIChangeLevelType.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/enums/GameLevelGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "online/packs/LevelGroupHandler.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

#include <array>
#include <exception>

namespace ui {

void UIChangeLevelType::Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                                  core::ILocalizationSystem* localizationSystem, online::LevelGroupHandler* groupHandler,
                                  save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _groupHandler = groupHandler;
    _saveManager = saveManager;
    if (platform::ui::Button* button = _button.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnButtonClick(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(ListenIfDeclared<devtools::DevModeChangedSignal>(
        _signalBus, [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal.Flag); }));
    _subscriptions.push_back(
        ListenIfDeclared<online::LevelGroupChangedSignal>(_signalBus, [this](const online::LevelGroupChangedSignal&) { OnLocalize(); }));
    // Must be set before Initialize below, which shows or hides the object from this flag alone. A
    // null manager counts as developer mode off.
    _isDev = devModeManager != nullptr && devModeManager->DevModeFlag;
    OnLocalize();
    Initialize();
}

void UIChangeLevelType::OnDestroy() {
    _subscriptions.clear();
    _clicks.clear();
}

void UIChangeLevelType::OnLocalize() {
    platform::ui::Text* text = _text.Get();
    if (text == nullptr) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The group is read from the save on every refresh and not cached here; without an active save
    // the caption falls back to group A.
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    const std::array<std::string, 1> args{std::string(core::EnumName(group))};
    // The group name is the only argument, so it fills placeholder 0 of the text. Without a
    // localization system the bare key is shown and the group does not appear.
    text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(_localkit, args) : _localkit);
}

void UIChangeLevelType::Initialize() { gameObject().SetActive(_isDev); }

void UIChangeLevelType::OnDevModeChanged(bool flag) {
    _isDev = flag;
    Initialize();
}

void UIChangeLevelType::OnButtonClick() {
    // The flag is tested here as well as in Initialize, because this method is public and can be
    // called without the button being visible.
    if (!_isDev || _groupHandler == nullptr) return;
    try {
        _groupHandler->LevelGroupChange();
    } catch (const std::exception& error) {
        // An exception from the handler ends here as a log entry instead of leaving the click
        // callback. The caption is not touched on this path, nor after a success: it waits for the
        // group signal.
        core::LogSystem::Error(std::string("[UIChangeLevelType] the level group stays: ") + error.what());
    }
}

void UIChangeLevelType::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
    fields.Field("_button", _button);
    fields.Field("_localkit", _localkit);
}

}  // namespace ui
