/*
 * Shows a number that follows either a resource stock or a goal, and animates its changes.
 * SetResource or SetGoal picks the look, writes the first count and subscribes; from then on the
 * signal handlers compare the new count with _currentCount and start a roll. _currentCount holds
 * the count aimed at, while the text may still be rolling towards it. Reinitialize has to come
 * before SetResource or SetGoal, and Despawned has to undo what outlives a single use: the
 * routine, the arrow tween and the subscriptions.
 */
#include "ui/hud/panels/GamePlayPanelItem.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <cmath>

CORE_ENUM_MEMBERS(ui::GameplayPanelItemState, Resource, Goal)

namespace ui {

// A free function in the namespace of ItemSettings, so that argument-dependent lookup can find it
// when the elements of _itemsSettings are described.
void DescribeFields(platform::engine::FieldVisitor& fields, ItemSettings& settings) {
    fields.Field("ItemState", settings.ItemState);
    fields.Field("BackGroundSprite", settings.BackGroundSprite);
    fields.Field("FontMaterial", settings.FontMaterial);
}

namespace {

// Icon and ShownCount return references, so their empty results need strings that outlive the
// call.
const std::string kNoIcon;
const std::string kNoItemText;

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void GamePlayPanelItem::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                  app::AsyncManager* asyncManager, save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _asyncManager = asyncManager;
    _saveManager = saveManager;
    SetObjectActive(_completeMark.Get(), false);
    SetObjectActive(_notEnoughArrow.Get(), false);
}

void GamePlayPanelItem::Reinitialize(platform::engine::SceneObject* parent, std::string icon) {
    gameObject().SetParent(parent, false);
    if (platform::ui::Image* image = _iconImage.Get()) image->SetSprite(std::move(icon));
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without an active storage the level counts as 0, which lies in the range where the arrow is
    // shown.
    _currentLevel = storage != nullptr ? storage->GetCurrentLevel() : 0;
    // OnGoalComplete hides the text in favour of the check mark, so an item reused after a
    // completed goal needs it switched on again.
    if (platform::ui::Text* text = _countText.Get()) SetObjectActive(&text->gameObject(), true);
    SetObjectActive(_completeMark.Get(), false);
    SetObjectActive(_notEnoughArrow.Get(), false);
}

// Keeps the signal bus, unlike OnDestroy, because the next use of the pooled item subscribes
// through it again.
void GamePlayPanelItem::Despawned() {
    // The routine works on this object, so one left running would write the old count into the
    // item's next use.
    StopCounting();
    StopArrow();
    _resourceManager = nullptr;
    Unsubscribe();
}

void GamePlayPanelItem::OnDestroy() {
    StopCounting();
    StopArrow();
    Unsubscribe();
    // With no bus, a later SetResource or SetGoal returns before it subscribes.
    _signalBus = nullptr;
}

void GamePlayPanelItem::Unsubscribe() {
    _resourceChanged.Reset();
    _notEnoughResources.Reset();
    _goalProgress.Reset();
    _goalComplete.Reset();
}

void GamePlayPanelItem::SetResource(level::EResourceType resourceType, level::ResourceManager* resourceManager) {
    _currentState = GameplayPanelItemState::Resource;
    const ItemSettings& settings = GetItemSettings(GameplayPanelItemState::Resource);
    if (platform::ui::Image* background = _backgroundImage.Get()) background->SetSprite(settings.BackGroundSprite);
    if (platform::ui::Text* text = _countText.Get()) text->material() = platform::engine::Material{settings.FontMaterial};
    _resourceType = resourceType;
    _resourceManager = resourceManager;
    // Written without a roll, and it sets the base that OnResourceChanged compares with, so the
    // first signal without a real change animates nothing.
    SetCount(resourceManager != nullptr ? resourceManager->GetResourceCount(resourceType) : 0);
    if (_signalBus == nullptr) return;
    // A new token ends the earlier subscription: a refresh never subscribes twice.
    _resourceChanged =
        _signalBus->Subscribe<level::ResourceChangedSignal>([this](const level::ResourceChangedSignal&) { OnResourceChanged(); });
    _notEnoughResources = _signalBus->Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        [this](const level::TaskCreationFailedNotEnoughResourcesSignal& signal) { OnNotEnoughResources(signal); });
}

