/*
 * Draws a pooled chest card from two answers worked out anew at each refresh: whether the active
 * profile lists the card's level as opened, and whether enough levels are completed for the chest
 * to be due. Construct takes the services and the lasting subscriptions, Reinitialize gives the
 * card its level, texts and skeleton skin, and both end in UpdateState, which the signals call as
 * well. UpdateState picks the idle animation, the visible buttons and the background skin. A click
 * on the open button only plays the opening; the card counts as opened once SetOpened has written
 * the level to the profile.
 */
#include "ui/menu/chests/UILevelChest.h"

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonException.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/ChestOpening.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

// An unset reference is skipped, so a card lacking one of its buttons still updates the rest.
template <class T>
void LevelCardShow(const platform::engine::ObjectRef<T>& ref, bool shown) {
    if (T* component = ref.Get()) component->gameObject().SetActive(shown);
}

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, LevelChestSkin& skin) {
    fields.Field("State", skin.State);
    fields.Field("Background", skin.Background);
    fields.Field("TextMaterial", skin.TextMaterial);
}

// Marks the card as pooled from its creation, so that a signal arriving before the first spawn
// cannot show a card that has no level yet.
void UILevelChest::Pool::OnCreated(UILevelChest* item) {
    ComponentMemoryPool::OnCreated(item);
    item->_inPool = true;
}

void UILevelChest::Pool::OnDespawned(UILevelChest* item) {
    ComponentMemoryPool::OnDespawned(item);
    item->Despawned();
}

void UILevelChest::Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                             WindowManager* windowManager, app::GameManager* gameManager,
                             core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                             level::LevelCompletedManager* levelCompletedManager) {
    _chestManager = chestManager;
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _gameManager = gameManager;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _levelCompletedManager = levelCompletedManager;
    // These two subscriptions last as long as the card, through every stay in the pool, which is
    // why the handlers test _inPool themselves. The state signal carries a pointer, tested before
    // it is read.
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _listening.tokens.push_back(
            signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
                if (_initialized && !_inPool && s && s->NewGameState == save::GameState::Menu) UpdateState();
            }));
    }
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _listening.tokens.push_back(signalBus.Subscribe<level::LevelSettingsUpdatedSignal>([this](const auto&) {
            if (!_inPool) UpdateState();
        }));
    }
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    UpdateState();
}

void UILevelChest::Start() {
    // The buttons are injected after the card (their onClick is made then).
    if (UIButton2022* open = OpenButton.Get()) _listening.clicks.push_back(open->onClick().Add([this] { OnOpenClick(); }));
    if (UIButton2022* popup = PopupButton.Get()) {
        _listening.clicks.push_back(popup->onClick().Add([this] { OnPopupClick(); }));
    }
}

// The order matters: _inPool is cleared first, or the closing UpdateState would hide the card, and
// Level and ChestIconType are set before Localize and the skin choice read them.
void UILevelChest::Reinitialize(std::int32_t level) {
    _inPool = false;
    Level = level;
    // With no chest manager the default set is used, and a set without items leaves _chestSet
    // empty.
    meta::LevelChestSet set = _chestManager != nullptr ? _chestManager->GetLevelChest(level) : meta::LevelChestSet{};
    ChestIconType = set.ChestIconType;
    _chestSet = set.ChestSetItems.value_or(std::vector<meta::ChestSetItem>{});
    Localize();
    if (platform::anim::SkeletonGraphic* skeleton = IconAnim.Get()) {
        // Only a skeleton that is not yet valid is built here; a reused card keeps its skeleton
        // and just changes the skin.
        if (!skeleton->valid()) skeleton->Initialize(false);
        if (platform::anim::Skeleton* body = skeleton->skeleton()) {
            const std::string& skin = ChestIconType == meta::ChestIconType::Super ? SuperChestSkinName : SimpleChestSkinName;
            // A skin name missing from the skeleton data is logged and not passed on, so the spawn
            // still reaches the subscription and the refresh below.
            try {
                body->SetSkin(skin);
            } catch (const platform::anim::SkeletonException& error) {
                core::LogSystem::Error(std::string("[UILevelChest] ") + error.what());
            }
        }
    }
    // Drops the earlier token before subscribing again, so a card reinitialised without a return
    // to the pool does not listen twice.
    _listening.localization = {};
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _listening.localization = _signalBus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) {
            if (_inPool) return;
            Localize();
            UpdateState();
        });
    }
    UpdateState();
}

// Without a localization system the bare keys are shown. The level is passed as the text's single
// argument.
void UILevelChest::Localize() {
    const std::array<std::string, 1> args{std::to_string(Level)};
    if (platform::ui::Text* count = Count.Get()) {
        count->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.levelchest.lvl", args)
                                                      : std::string("ui.levelchest.lvl"));
    }
    const char* gift = ChestIconType == meta::ChestIconType::Super ? "ui.levelchest.supergift" : "ui.levelchest.gift";
    if (platform::ui::Text* name = ItemName.Get()) {
        name->SetText(_localizationSystem != nullptr ? _localizationSystem->_(gift) : std::string(gift));
    }
}

// Reads the profile afresh on each call. With no active profile the chest counts as not opened.
bool UILevelChest::IsOpened() const {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return false;
    const auto opened = profile->GetLevelOpenChestList();
    return std::find(opened.begin(), opened.end(), Level) != opened.end();
}

// The chest is due one level early, while its own level is the next to complete: for Level 10, 9
// completed levels give 9 + 1 >= 10, true, and 8 give 9 >= 10, false.
bool UILevelChest::IsNeedToBeOpened() const {
    const int completed = _levelCompletedManager != nullptr ? _levelCompletedManager->GetLevelCompletedCount() : 0;
    return completed + 1 >= Level;
}

