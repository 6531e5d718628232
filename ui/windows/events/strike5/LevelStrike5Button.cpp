/*
 * Drives one level button of the map: SetLevel stores its two numbers and sets picture and
 * clickability from the state, and the click callback added in Start leads to the briefing. A
 * click passes the pack check first, then writes the level to the profile, then shows the
 * briefing, so a refused check changes nothing in the save. The services come from Construct,
 * which has to run before a click can do its work.
 */
#include "ui/windows/events/strike5/LevelStrike5Button.h"

#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/events/EventPackCheck.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void LevelStrike5Button::Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager,
                                   MenuWindowManager* menuWindowManager, online::PackManager* packCollector,
                                   online::INetworkManager* networkManager,
                                   online::IFreeSpaceManager* freeSpaceManager, save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _menuWindowManager = menuWindowManager;
    _packCollector = packCollector;
    _networkManager = networkManager;
    _freeSpaceManager = freeSpaceManager;
    _saveManager = saveManager;
}

void LevelStrike5Button::Start() {
    // The callback holds a raw this; its token is kept in _click, which OnDestroy clears.
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
}

// The two numbers differ: levelGlobal goes to the pack check and the profile, strikeLevelIndex
// only to the briefing's heading. With 12 and 2, level 12 is saved and the heading says 3.
void LevelStrike5Button::SetLevel(int levelGlobal, int strikeLevelIndex, ButtonState state) {
    _levelGlobal = levelGlobal;
    _strikeLevelIndex = strikeLevelIndex;
    UpdateState(state);
    Interactable(state == ButtonState::Current);
}

// Changes the pictures only; a caller that goes past SetLevel must set the clickability itself.
void LevelStrike5Button::UpdateState(ButtonState state) {
    _currentState = state;
    const std::pair<platform::engine::SceneObject*, ButtonState> pictures[] = {
        {_disabled.Get(), ButtonState::Disabled},
        {_enabled.Get(), ButtonState::Enabled},
        {_done.Get(), ButtonState::Done},
        {_current.Get(), ButtonState::Current}};
    for (const auto& [picture, shownFor] : pictures) {
        // Each picture is switched on or off by comparison, so the one from the previous state
        // disappears in the same pass. Unassigned pictures are skipped.
        if (picture != nullptr) picture->SetActive(state == shownFor);
    }
}

bool LevelStrike5Button::Interactable() const {
    const UIButton2022* button = _button.Get();
    return button != nullptr && button->Interactable();
}

void LevelStrike5Button::Interactable(bool value) {
    if (UIButton2022* button = _button.Get()) button->SetInteractable(value);
}

void LevelStrike5Button::OnButtonClick() {
    const EventPackCheck check{_packCollector, _networkManager, _freeSpaceManager, _windowManager, _menuWindowManager};
    if (check.Run(online::EPackType::Strike5, _levelGlobal) != EventPackAnswer::Loaded) return;
    // Type and level are both set before Save, so one save holds the pair. Without a profile
    // nothing is recorded, yet the briefing still opens.
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetTypeLevel(save::ELevelType::Strike5);
        profile->SetStrikeLevel(_levelGlobal);
        _saveManager->Save(true);
    }
    BriefingWindow::WindowParams params;
    params.HeaderLevelNumber = _strikeLevelIndex + 1;
    if (_windowManager != nullptr) _windowManager->Show<BriefingWindow>({std::any(params)});
}

void LevelStrike5Button::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_disabled", _disabled);
    fields.Field("_enabled", _enabled);
    fields.Field("_done", _done);
    fields.Field("_current", _current);
    fields.Field("_button", _button);
}

}  // namespace ui
