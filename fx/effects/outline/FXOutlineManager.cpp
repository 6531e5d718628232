/*
 * Maps each outline provider to the pooled outline it currently shows. Show reuses the mapped
 * outline or spawns one, then moves it to the provider's position; Hide and DespawnAll unmap
 * outlines and return them to the pool. Forget keeps the emptied map nodes for later Shows. Two
 * flags gate Show: _isEnabled follows the developer signal both ways, while _unspawned, once set
 * at the level's end, is never cleared here.
 */
#include "fx/effects/outline/FXOutlineManager.h"

#include "app/flow/GameSignals.h"
#include "devtools/DevHideUISignal.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace fx {

namespace {
constexpr std::size_t kWarmOutlines = 64;
}

FXOutlineManager::FXOutlineManager(FXOutline::Pool& outlinePool, platform::signals::SignalBus& signalBus)
    : _outlinePool(outlinePool), _signalBus(signalBus) {
    // This reserves buckets and room in the spare list, not map nodes: the first Shows still
    // allocate a node each.
    _outlines.reserve(kWarmOutlines);
    _spareNodes.reserve(kWarmOutlines);
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _stateToken = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    if (_signalBus.IsDeclared<devtools::DevHideUISignal>()) {
        _devHideToken = _signalBus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

FXOutlineManager::~FXOutlineManager() = default;

void FXOutlineManager::Show(level::IOutlineProvider& provider, EOutlineType type) {
    if (_unspawned || !_isEnabled) return;
    static const level::OutlineSettings kNoSettings{};
    const level::OutlineSettings* found = provider.GetOutlineSettings();
    const level::OutlineSettings& settings = found != nullptr ? *found : kNoSettings;

    FXOutline* outline = nullptr;
    if (auto it = _outlines.find(&provider); it != _outlines.end()) {
        outline = it->second;
        // Compared before Reinitialize, which overwrites the current type. Red to green fires,
        // green to green stays silent.
        if (type == EOutlineType::Green && outline->GetCurrentType() != EOutlineType::Green) {
            _signalBus.TryFire(level::OutlineShowSignal{});
        }
        outline->Reinitialize(type, settings.Thickness, settings.CustomOutlineType, settings.Size);
    } else {
        if (type == EOutlineType::Green) _signalBus.TryFire(level::OutlineShowSignal{});
        outline = _outlinePool.Spawn(type, settings.Thickness, settings.CustomOutlineType, settings.Size);
        if (!_spareNodes.empty()) {
            Map::node_type node = std::move(_spareNodes.back());
            _spareNodes.pop_back();
            // A key can be changed only while its node is outside the map, which is why spare
            // nodes are held as extracted handles.
            node.key() = &provider;
            node.mapped() = outline;
            _outlines.insert(std::move(node));
        } else {
            _outlines.emplace(&provider, outline);
        }
    }
    outline->transform().SetPosition(provider.GetOutlinePosition());
}

void FXOutlineManager::Hide(level::IOutlineProvider& provider) {
    auto it = _outlines.find(&provider);
    if (it == _outlines.end()) return;
    FXOutline* outline = it->second;
    // The outline pointer is read first, because extracting the node invalidates the iterator.
    Forget(it);
    _outlinePool.Despawn(outline);
    outline->transform().SetPosition({0, 0, 0});
}

void FXOutlineManager::Forget(Map::iterator it) { _spareNodes.push_back(_outlines.extract(it)); }

// Takes the first entry afresh each round, as Forget has just invalidated the previous iterator.
// Each entry leaves the map before its outline goes back to the pool.
void FXOutlineManager::DespawnAll() {
    while (!_outlines.empty()) {
        auto it = _outlines.begin();
        FXOutline* outline = it->second;
        Forget(it);
        _outlinePool.Despawn(outline);
    }
}

void FXOutlineManager::OnDevHideUI(bool hide) {
    // Showing the interface again only lifts the block; the dropped outlines are not remembered.
    _isEnabled = !hide;
    if (hide) DespawnAll();
}

void FXOutlineManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    // Any other state leaves the outlines untouched.
    if (signal->NewGameState != save::GameState::GameOver && signal->NewGameState != save::GameState::Victory) return;
    DespawnAll();
    _unspawned = true;
}

FXOutline* FXOutlineManager::GetOutline(const level::IOutlineProvider& provider) const {
    auto it = _outlines.find(&provider);
    return it != _outlines.end() ? it->second : nullptr;
}

// Ends the two subscriptions, whose handlers capture this. Outlines on display and the map stay as
// they are.
void FXOutlineManager::Dispose() {
    _stateToken.Reset();
    _devHideToken.Reset();
}

}  // namespace fx
