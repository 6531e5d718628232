/*
 * Handles the badge, the tap and the tutorial of the daily reward. Creation starts a routine that
 * waits frame by frame while a dialogue window shows and then calls UpdateState, whereas a
 * level-settings change calls it directly. UpdateState goes through a row of checks and, if they
 * hold, opens the tutorial window over this button with a callback into the ordinary tap handler,
 * so both ways lead to the same rewards window.
 */
#include "ui/menu/rewards/HSDailyRewardButton.h"

#include "app/async/AsyncManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"

namespace ui {

void HSDailyRewardButton::Construct(meta::DailyRewardsManager* dailyRewardsManager, app::AsyncManager* asyncManager) {
    _dailyRewardsManager = dailyRewardsManager;
    _asyncManager = asyncManager;
}

int HSDailyRewardButton::CountNotifications() const {
    // The badge shows once GetLastTime is down to 0 or below: 1 gives none, 0 and -5 give one.
    return _dailyRewardsManager != nullptr && _dailyRewardsManager->GetLastTime() <= 0 ? 1 : 0;
}

bool HSDailyRewardButton::IsAvailable() const {
    return _dailyRewardsManager != nullptr && _dailyRewardsManager->IsUnlocked();
}

void HSDailyRewardButton::OnCreated() {
    HomeScreenButton::OnCreated();
    // The routine is handed to the async manager and may still be waiting when the button has
    // gone.
    if (_asyncManager != nullptr) _asyncManager->StartRoutine(UpdateStateWithDelay());
    if (_signalBus != nullptr && _signalBus->IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _levelSettings = _signalBus->Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal&) { UpdateState(); });
    }
}

void HSDailyRewardButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    _levelSettings = {};
}

void HSDailyRewardButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<DailyRewardsWindow>();
}

platform::routines::Routine HSDailyRewardButton::UpdateStateWithDelay() {
    // After a wait, this may no longer be valid, so the routine reaches the button through this
    // reference only.
    platform::engine::ObjectRef<HSDailyRewardButton> self(this);
    auto dialogueShows = [self] {
        HSDailyRewardButton* button = self.Get();
        // A vanished button or a missing window manager counts as no dialogue, which ends the wait
        // instead of prolonging it for ever.
        if (button == nullptr || button->_windowManager == nullptr) return false;
        return button->_windowManager->IsRegistered<story::DialogueWindow>() &&
               button->_windowManager->IsShowingWindow<story::DialogueWindow>();
    };
    while (dialogueShows()) co_await platform::routines::WaitForFrame{};
    // Asked again, because the loop also ends when the button has gone.
    if (HSDailyRewardButton* button = self.Get()) button->UpdateState();
}

void HSDailyRewardButton::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // IsAvailable also proves that _dailyRewardsManager is not null, so this check has to stay
    // ahead of the next line, which uses the manager directly.
    if (profile == nullptr || profile->GetIsTutorialAlreadyVisible(kTutorialId) || !IsAvailable()) return;
    if (!_dailyRewardsManager->TryDayOpened(_dailyRewardsManager->GetDay())) return;
    // The menu tutorial window registers with the common manager in the menu scene.
    WindowManager* manager = _menuWindowManager != nullptr && _menuWindowManager->IsRegistered<story::MenuTutorialWindow>()
                                 ? static_cast<WindowManager*>(_menuWindowManager)
                                 : _windowManager;
    // The fallback manager has not been asked about the window yet, so the test is made again for
    // whichever manager was chosen; if it fails, the tutorial is skipped for now.
    if (manager == nullptr || !manager->IsRegistered<story::MenuTutorialWindow>()) return;
    auto params = std::make_shared<story::MenuTutorialWindowParams>();
    params->IdTutorial = kTutorialId;
    params->Object = platform::engine::ObjectRef<platform::ui::RectTransform>(gameObject().GetComponent<platform::ui::RectTransform>());
    params->Offset = {50, 0, 0};
    params->SizeHole = 1;
    platform::engine::ObjectRef<HSDailyRewardButton> self(this);
    // The tutorial window keeps this callback and may outlive the button, hence the reference
    // instead of this.
    params->Callback = [self] {
        if (HSDailyRewardButton* button = self.Get()) button->OnButtonClick();
    };
    params->WithoutOk = true;
    params->Align = story::EAlign::RightUp;
    // The parameters travel as a shared_ptr inside std::any, so the receiver has to ask for
    // exactly that shared_ptr type.
    manager->Show<story::MenuTutorialWindow>({std::any(params)});
}

}  // namespace ui
