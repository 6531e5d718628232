/*
 * Turns level signals and state changes into the counters of one panel, and answers position and
 * icon lookups for them. Control takes two steps: SetResources and AddGoal refresh an item that
 * exists or ask the icon locator for its icon, and the answer, at once or frames later, spawns the
 * item and stores it in _gamePlayPanelItems. The pending lists and _fillToken are shared by both
 * steps and guard against duplicate and late answers. Construct must run before Initialize, which
 * needs the signal bus, and Empty is the one place where items go back to the pool.
 */
#include "ui/hud/panels/GamePlayPanel.h"

#include "ui/hud/panels/HudEase.h"

#include "app/flow/GameSignals.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <algorithm>

namespace ui {

void GamePlayPanel::Construct(platform::signals::SignalBus& signalBus, level::LevelSettingsManager* levelSettingsManager,
                              level::ResourceManager* resourceManager, level::GoalManager* goalManager,
                              IUIIconLocator* uiIconLocator,
                              platform::di::Lazy<GamePlayPanelItem::Pool> gamePlayPanelItemPool) {
    _signalBus = &signalBus;
    _levelSettingsManager = levelSettingsManager;
    _resourceManager = resourceManager;
    _goalManager = goalManager;
    _uiIconLocator = uiIconLocator;
    _gamePlayPanelItemPool = gamePlayPanelItemPool;
    _gamePlayPanelItems.clear();
}

void GamePlayPanel::Initialize() {
    // Recorded before the bus check, so SetVisibility has its positions even when there is no bus
    // to subscribe to.
    _slide.Record(gameObject(), HudSlideDirection::Up);
    if (_signalBus == nullptr) return;
    _stateSubscription = _signalBus->Subscribe<app::GameStateStartChangeSignalPtr>(
        [this](const app::GameStateStartChangeSignalPtr& signal) { OnGameStateStartChangeSignal(signal); });
    // Covers settings that become ready after BoosterApplying, when the IsInitialized test in the
    // state handler has failed. If both paths run, the second one only refreshes the items.
    _settingsSubscription = _signalBus->Subscribe<level::LevelSettingsInitializedSignal>(
        [this](const level::LevelSettingsInitializedSignal& signal) { SetResources(signal.LevelSettings); });
    _goalSubscription = _signalBus->Subscribe<level::GoalCreatedSignal>(
        [this](const level::GoalCreatedSignal& signal) { AddGoal(signal.Goal); });
}

void GamePlayPanel::OnGameStateStartChangeSignal(const std::shared_ptr<app::GameStateStartChangeSignal>& signal) {
    if (signal == nullptr) return;
    switch (signal->NewGameState) {
        case save::GameState::Menu:
        case save::GameState::LevelLoading:
            // The level is being left: the panel is not filled again.
            Dispose();
            break;
        case save::GameState::BoosterApplying:
            // Settings that are not ready yet are skipped here; LevelSettingsInitializedSignal
            // brings them later.
            if (_levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()) {
                SetResources(_levelSettingsManager->GetLevelSettings());
            }
            if (_goalManager != nullptr) SetGoals(_goalManager->GetCurrentGoals());
            break;
        default: break;
    }
}

// May run more than once, from a state change, from the container and from OnDestroy: a second
// call finds no items and tokens that are already reset.
void GamePlayPanel::Dispose() {
    Empty();
    _stateSubscription.Reset();
    _settingsSubscription.Reset();
    _goalSubscription.Reset();
}

void GamePlayPanel::OnDestroy() {
    Dispose();
    // Empty has just made a fresh token, so it is dropped here. With a null token a later Empty
    // makes no new one, and an icon request made after this point captures a token that is already
    // expired.
    _fillToken.reset();
}

void GamePlayPanel::Empty() {
    // The list is taken out of the member first, so a lookup made while items are being despawned
    // finds none of them.
    auto items = std::move(_gamePlayPanelItems);
    _gamePlayPanelItems.clear();
    // The lazy pool is touched only when there are items, so emptying a panel that was never
    // filled does not ask for it.
    for (GamePlayPanelItem* item : items) _gamePlayPanelItemPool->Despawn(item);
    _pendingResources.clear();
    _pendingGoals.clear();
    // The panel holds the only strong reference, and the callbacks hold weak ones. Replacing it
    // therefore expires the token of each request still under way, while requests made later work
    // with the new one.
    if (_fillToken) _fillToken = std::make_shared<int>(0);
}

// Falls back to the panel's own object when the designer set no list, so items always get a
// parent.
platform::engine::SceneObject* GamePlayPanel::ListOf(const platform::engine::ObjectRef<platform::engine::SceneObject>& list) {
    platform::engine::SceneObject* parent = list.Get();
    return parent != nullptr ? parent : &gameObject();
}

// Adds and refreshes but never removes: an item whose type is no longer in VisibleResourceTypes
// stays until Empty. A type listed twice still gets one item, because the second pass finds it
// either spawned or pending.
void GamePlayPanel::SetResources(const level::LevelSettings& settings) {
    for (const level::EResourceType type : settings.VisibleResourceTypes) {
        if (GamePlayPanelItem* item = GetItem(type)) {
            item->SetResource(type, _resourceManager);
            continue;
        }
        if (_uiIconLocator == nullptr) continue;
        if (std::find(_pendingResources.begin(), _pendingResources.end(), type) != _pendingResources.end()) continue;
        // Must come before the request: if the locator answers inside the call, the callback
        // erases the entry at once. Added afterwards, the entry would stay and block this type
        // until the next Empty.
        _pendingResources.push_back(type);
        std::weak_ptr<int> token = _fillToken;
        _uiIconLocator->GetResourceIconAsync(type, [this, token, type](const std::string& icon) {
            // Checked before any member is used, because the panel behind the captured pointer may
            // be destroyed by now.
            if (token.expired()) return;
            std::erase(_pendingResources, type);
            if (GetItem(type) != nullptr) return;
            GamePlayPanelItem* item = _gamePlayPanelItemPool->Spawn(ListOf(_resourcePanel), icon);
            // Spawn only places the item and sets its icon. SetResource then reads the stock now,
            // not when the icon was asked for, so a change during the wait is not lost.
            item->SetResource(type, _resourceManager);
            _gamePlayPanelItems.push_back(item);
        });
    }
}

void GamePlayPanel::SetGoals(const std::vector<level::IGoal*>& goals) {
    for (level::IGoal* goal : goals) AddGoal(goal);
}

// Works like SetResources, but a goal is recognised by its pointer. That raw pointer waits in the
// callback, so the goal has to live until the icon arrives or the panel is emptied.
void GamePlayPanel::AddGoal(level::IGoal* goal) {
    if (goal == nullptr) return;
    if (GamePlayPanelItem* item = GoalItemOf(goal)) {
        item->SetGoal(goal);
        return;
    }
    // Without a locator no new item can be made, though the refresh above still works for existing
    // ones.
    if (_uiIconLocator == nullptr) return;
    if (std::find(_pendingGoals.begin(), _pendingGoals.end(), goal) != _pendingGoals.end()) return;
    _pendingGoals.push_back(goal);
    std::weak_ptr<int> token = _fillToken;
    _uiIconLocator->GetGoalIconAsync(*goal, [this, token, goal](const std::string& icon) {
        if (token.expired()) return;
        std::erase(_pendingGoals, goal);
        if (GoalItemOf(goal) != nullptr) return;
        GamePlayPanelItem* item = _gamePlayPanelItemPool->Spawn(ListOf(_goalPanel), icon);
        item->SetGoal(goal);
        _gamePlayPanelItems.push_back(item);
    });
}

GamePlayPanelItem* GamePlayPanel::GoalItemOf(const level::IGoal* goal) const {
    for (GamePlayPanelItem* item : _gamePlayPanelItems) {
        // The state is tested first because despawning leaves the goal pointer in the item: one
        // reused for a resource may still carry the goal of its earlier use.
        if (item->IsGoal() && item->Goal() == goal) return item;
    }
    return nullptr;
}

GamePlayPanelItem* GamePlayPanel::GetItem(level::EResourceType resourceType) const {
    for (GamePlayPanelItem* item : _gamePlayPanelItems) {
        // A goal item also has a resource type, the default or one left from earlier use, so the
        // type alone would give false matches.
        if (item->IsResource() && item->ResourceType() == resourceType) return item;
    }
    return nullptr;
}

GamePlayPanelItem* GamePlayPanel::GetItem(const std::string& goalId) const {
    for (GamePlayPanelItem* item : _gamePlayPanelItems) {
        if (item->IsGoal() && item->Goal() != nullptr && item->Goal()->GetId() == goalId) return item;
    }
    return nullptr;
}

// While the item is missing, for example because its icon is still on its way, callers get the
// panel's own position and not a zero vector.
platform::engine::Vector3 GamePlayPanel::GetItemPosition(level::EResourceType resourceType) const {
    const GamePlayPanelItem* item = GetItem(resourceType);
    return item != nullptr ? item->transform().position() : transform().position();
}

platform::engine::Vector3 GamePlayPanel::GetItemPosition(const std::string& goalId) const {
    const GamePlayPanelItem* item = GetItem(goalId);
    return item != nullptr ? item->transform().position() : transform().position();
}

std::string GamePlayPanel::GetItemIcon(level::EResourceType resourceType) const {
    const GamePlayPanelItem* item = GetItem(resourceType);
    // An empty name can also come from an item that exists but has no icon image.
    return item != nullptr ? item->Icon() : std::string();
}

std::string GamePlayPanel::GetItemIcon(const std::string& goalId) const {
    const GamePlayPanelItem* item = GetItem(goalId);
    return item != nullptr ? item->Icon() : std::string();
}

void GamePlayPanel::SetVisibility(bool visible, bool animated) {
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, _visibilityChangeEase);
}

void GamePlayPanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    // Only values set by a designer are described; injected pointers, items and pending requests
    // are run-time state and stay out.
    Behaviour::DescribeFields(fields);
    fields.Field("_resourcePanel", _resourcePanel);
    fields.Field("_goalPanel", _goalPanel);
    fields.Field("_pausePanel", _pausePanel);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
    fields.Field("_visibilityChangeEase", _visibilityChangeEase);
}

}  // namespace ui
