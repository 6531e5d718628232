/*
 * Tick either loads the countdown or runs it down, and calls AddResources when it drops below 0.
 * OnInteractionStarted raises _upgradingVan, which nothing in this class lowers, so generation
 * does not resume on this object, even after a new Enter.
 */
#include "level/interactables/states/providers/ResourceGeneratorState.h"

#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIRowDefinition.h"

namespace level {

float ResourceGeneratorState::Period() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void ResourceGeneratorState::Enter() {
    BaseState::Enter();
    _currentTimeout = Period();
}

void ResourceGeneratorState::Tick() {
    if (_upgradingVan) return;
    if (_producing) {
        _currentTimeout -= platform::engine::Time::deltaTime();
        if (_currentTimeout < 0) {
            _producing = false;
            AddResources();
        }
    } else {
        // Loading takes a tick of its own. With a period of 1 and frames of 0.25, a cycle is this
        // tick, four that count to 0 and a fifth that reaches -0.25 and yields.
        _producing = true;
        _currentTimeout = Period();
    }
}

void ResourceGeneratorState::AddResources() {
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return;
    if (_resourceManager != nullptr) _resourceManager->Push(balance->Give);
    if (_fxFloatingResourcesManager != nullptr) {
        auto* parent = transform().parent();
        _fxFloatingResourcesManager->DropResources(parent != nullptr ? parent->position() : transform().position(),
                                                   balance->Give, false);
    }
}

void ResourceGeneratorState::OnInteractionStarted() {
    // Raised before the base call, so IsGenerating is already false for whatever that call sets
    // off.
    _upgradingVan = true;
    BaseState::OnInteractionStarted();
}

void ResourceGeneratorState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    // The base finish is not called, so the flag is lowered here.
    _isInteractaion = false;
    PlayOnce(AudioSettings.Finish);
}

void ResourceGeneratorState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    // With an empty cost the hint is left untouched, without even a type or a position.
    if (hint == nullptr || balance == nullptr || balance->Cost.empty()) return;
    ui::UIRowDefinitionNegative cost;
    cost.Resources = CopyStacks(balance->Cost);
    hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(cost).FitToScreen();
}

}  // namespace level
