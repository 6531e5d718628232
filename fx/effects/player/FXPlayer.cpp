/*
 * Runs effects from spawn to pool. Play by name finds a template through the name map and ends in
 * Play by template, which spawns, lists and starts the effect and returns a handle tied to that
 * spawn. Tick, the hide command and Dispose all work on that list, and an effect whose object
 * still exists goes back to the pool as it leaves the list.
 */
#include "fx/effects/player/FXPlayer.h"

#include "core/logging/LogSystem.h"
#include "devtools/DevHideUISignal.h"
#include "fx/effects/player/VectorPositionProvider.h"
#include "platform/signals/SignalBus.h"

#include <exception>
#include <utility>

namespace fx {

using platform::engine::ObjectRef;
using platform::engine::Template;

FXPlayer::FXPlayer(const FXPlayableTemplates& templateList, Pool& memoryPool, platform::signals::SignalBus& signalBus)
    : _templateList(templateList.Templates), _memoryPool(memoryPool), _signalBus(signalBus) {
    // emplace keeps the first entry for a key, so when two listed templates share a name, the
    // earlier one answers to it.
    for (const Template& effect : _templateList) {
        _byName.emplace(effect.name(), effect);
        if (!effect.contentName().empty()) _byName.emplace(effect.contentName(), effect);
    }
    if (_signalBus.IsDeclared<devtools::DevHideUISignal>()) {
        _devHideUIToken = _signalBus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

FXPlayer::~FXPlayer() = default;

FXPlayableRef FXPlayer::Play(const Template& effectTemplate, std::shared_ptr<IPositionProvider> target, float timeout) {
    if (_devHideUI) return nullptr;
    FXPlayable::Settings settings;
    settings.PositionProvider = std::move(target);
    settings.Timeout = timeout;
    settings.Template = effectTemplate;
    settings.UseTimeout = timeout > 0.0f;
    FXPlayable* playable = _memoryPool.Spawn(effectTemplate, std::move(settings));
    _playableList.emplace_back(playable);
    playable->Play();
    return playable;
}

FXPlayableRef FXPlayer::Play(std::string_view templateName, std::shared_ptr<IPositionProvider> target, float timeout) {
    if (_devHideUI || templateName.empty()) return nullptr;
    const Template* effect = FindTemplate(templateName);
    if (effect == nullptr) return nullptr;
    return Play(*effect, std::move(target), timeout);
}

FXPlayableRef FXPlayer::Play(std::string_view templateName, const platform::engine::Vector3& position, float timeout) {
    if (_devHideUI || templateName.empty()) return nullptr;
    return Play(templateName, std::make_shared<VectorPositionProvider>(position), timeout);
}

// A name missing from the map is loaded once and the outcome stored, with an empty optional for a
// failure, so a bad name costs one load and one log line however often it is played. The returned
// pointer survives later insertions because map nodes do not move.
const Template* FXPlayer::FindTemplate(std::string_view templateName) {
    auto it = _byName.find(templateName);
    if (it == _byName.end()) {
        std::optional<Template> loaded;
        try {
            loaded = Template::Load("fx/" + std::string(templateName));
        } catch (const std::exception& error) {
            core::LogSystem::Error("FXPlayer: no effect template '" + std::string(templateName) + "': " + error.what());
        }
        it = _byName.emplace(std::string(templateName), std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void FXPlayer::Initialize() {
    for (const Template& effect : _templateList) _memoryPool.WarmUp(effect);
}

void FXPlayer::Tick() {
    for (auto it = _playableList.begin(); it != _playableList.end(); ++it) {
        FXPlayable* playable = it->Get();
        if (playable != nullptr && playable->IsPlaying()) continue;
        // The reference is copied because the erase destroys the element it came from. The erase
        // also invalidates the iterator, so the loop has to end here.
        const ObjectRef<FXPlayable> finished = *it;
        _playableList.erase(it);
        Return(finished);
        return;
    }
}

void FXPlayer::Return(const ObjectRef<FXPlayable>& playable) {
    if (FXPlayable* item = playable.Get()) _memoryPool.Despawn(item);
}

void FXPlayer::OnDevHideUI(bool hide) {
    _devHideUI = hide;
    if (!hide) return;
    for (const auto& playable : _playableList) {
        if (FXPlayable* item = playable.Get()) item->Stop();
        Return(playable);
    }
    _playableList.clear();
}

void FXPlayer::Dispose() {
    // The subscription goes first, so no hide signal arrives while the list is being emptied. The
    // effects go back before the pool is cleared.
    _devHideUIToken.Reset();
    for (const auto& playable : _playableList) Return(playable);
    _playableList.clear();
    _memoryPool.Clear();
}

}  // namespace fx
