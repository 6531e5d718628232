/*
 * Shows a single widget for the next level chest, either ready to open or naming the level it
 * waits for. Each refresh reads the current level and the opened chests from the active profile,
 * lets LevelChestSchedule work out the next chest level, and hands the result to ShowLook. A click
 * plays the opening and then refreshes; the chest is marked opened separately, when
 * SetLevelChestOpenedSignal reaches SetOpened, and from then on the schedule works with the longer
 * list. SetParent and ResetObject form a pair that lifts the widget to another parent and puts it
 * back.
 */
#include "ui/menu/chests/UILevelChestOld.h"

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/ChestWidgetParts.h"
#include "ui/menu/chests/LevelChestSchedule.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

template <class T>
void LevelChestOldShow(const platform::engine::ObjectRef<T>& ref, bool shown) {
    // A SceneObject is switched directly, a component through the object it sits on. The choice
    // must be made at compile time, since each branch calls members the other type may lack.
    if constexpr (std::is_same_v<T, platform::engine::SceneObject>) {
        if (auto* object = ref.Get()) object->SetActive(shown);
    } else {
        if (auto* component = ref.Get()) component->gameObject().SetActive(shown);
    }
}

}  // namespace

void UILevelChestOld::Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                                WindowManager* windowManager, app::GameManager* gameManager,
                                core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                                CircleFadeUpperground* circleFade, UIStarChest* starChest) {
    _chestManager = chestManager;
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _gameManager = gameManager;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _circleFade = circleFade;
    _starChest = starChest;
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(
            signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
                // Menu entries are ignored until Initialize has done the first update; the signals
                // below refresh without that condition.
                if (_initialized && s && s->NewGameState == save::GameState::Menu) UpdateState();
            }));
    }
    const auto refresh = [this](const auto&) { UpdateState(); };
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<level::LevelSettingsUpdatedSignal>(refresh));
    }
    if (signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<app::LocalizationChangedSignal>(refresh));
    }
    if (signalBus.IsDeclared<SetLevelChestOpenedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<SetLevelChestOpenedSignal>([this](const auto&) { SetOpened(); }));
    }
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
}

void UILevelChestOld::Start() {
    // The buttons are injected after the widget (their onClick is made then).
    if (UIButton2022* open = OpenButton.Get()) _clicks.push_back(open->onClick().Add([this] { OnOpenClick(); }));
    if (UIButton2022* popup = PopupButton.Get()) _clicks.push_back(popup->onClick().Add([this] { OnPopupClick(); }));
}

// The flag is raised after the update, so a menu signal fired in between does not start a second
// one.
void UILevelChestOld::Initialize() {
    UpdateState();
    _initialized = true;
}

// Returns 0 when there is no active profile, a value UpdateState takes as a reason to hide the
// widget.
std::int32_t UILevelChestOld::CurrentLevel() const {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// Works on a sorted copy, so the schedule gets ascending levels whatever order the profile keeps
// them in, and the profile's own list is untouched. Without a profile the list is empty.
std::vector<std::int32_t> UILevelChestOld::OpenedSorted() const {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    std::vector<std::int32_t> opened;
    if (profile != nullptr) {
        const auto list = profile->GetLevelOpenChestList();
        opened.assign(list.begin(), list.end());
    }
    std::sort(opened.begin(), opened.end());
    return opened;
}

std::int32_t UILevelChestOld::GetNextOverridedLevel() const {
    static const std::vector<std::int32_t> kNoOverrides;
    const auto& overrides = _chestManager != nullptr ? _chestManager->GetLevelChestOverridedLevels() : kNoOverrides;
    return LevelChestSchedule::NextOverridedLevel(OpenedSorted(), overrides);
}

// Without a chest manager the schedule still gets usable input: an interval of 1 and no overrides.
std::int32_t UILevelChestOld::GetNextAviableLevel() const {
    static const std::vector<std::int32_t> kNoOverrides;
    const auto& overrides = _chestManager != nullptr ? _chestManager->GetLevelChestOverridedLevels() : kNoOverrides;
    const int interval = _chestManager != nullptr ? _chestManager->GetLevelCompleteCount() : 1;
    return LevelChestSchedule::NextAviableLevel(CurrentLevel(), interval, OpenedSorted(), overrides);
}

bool UILevelChestOld::IsNeedToBeOpened() const {
    // Widened to 64 bits so that adding 1 to the largest level cannot overflow. With the next
    // chest at 10, level 9 is enough (9 + 1 >= 10) and level 8 is not.
    return static_cast<std::int64_t>(CurrentLevel()) + 1 >= GetNextAviableLevel();
}

void UILevelChestOld::UpdateState() {
    const std::int32_t level = CurrentLevel();
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // The last level is excluded: with MaxLevel 50 the widget shows at level 49 and hides at 50.
    // Without a game manager the limit is 0 and every positive level hides it.
    if (level == 0 || level >= maxLevel) {
        gameObject().SetActive(false);
        return;
    }
    // Only negative levels get this far, and they leave the widget as it was.
    if (level < 1) return;
    gameObject().SetActive(true);
    // One read of the opened list per update.
    const std::int32_t next = GetNextAviableLevel();
    // The same test as IsNeedToBeOpened, repeated here on the level already found, to avoid
    // building and sorting the opened list again. Keep the two in step.
    ShowLook(static_cast<std::int64_t>(level) + 1 >= next, next);
}

void UILevelChestOld::ShowLook(bool ready, std::int32_t next) {
    // The skeleton is rebuilt below: an opening still playing ends here.
    _opening.Cancel();
    if (platform::ui::Text* count = Count.Get()) {
        if (ready) {
            count->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.window.chest.get")
                                                          : std::string("ui.window.chest.get"));
        } else {
            const std::array<std::string, 1> args{std::to_string(next)};
            count->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.window.chest.needlevel", args)
                                                          : std::string("ui.window.chest.needlevel"));
        }
    }
    // The two buttons exclude each other: a ready chest can be opened, a waiting one only
    // explained.
    LevelChestOldShow(OpenButton, ready);
    LevelChestOldShow(PopupButton, !ready);
    // Open is only ever switched on here; a waiting chest leaves it as it is.
    if (ready) LevelChestOldShow(Open, true);
    LevelChestOldShow(Raycast, ready);
    LevelChestOldShow(Light, ready);
    if (platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get()) {
        // Forces a rebuild even of a valid skeleton, which clears whatever pose an earlier opening
        // left. The opening animation is then set at time scale 0, so the chest rests unmoving in
        // it until the click.
        skeleton->Initialize(true);
        if (SetChestAnimation(skeleton, _openAnimation, true) != nullptr) skeleton->SetTimeScale(0.0f);
    }
    // Fired by each refresh that finds the chest ready, not just by the one that makes it so.
    if (ready && _signalBus != nullptr) {
        _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ChestAviable});
    }
}