// A null goal changes the look and the stored pointer, then returns with count, visibility and
// subscriptions as they were.
void GamePlayPanelItem::SetGoal(level::IGoal* goal) {
    _currentState = GameplayPanelItemState::Goal;
    const ItemSettings& settings = GetItemSettings(GameplayPanelItemState::Goal);
    if (platform::ui::Image* background = _backgroundImage.Get()) background->SetSprite(settings.BackGroundSprite);
    if (platform::ui::Text* text = _countText.Get()) text->material() = platform::engine::Material{settings.FontMaterial};
    _goal = goal;
    if (goal == nullptr) return;
    SetCount(goal->GetCurrentCount());
    // A hidden goal only deactivates the object. The subscriptions below are still made, so a
    // later progress signal can show the item again.
    SetVisible(!goal->IsHidden());
    if (_signalBus == nullptr) return;
    _goalProgress = _signalBus->Subscribe<level::GoalProgressUpdatedPtr>(
        [this](const level::GoalProgressUpdatedPtr& signal) { OnGoalProgressUpdated(signal); });
    _goalComplete = _signalBus->Subscribe<level::GoalCompleteSignal>(
        [this](const level::GoalCompleteSignal& signal) { OnGoalComplete(signal); });
}

// For example, 99 gives "99" and 100 gives "99+". Negative counts are written as they are.
std::string GamePlayPanelItem::CountText(int count) { return count < 100 ? std::to_string(count) : "99+"; }

// Changes the text only. The roll uses it for its steps, which must not touch _currentCount, the
// value that the handlers compare with.
void GamePlayPanelItem::WriteCount(int count) {
    if (platform::ui::Text* text = _countText.Get()) text->SetText(CountText(count));
}

void GamePlayPanelItem::SetCount(int count) {
    _currentCount = count;
    WriteCount(count);
}

void GamePlayPanelItem::Punch() {
    platform::ui::Image* icon = _iconImage.Get();
    if (icon == nullptr) return;
    // Completes a punch still running, which brings the icon back to its resting scale. Otherwise
    // the new punch would take a half-punched scale as its base and the icon could end up at the
    // wrong size.
    platform::tween::Kill(icon->transform(), true);
    platform::tween::Tween::Sequence().SetTarget(icon->transform()).Append(
        platform::tween::DOPunchScale(icon->transform(), {0.4f, 0.4f, 0.4f}, 0.2f, 10, 1.0f));
}

// Leaves _currentCount to the caller. The earlier roll is stopped first, so two routines never
// write to the same text; with no manager to run a routine, the target is written at once.
void GamePlayPanelItem::AnimateCount(int fromCount, int targetCount) {
    StopCounting();
    if (_asyncManager == nullptr) {
        WriteCount(targetCount);
        return;
    }
    _countAnimationCoroutine = _asyncManager->StartRoutine(CountAnimation(fromCount, targetCount));
}

// Each frame covers a share of the remaining gap, so the roll starts fast and slows down. From 10
// to 20 with frames of 0.02 s the share is 0.2: the value goes to 12, then 13.6, then 14.88. On
// the 14th step it is about 19.56, which rounds to 20; the text then shows the target and the loop
// ends on the next frame.
platform::routines::Routine GamePlayPanelItem::CountAnimation(int fromCount, int targetCount) {
    float value = static_cast<float>(fromCount);
    if (value >= 0.0f) {
        while (RoundHalfEven(value) != targetCount) {
            const float gap = std::fabs(static_cast<float>(targetCount) - value);
            const float step = platform::engine::Time::deltaTime() * gap * 10.0f;
            // True for frames of 0.1 s or longer, where the step would reach or pass the target.
            // Landing on it exactly keeps the value from swinging around it.
            if (gap <= step) {
                value = static_cast<float>(targetCount);
            } else {
                value += value < static_cast<float>(targetCount) ? step : -step;
            }
            if (value < 0.0f) value = 0.0f;
            WriteCount(RoundHalfEven(value));
            // While the frame time is zero the step is zero too, so the routine waits here with
            // the same number until time runs again.
            co_await platform::routines::NextFrame{};
        }
    }
    // Clears the handle of the finished roll, so StopCounting has nothing to stop and IsCounting
    // reports false.
    _countAnimationCoroutine = {};
}

