/*
 * Runs the daily reward chest: its visibility, glow, opening animation and tutorial. Construct
 * takes the services, subscribes to the signals and draws a first state; Start connects the
 * button. UpdateState can run at any time and puts the skeleton in its resting pose unless an
 * opening is playing. A press goes through OnOpenClick to ChestOpening, whose end callback opens
 * the window and refreshes the chest. _isAnimationActive ties these together: it blocks second
 * presses and keeps refreshes off the skeleton, so every path that ends an opening has to lower
 * it.
 */
#include "ui/menu/chests/UiDailyRewardChest.h"

#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/runtime/Exceptions.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"

#include <any>
#include <memory>

namespace ui {

// Describes one element of _animations. The strings are the names the visitor sees, so renaming a
// C++ member does not require changing them.
void DescribeFields(platform::engine::FieldVisitor& fields, UiDailyRewardChestSkin& skin) {
    fields.Field("Day", skin.Day);
    fields.Field("SkeletonAnimation", skin.SkeletonAnimation);
    fields.Field("Material", skin.Material);
    fields.Field("CloseAnimation", skin.CloseAnimation);
    fields.Field("PreOpenAnimation", skin.PreOpenAnimation);
}

void UiDailyRewardChest::Construct(platform::signals::SignalBus& signalBus, CircleFadeUpperground* circleFade,
                                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                                   MenuWindowManager* menuWindowManager, meta::DailyRewardsManager* dailyRewardsManager,
                                   TabsManager* tabsManager) {
    _signalBus = &signalBus;
    _circleFade = circleFade;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _menuWindowManager = menuWindowManager;
    _dailyRewardsManager = dailyRewardsManager;
    _tabsManager = tabsManager;
    const auto refresh = [this](const auto&) { UpdateState(); };
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            if (_initialized && s && s->NewGameState == save::GameState::Menu) UpdateState();
        }));
    }
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<level::LevelSettingsUpdatedSignal>(refresh));
    }
    if (signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<app::LocalizationChangedSignal>(refresh));
    }
    if (signalBus.IsDeclared<online::ABTestSettingsChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<online::ABTestSettingsChangedSignal>(refresh));
    }
    if (signalBus.IsDeclared<meta::DailyRewardsUpdatedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<meta::DailyRewardsUpdatedSignal>(refresh));
    }
    // The skeleton is initialized before UpdateState, which sets an animation on it.
    if (platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get()) skeleton->Initialize(false);
    UpdateState();
}

void UiDailyRewardChest::Start() {
    // The button is injected after the widget (its onClick is made then).
    if (UIButton2022* open = OpenButton.Get()) _openClick = open->onClick().Add([this] { OnOpenClick(); });
}

void UiDailyRewardChest::Initialize() {
    UpdateState();
    _initialized = true;
}

void UiDailyRewardChest::UpdateState() {
    const bool unlocked = _dailyRewardsManager != nullptr && _dailyRewardsManager->IsUnlocked();
    gameObject().SetActive(unlocked);
    if (platform::ui::Text* text = Text.Get()) {
        // Without a localization system the label shows the key itself.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.daily.label") : std::string("ui.daily.label"));
    }
    if (auto* blink = _blink.Get()) blink->SetActive(_dailyRewardsManager != nullptr && _dailyRewardsManager->IsOpen());
    if (_isAnimationActive) return;
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    // A time scale of 0 holds the opening animation at its start, which serves as the resting
    // pose. The skeleton has no null check of its own here: a returned entry is taken to mean that
    // there was a skeleton.
    if (SetChestAnimation(skeleton, _openAnimation, false) != nullptr) skeleton->SetTimeScale(0.0f);
}

void UiDailyRewardChest::OnOpenClick() {
    // The click sounds even when the press is then ignored.
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    // The window opens once, when the opening that is playing ends.
    if (_isAnimationActive) return;
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    platform::anim::TrackEntry* entry = SetChestAnimation(skeleton, _openAnimation, false);
    // With no animation to play there is no end to wait for, so the window opens at once.
    if (entry == nullptr) {
        OpenWindow();
        UpdateState();
        return;
    }
    // Raised before Play because the end callback lowers it. Raised afterwards, it could stay up
    // if the callback had already run, and later presses would be ignored.
    _isAnimationActive = true;
    // The flag comes down before UpdateState, which would otherwise return early and leave the
    // skeleton where the opening ended.
    _opening.Play(*skeleton, *entry, _circleFade, [this] {
        OpenWindow();
        _isAnimationActive = false;
        UpdateState();
    });
}

void UiDailyRewardChest::OpenWindow() {
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<DailyRewardsWindow>();
}

void UiDailyRewardChest::ShowTutorial() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The seen mark is only read here; the tutorial's id travels to the window in the params.
    if (profile == nullptr || profile->GetIsTutorialAlreadyVisible(kTutorialId)) return;
    if (_dailyRewardsManager == nullptr || !_dailyRewardsManager->IsUnlocked()) return;
    if (!_dailyRewardsManager->TryDayOpened(_dailyRewardsManager->GetDay())) return;
    // The pager turns to the home page (a pager without it has nothing to turn).
    if (_tabsManager != nullptr && _tabsManager->IsRegistered<HomeTabWindow>()) _tabsManager->Show<HomeTabWindow>();
    if (_menuWindowManager == nullptr) return;
    auto params = std::make_shared<story::MenuTutorialWindowParams>();
    params->IdTutorial = kTutorialId;
    // A missing Icon child gives an empty reference, and the tutorial is still shown.
    platform::engine::SceneObject* icon = gameObject().Find("Icon");
    params->Object = platform::engine::ObjectRef<platform::ui::RectTransform>(
        icon != nullptr ? icon->GetComponent<platform::ui::RectTransform>() : nullptr);
    params->SizeHole = kTutorialHole;
    params->WithoutOk = true;
    // The tutorial window may outlive the chest, so its callback holds an ObjectRef instead of
    // this. It calls OnOpenClick and so gets the same sound, opening and guard as a press.
    platform::engine::ObjectRef<UiDailyRewardChest> self(this);
    params->Callback = [self] {
        if (UiDailyRewardChest* chest = self.Get()) chest->OnOpenClick();
    };
    params->Align = story::EAlign::Center;
    // The params travel as a shared_ptr inside std::any, so the window has to cast to exactly that
    // shared_ptr type.
    _menuWindowManager->Show<story::MenuTutorialWindow>({std::any(params)});
}

void UiDailyRewardChest::OnDisable() {
    // A cancelled opening does not reach its end callback, so the flag is lowered here; left up,
    // it would make OnOpenClick ignore every later press.
    if (!_opening.IsPlaying()) return;
    _opening.Cancel();
    _isAnimationActive = false;
}

void UiDailyRewardChest::OnDestroy() {
    // The opening is cancelled first because its end callback uses this.
    _opening.Cancel();
    _isAnimationActive = false;
    _subscriptions.clear();
    _openClick.Reset();
}

void UiDailyRewardChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("OpenButton", OpenButton);
    fields.Field("Text", Text);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_openAnimation", _openAnimation);
    fields.Field("_blink", _blink);
    fields.Field("_animations", _animations);
    fields.Field("_idTutorial", _idTutorial);
}

void UiDailyRewardChestInstaller::InstallBindings() {
    throw core::NotImplementedException("UiDailyRewardChestInstaller.InstallBindings is not implemented");
}

}  // namespace ui