void UILevelChestOld::OnPopupClick() {
    // The level is worked out at the click, so the text follows the profile even if no refresh has
    // run since it changed.
    ShowChestExplanation(_windowManager, _localizationSystem, "ui.popup.level_chest.header",
                         "ui.popup.level_chest.text", std::to_string(GetNextAviableLevel()));
}

void UILevelChestOld::OnOpenClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    platform::anim::TrackEntry* entry = SetChestAnimation(skeleton, _openAnimation, false);
    // With no animation to wait for, the steps of the completion below are done at once.
    if (entry == nullptr) {
        LevelChestOldShow(OpenButton, false);
        UpdateState();
        return;
    }
    // The completion can reach _opening.Cancel through UpdateState and ShowLook, so ChestOpening
    // must bear being cancelled from inside its own callback. The update also shows the open
    // button again if the chest is still ready by then.
    _opening.Play(*skeleton, *entry, _circleFade, [this] {
        LevelChestOldShow(OpenButton, false);
        UpdateState();
    });
}

void UILevelChestOld::SetOpened() {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        // Marks the chest that is next at this moment, so the level must be computed before the
        // list grows. The signal carries no level into this call: firing it twice marks twice,
        // each time whatever the schedule then names.
        profile->SetLevelOpenChest(GetNextAviableLevel());
    }
    UpdateState();
}

void UILevelChestOld::MoveToTop() {
    if (_starChest == nullptr) return;
    // Places the widget just after the star chest among its siblings: a star chest at index 3
    // gives 4.
    gameObject().SetSiblingIndex(_starChest->gameObject().GetSiblingIndex() + 1);
}

void UILevelChestOld::SetParent(platform::engine::SceneObject* parent) {
    // Asking for the present parent changes nothing, so a repeated lift does not overwrite the
    // saved place with the lifted one.
    if (gameObject().parent() == parent) return;
    // Scale, position and parent are saved before the move, because changing the parent can alter
    // the local values. They are then written back, so the widget keeps the same local numbers
    // under the new parent.
    _oldScale = transform().localScale();
    const platform::engine::Vector2 anchored =
        _rectTransform != nullptr ? _rectTransform->anchoredPosition() : platform::engine::Vector2{};
    _oldPosition = {anchored.x, anchored.y, 0.0f};
    _oldParent = gameObject().parent();
    _lifted = true;
    gameObject().SetParent(parent, true);
    transform().SetLocalScale(_oldScale);
    if (_rectTransform != nullptr) _rectTransform->SetAnchoredPosition({_oldPosition.x, _oldPosition.y});
}

void UILevelChestOld::ResetObject() {
    // Nothing was lifted: the widget keeps its place.
    if (!_lifted) return;
    // Cleared first, so a second ResetObject does nothing until the next lift. The saved values
    // are applied after the parent is restored, as they are relative to it.
    _lifted = false;
    gameObject().SetParent(_oldParent, true);
    transform().SetLocalScale(_oldScale);
    if (_rectTransform != nullptr) _rectTransform->SetAnchoredPosition({_oldPosition.x, _oldPosition.y});
    UpdateState();
}

// A hidden widget must not go on with its opening, whose completion would refresh it.
void UILevelChestOld::OnDisable() { _opening.Cancel(); }

void UILevelChestOld::OnDestroy() {
    // The opening is cancelled before the rest because its completion captures this, as do the
    // signal and click handlers released after it.
    _opening.Cancel();
    _subscriptions.clear();
    _clicks.clear();
}

void UILevelChestOld::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Count", Count);
    fields.Field("Light", Light);
    fields.Field("Open", Open);
    fields.Field("OpenButton", OpenButton);
    fields.Field("PopupButton", PopupButton);
    fields.Field("Raycast", Raycast);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_openAnimation", _openAnimation);
}

}  // namespace ui