void GamePlayPanelItem::StopCounting() {
    if (_asyncManager != nullptr && !_countAnimationCoroutine.IsEmpty()) _asyncManager->StopRoutine(_countAnimationCoroutine);
    _countAnimationCoroutine = {};
}

// A killed sequence does not reach its completion callback, which normally hides the arrow, so it
// is hidden here by hand. Left active, it would also make OnNotEnoughResources ignore the next
// failure.
void GamePlayPanelItem::StopArrow() {
    if (_arrowSequence.IsActive()) _arrowSequence.Kill();
    _arrowSequence = platform::tween::Sequence();
    SetObjectActive(_notEnoughArrow.Get(), false);
}

// The signal's content is not used: the stock is read again, and the comparison drops signals that
// did not change this item's count.
void GamePlayPanelItem::OnResourceChanged() {
    if (_resourceManager == nullptr) return;
    const int count = _resourceManager->GetResourceCount(_resourceType);
    if (count == _currentCount) return;
    if (platform::ui::Text* text = _countText.Get()) {
        // A punch in progress is left to finish, so quick changes do not stack punches on a scale
        // that is already moving. The number still rolls for each change.
        if (!platform::tween::IsTweening(text->transform())) {
            platform::tween::DOPunchScale(text->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1.0f);
        }
    }
    // Must come before the assignment below, which overwrites the start value. The roll begins at
    // the last target, not at the number on screen: if 10 to 20 is still rolling when 25 arrives,
    // the new roll runs from 20 to 25.
    AnimateCount(_currentCount, count);
    _currentCount = count;
}

void GamePlayPanelItem::OnNotEnoughResources(const level::TaskCreationFailedNotEnoughResourcesSignal& signal) {
    platform::engine::SceneObject* arrow = _notEnoughArrow.Get();
    // With kArrowLevels at 10 the arrow appears up to level 9 and not from level 10 on. An arrow
    // already active is left alone, so repeated failures do not restart its movement.
    if (_currentLevel > kArrowLevels - 1 || arrow == nullptr || arrow->activeSelf()) return;
    for (const auto& stack : signal.Stacks) {
        // Only a stack of this item's own type counts, and the first match ends the loop, so one
        // signal starts at most one sequence.
        if (stack.ResourceType != _resourceType) continue;
        arrow->SetActive(true);
        platform::engine::Transform& t = arrow->transform();
        const platform::engine::Vector3 p = t.position();
        const platform::engine::Vector3 q = p + platform::engine::Vector3{0.15f, -0.15f, 0.0f};
        auto sequence = platform::tween::Tween::Sequence().SetTarget(t);
        // Four rounds of 0.22 s and the closing 0.12 s make 1 s in all. The first move goes to
        // where the arrow already stands and so acts as a short pause; the last one returns to p,
        // so the next showing starts from the same place.
        for (int i = 0; i < 4; ++i) {
            sequence.Append(platform::tween::DOMove(t, p, 0.11f)).Append(platform::tween::DOMove(t, q, 0.11f));
        }
        sequence.Append(platform::tween::DOMove(t, p, 0.12f));
        // The callback runs a second later and looks the arrow up through a reference, since the
        // object may be gone by then.
        platform::engine::ObjectRef<platform::engine::SceneObject> arrowRef = arrow;
        sequence.OnComplete([arrowRef] {
            if (platform::engine::SceneObject* shown = arrowRef.Get()) shown->SetActive(false);
        });
        // Kept so that StopArrow can end the movement when the item is despawned or destroyed.
        _arrowSequence = sequence;
        return;
    }
}

