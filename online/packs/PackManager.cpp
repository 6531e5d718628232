/*
 * Forwards the game's pack questions to the collector and its download questions to the loader,
 * keeping no pack state of its own. Initialize connects it to the bus, after which signals can
 * trigger a save or a removal in the collector. Dispose saves one last time and ends both
 * subscriptions.
 */
#include "online/packs/PackManager.h"

#include "online/packs/ClearAllPacksSignal.h"

#include "core/runtime/ApplicationSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"

namespace online {

PlatformSyffix PackManager::Platform() {
    const std::string& platform = platform::engine::Application::platform();
    if (platform == "IPhonePlayer") return PlatformSyffix::IOS;
    if (platform == "Android") return PlatformSyffix::Android;
    return PlatformSyffix::Windows;
}

std::string PackManager::PlatformPath() {
    switch (Platform()) {
        case PlatformSyffix::IOS: return "ios";
        case PlatformSyffix::Android: return "android";
        case PlatformSyffix::UWP: return "uwp";
        default: return "windows";
    }
}

// The cast yields null when the collector does not also implement IComicsProvider. The collector
// and loader are held by reference and must outlive this object.
PackManager::PackManager(platform::signals::SignalBus& signalBus, IPackCollector& packCollector, ILoader& loader)
    : _signalBus(&signalBus),
      _packCollector(packCollector),
      _loader(loader),
      _comics(dynamic_cast<story::IComicsProvider*>(&packCollector)) {}

void PackManager::Initialize() {
    if (_signalBus != nullptr && _signalBus->IsDeclared<ClearAllPacksSignal>()) {
        _clearAll = _signalBus->Subscribe<ClearAllPacksSignal>([this](const ClearAllPacksSignal& signal) {
            if (signal.LevelPackType == ui::LevelPackType::LineLevels) _packCollector.RemoveAllPack();
        });
    }
    // This early return has to stay after the clear subscription, which does not depend on the
    // pause signal being declared.
    if (_signalBus == nullptr || !_signalBus->IsDeclared<core::ApplicationPauseSignal>()) return;
    _pause = _signalBus->Subscribe<core::ApplicationPauseSignal>(
        [this](const core::ApplicationPauseSignal& signal) { OnApplicationPause(signal.Flag); });
}

void PackManager::Dispose() {
    SaveCurrentState();
    _pause = {};
    _clearAll = {};
}

// Only going into the background saves; the resume signal, with a false flag, does nothing.
void PackManager::OnApplicationPause(bool paused) {
    if (paused) SaveCurrentState();
}

// With no comics role in the collector the request is dropped and the callback is never called.
void PackManager::GetComicsForNameAsync(const std::string& name, SpriteCallback callback) {
    if (_comics != nullptr) _comics->GetComicsForNameAsync(name, std::move(callback));
}

void PackManager::GetComicsForLevelAsync(int level, SpriteCallback callback) {
    if (_comics != nullptr) _comics->GetComicsForLevelAsync(level, std::move(callback));
}

float PackManager::GetDownloadProgress() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadProgress() : 0.0f;
}

// Derived from total size and progress: 40 MB at 0.25 gives 10 MB.
float PackManager::GetDownloadCurrentInMegabytes() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadSize() * _loader.GetDownloadProgress() : 0.0f;
}

float PackManager::GetDownloadTotalInMegabytes() const {
    return _loader.IsLoadingLevelPack() ? _loader.GetDownloadSize() : 0.0f;
}

}  // namespace online