void UILevelChest::SetLook(const std::string& animation, bool loop, float timeScale) {
    platform::anim::SkeletonGraphic* skeleton = IconAnim.Get();
    // The speed is set only if the animation was accepted. It belongs to the whole skeleton and
    // outlasts the animation, so each look must pass its own.
    if (SetChestAnimation(skeleton, animation, loop) != nullptr) skeleton->SetTimeScale(timeScale);
}

void UILevelChest::UpdateState() {
    if (_inPool) {
        gameObject().SetActive(false);
        return;
    }
    const bool opened = IsOpened();
    if (opened) {
        SetLook(OpenedIdleAnimName, true, 1.0f);
    } else {
        // The closed idle runs at half speed; the opened idle and the opening put it back to 1.
        SetLook(ClosedIdleAnimName, true, 0.5f);
    }
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // The last level is included: with MaxLevel 50 the card of level 50 shows and that of 51
    // hides. Without a game manager the limit is 0, which hides every card from level 1 up.
    gameObject().SetActive(maxLevel >= Level);
    const bool due = IsNeedToBeOpened();
    // A due chest shows both buttons until it is opened, then neither. One not yet due shows just
    // the popup button, which tells the level needed.
    if (due) {
        LevelCardShow(OpenButton, !opened);
        LevelCardShow(PopupButton, !opened);
    } else {
        LevelCardShow(OpenButton, false);
        LevelCardShow(PopupButton, true);
        ApplySkin(LevelChestSkin::LevelChestState::Closed);
    }
    // Runs after the Closed skin above and so overrides it for a chest that is opened though not
    // due, for example when the completed count is lower than it was at the opening.
    if (opened || due) ApplySkin(LevelChestSkin::LevelChestState::Opened);
}

void UILevelChest::ApplySkin(LevelChestSkin::LevelChestState state) {
    // The first entry with the state wins; later duplicates in ChestStyleSets are ignored.
    auto skin = std::find_if(ChestStyleSets.begin(), ChestStyleSets.end(),
                             [state](const LevelChestSkin& s) { return s.State == state; });
    if (skin == ChestStyleSets.end()) {
        core::LogSystem::Error("[UILevelChest] no skin of state " + core::EnumToString(state) + "; the look stays");
        return;
    }
    if (platform::ui::Image* background = ChestBackground.Get()) background->SetSprite(skin->Background);
    if (platform::ui::Text* count = Count.Get()) count->material().SetShader(skin->TextMaterial);
}

// Saves nothing. Until SetOpened has run, a refresh finds the chest unopened, replaces this
// animation with the closed idle and shows the button again.
void UILevelChest::OnOpenClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    LevelCardShow(OpenButton, false);
    SetLook(OpenAnimName, false, 1.0f);
}

void UILevelChest::OnPopupClick() {
    if (_windowManager == nullptr) return;
    _windowManager->Show<FastMessageWindow>(
        {std::any(std::string("ui.levelchest.needlevel")), std::any(std::to_string(Level)), std::any(true)});
}

// The mark is written before the refresh because UpdateState reads it back from the profile. With
// no active profile nothing is stored and the card stays unopened.
void UILevelChest::SetOpened() {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetLevelOpenChest(Level);
    }
    UpdateState();
}

void UILevelChest::OpenChest(const std::vector<std::any>&) {
    LevelCardShow(OpenButton, false);
    UpdateState();
}

bool UILevelChest::IsBoosterOrBonus(core::ChestSetItemType type) {
    using T = core::ChestSetItemType;
    return type == T::AccelerationBooster || type == T::FireworksStrikeBonus || type == T::QuickResourcesBonus ||
           type == T::ProductionVanBooster || type == T::SuperWorkerBooster;
}

// Three passes make the kind of item outrank its place in the list: Coin, LifeRestore,
// FireworksStrikeBonus gives the bonus, and Coin, LifeRestore gives the life item. Within a kind
// the first one wins; a list with none of these kinds, or an empty one, gives nullopt.
std::optional<meta::ChestSetItem> UILevelChest::GetMainChestItem(const std::vector<meta::ChestSetItem>& items) {
    using T = core::ChestSetItemType;
    for (const auto& item : items) {
        if (IsBoosterOrBonus(item.ItemType)) return item;
    }
    for (const auto& item : items) {
        if (item.ItemType == T::LifeRestore || item.ItemType == T::LifeInfinity) return item;
    }
    for (const auto& item : items) {
        if (item.ItemType == T::Coin) return item;
    }
    return std::nullopt;
}

// Only the localization token is dropped, as Reinitialize makes a new one for each spawn;
// Construct's tokens and the clicks from Start are not made again and must stay.
void UILevelChest::Despawned() {
    _inPool = true;
    _listening.localization = {};
}

// The handlers capture this, so their tokens must not outlive the card.
void UILevelChest::OnDestroy() {
    _listening.tokens.clear();
    _listening.localization = {};
    _listening.clicks.clear();
}

void UILevelChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Count", Count);
    fields.Field("ItemName", ItemName);
    fields.Field("OpenButton", OpenButton);
    fields.Field("PopupButton", PopupButton);
    fields.Field("IconAnim", IconAnim);
    fields.Field("ChestBackground", ChestBackground);
    fields.Field("ChestStyleSets", ChestStyleSets);
    fields.Field("SimpleChestSkinName", SimpleChestSkinName);
    fields.Field("SuperChestSkinName", SuperChestSkinName);
    fields.Field("OpenAnimName", OpenAnimName);
    fields.Field("ClosedIdleAnimName", ClosedIdleAnimName);
    fields.Field("OpenedIdleAnimName", OpenedIdleAnimName);
}

}  // namespace ui