void GamePlayPanelItem::OnGoalProgressUpdated(const std::shared_ptr<level::GoalProgressUpdated>& signal) {
    // The signal arrives for any goal, so each item picks out its own by pointer.
    if (signal == nullptr || signal->Goal == nullptr || signal->Goal != _goal) return;
    // Equal values mean a mismatch: a hidden goal whose item is shown, or the reverse. This stands
    // before the count check because a goal can be revealed without its count changing.
    if (_goal->IsHidden() == IsVisible()) SetVisible(!_goal->IsHidden());
    const int count = _goal->GetCurrentCount();
    if (count == _currentCount) return;
    AnimateCount(_currentCount, count);
    _currentCount = count;
}

// Swaps the number for the check mark. Nothing here reverses it; Reinitialize does so when the
// item is used again.
void GamePlayPanelItem::OnGoalComplete(const level::GoalCompleteSignal& signal) {
    if (signal.Goal == nullptr || signal.Goal != _goal) return;
    if (platform::ui::Text* text = _countText.Get()) SetObjectActive(&text->gameObject(), false);
    SetObjectActive(_completeMark.Get(), true);
}

// Returns a reference into _itemsSettings, so it holds only as long as that list is unchanged.
// When no entry fits the state, the error is logged and the first entry is used; an empty list
// gives blank settings, so callers need no null check.
const ItemSettings& GamePlayPanelItem::GetItemSettings(GameplayPanelItemState state) {
    static const ItemSettings kNone;
    for (const ItemSettings& settings : _itemsSettings) {
        if (settings.ItemState == state) return settings;
    }
    core::LogSystem::Error("[GameplayPanelItem] Unknown params for state " + core::EnumToString(state));
    return _itemsSettings.empty() ? kNone : _itemsSettings.front();
}

// An empty list is invalid, and one entry lacking a sprite or font material fails the whole list.
// Whether both states have an entry is not checked here.
bool GamePlayPanelItem::IsItemSettingsValid(const std::vector<ItemSettings>& settings) {
    if (settings.empty()) return false;
    for (const ItemSettings& entry : settings) {
        if (!entry.IsValid()) return false;
    }
    return true;
}

const std::string& GamePlayPanelItem::Icon() const {
    const platform::ui::Image* image = _iconImage.Get();
    return image != nullptr ? image->sprite() : kNoIcon;
}

// Reads the object's own flag, not that of its parents, so hiding a parent does not look like a
// mismatch to OnGoalProgressUpdated.
bool GamePlayPanelItem::IsVisible() const { return gameObject().activeSelf(); }
void GamePlayPanelItem::SetVisible(bool visible) { gameObject().SetActive(visible); }

// Gives the text on screen, which during a roll differs from _currentCount.
const std::string& GamePlayPanelItem::ShownCount() const {
    const platform::ui::Text* text = _countText.Get();
    return text != nullptr ? text->text() : kNoItemText;
}
bool GamePlayPanelItem::IsCounting() const {
    return _asyncManager != nullptr && !_countAnimationCoroutine.IsEmpty() &&
           _asyncManager->IsRunning(_countAnimationCoroutine);
}
bool GamePlayPanelItem::IsArrowShowing() const {
    const platform::engine::SceneObject* arrow = _notEnoughArrow.Get();
    return arrow != nullptr && arrow->activeSelf();
}
bool GamePlayPanelItem::IsCompleteMarkShowing() const {
    const platform::engine::SceneObject* mark = _completeMark.Get();
    return mark != nullptr && mark->activeSelf();
}

// Accepts null, so references that a designer left unset need no check at each call.
void GamePlayPanelItem::SetObjectActive(platform::engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void GamePlayPanelItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_iconImage", _iconImage);
    fields.Field("_countText", _countText);
    fields.Field("_completeMark", _completeMark);
    fields.Field("_notEnoughArrow", _notEnoughArrow);
    fields.Field("_itemsSettings", _itemsSettings);
}

}  // namespace ui
