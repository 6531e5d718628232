#include "online/packs/PackManager.h"

#include "core/runtime/ApplicationSignals.h"
#include "platform/signals/SignalBus.h"

namespace online {

PackManager::PackManager(platform::signals::SignalBus* signalBus, IPackCollector& packCollector, ILoader& loader)
    : _signalBus(signalBus),
      _packCollector(packCollector),
      _loader(loader),
      _comics(dynamic_cast<story::IComicsProvider*>(&packCollector)) {}

void PackManager::Initialize() {
    if (_signalBus == nullptr || !_signalBus->IsDeclared<core::ApplicationPauseSignal>()) return;
    _pause = _signalBus->Subscribe<core::ApplicationPauseSignal>(
        [this](const core::ApplicationPauseSignal& signal) { OnApplicationPause(signal.Flag); });
}

void PackManager::Dispose() {
    SaveCurrentState();
    _pause = {};
}

void PackManager::OnApplicationPause(bool paused) {
    if (paused) SaveCurrentState();
}

void PackManager::GetComicsForNameAsync(const std::string& name, SpriteCallback callback) {
    if (_comics != nullptr) _comics->GetComicsForNameAsync(name, std::move(callback));
}

void PackManager::GetComicsForLevelAsync(int level, SpriteCallback callback) {
    if (_comics != nullptr) _comics->GetComicsForLevelAsync(level, std::move(callback));
}

float PackManager::GetDownloadProgress() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadProgress() : 0.0f;
}

float PackManager::GetDownloadCurrentInMegabytes() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadSize() * _loader.GetDownloadProgress() : 0.0f;
}

float PackManager::GetDownloadTotalInMegabytes() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadSize() : 0.0f;
}

}  // namespace online
