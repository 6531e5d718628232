/*
 * Drives the visibility of resource icons by changing the alpha of their two renderers. Construct
 * subscribes first and then requests the sprites, which may arrive later through a callback. The
 * signals all end in OnStateChanged: its first call shows the icons, later calls hide those whose
 * type is no longer in the remaining cost. An additional update first restores the icons still
 * needed and then runs the same step, so one signal can both show and hide.
 */
#include "level/interactables/states/handlers/AccumulatorIconHandler.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <string>

namespace level {
namespace {

void SetAlpha(platform::engine::SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.color().WithAlpha(alpha));
}

}  // namespace

// The other methods dereference both renderers with no check of their own, so each loop has to ask
// this first.
bool AccumulatorIconHandler::IsComplete(const AccumulatorIconSet& set) {
    return set.SpriteRenderer != nullptr && set.OutlineRenderer != nullptr;
}

void AccumulatorIconHandler::Construct(StateController& stateController, platform::signals::SignalBus& signalBus,
                                       ui::IUIIconLocator* iconLocator) {
    _stateController = &stateController;
    _signalBus = &signalBus;
    _iconLocator = iconLocator;
    if (!FindAccumulator("AccumulatorIconHandler")) return;
    _signalBus->Subscribe<StateChangedSignal>(this, &AccumulatorIconHandler::OnStateChanged);
    _signalBus->Subscribe<AdditionalUpdateSignal>(this, &AccumulatorIconHandler::OnAdditionalUpdate);
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorIconHandler::OnGameStateChanged);
    _subscribed = true;
    for (std::size_t i = 0; i < _accumulatorIconSets.size(); ++i) {
        if (!IsComplete(_accumulatorIconSets[i])) {
            SkeletonTrack::LogDataError("AccumulatorIconHandler",
                                        "icon set " + std::to_string(i) + " without its two sprite renderers",
                                        gameObject());
            continue;
        }
        // Without a locator the renderers keep the sprites they have, but the loop goes on so that
        // incomplete sets are still logged.
        if (_iconLocator == nullptr) continue;
        // The reply may come after this handler is gone. _alive is owned by the handler alone, so
        // the weak copy expires with it and the callback returns before touching a member.
        std::weak_ptr<bool> alive = _alive;
        // The callback keeps the index and looks the set up again on arrival, so the list must not
        // shrink or be reordered while requests are open.
        _iconLocator->GetResourceIconAsync(_accumulatorIconSets[i].ResourceType,
                                           [this, alive, i](const std::string& sprite) {
                                               if (alive.expired()) return;
                                               _accumulatorIconSets[i].SpriteRenderer->SetSprite(sprite);
                                               _accumulatorIconSets[i].OutlineRenderer->SetSprite(sprite);
                                           });
    }
}

void AccumulatorIconHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // If no state change came earlier, this call is the first one and shows the icons; otherwise
    // it is an ordinary hiding pass.
    if (signal != nullptr && signal->NewGameState == save::GameState::BoosterApplying) OnStateChanged();
}

void AccumulatorIconHandler::OnStateChanged() {
    // The first call returns before looking at the cost, so even an icon whose type needs nothing
    // is shown until the next call.
    if (!_isInit) {
        _isInit = true;
        for (auto& set : _accumulatorIconSets) {
            if (!IsComplete(set)) continue;
            SetAlpha(*set.SpriteRenderer, 1.0f);
            SetAlpha(*set.OutlineRenderer, 1.0f);
        }
        return;
    }
    const ResourceStacks cost = CopyStacks(_parentBaseState->GetCostResources());
    for (auto& set : _accumulatorIconSets) {
        if (!IsComplete(set) || Find(cost, set.ResourceType) != nullptr) continue;
        // Hides an icon only from full opacity; one already at 0 or partly transparent is left
        // alone. The margin below 1 allows for float rounding.
        if (set.SpriteRenderer->color().a < 0.99999f) continue;
        SetAlpha(*set.SpriteRenderer, 0.0f);
        SetAlpha(*set.OutlineRenderer, 0.0f);
    }
}

void AccumulatorIconHandler::OnAdditionalUpdate() {
    const ResourceStacks cost = CopyStacks(_parentBaseState->GetCostResources());
    for (auto& set : _accumulatorIconSets) {
        // The reverse of the test in OnStateChanged: here the types still in the cost are picked.
        // With a cost of 2 units of one type and icons for two types, the first icon turns white
        // and the second is left for the call below to hide.
        if (!IsComplete(set) || Find(cost, set.ResourceType) == nullptr) continue;
        set.SpriteRenderer->SetColor(platform::engine::Color::white());
        set.OutlineRenderer->SetColor(platform::engine::Color::white());
    }
    OnStateChanged();
}

void AccumulatorIconHandler::OnDestroy() {
    // _subscribed is set only after _signalBus, so this also covers a handler that was never
    // constructed.
    if (!_subscribed) return;
    _signalBus->TryUnsubscribe<StateChangedSignal>(this, &AccumulatorIconHandler::OnStateChanged);
    _signalBus->TryUnsubscribe<AdditionalUpdateSignal>(this, &AccumulatorIconHandler::OnAdditionalUpdate);
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorIconHandler::OnGameStateChanged);
}

void DescribeFields(platform::engine::FieldVisitor& fields, AccumulatorIconSet& record) {
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("SpriteRenderer", record.SpriteRenderer);
    fields.Field("OutlineRenderer", record.OutlineRenderer);
}

void AccumulatorIconHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_accumulatorIconSets", _accumulatorIconSets);
}

}  // namespace level
