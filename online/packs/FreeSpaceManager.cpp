/*
 * Answers whether the device has room for downloads and reacts when one fails for lack of storage.
 * Both checks query the free space afresh through one helper, so no cached figure can go stale.
 * Separately, a SpaceErrorSignal leads to a log entry and, if the game state allows it, a dialog.
 */
#include "online/packs/FreeSpaceManager.h"

#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/FreeStorage.h"
#include "ui/windows/dialogs/OkDialog.h"

#include <optional>

namespace online {

namespace {

// Turns an exception from the storage query into an empty result, so callers choose what an
// unknown amount means.
std::optional<std::int64_t> FreeMegabytes() {
    try {
        return platform::storage::FreeStorage::FreeMegabytes(platform::engine::Application::persistentDataPath());
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

FreeSpaceManager::FreeSpaceManager(platform::signals::SignalBus& signalBus, ui::WindowManager* windowManager,
                                   app::GameManager* gameManager, core::LogSystem& logSystem)
    : _signalBus(signalBus), _windowManager(windowManager), _gameManager(gameManager), _logSystem(logSystem) {
    if (const auto free = FreeMegabytes()) {
        _logSystem.LogInfo("[FreeSpaceManager] Available free space on device: " + std::to_string(*free) + " mb");
    } else {
        platform::log::Debug::Log("[FreeSpaceManager] Can't access to aviable space.");
    }
}

void FreeSpaceManager::Initialize() {
    if (!_signalBus.IsDeclared<SpaceErrorSignal>()) return;
    _spaceError = _signalBus.Subscribe<SpaceErrorSignal>([this](const SpaceErrorSignal&) { OnSpaceError(); });
}

// The comparison is strict: 10 MB free gives false, 11 gives true.
bool FreeSpaceManager::IsAviabilityFreeSpace() const {
    const auto free = FreeMegabytes();
    return !free || *free > kNeededMegabytes;
}

// Compares fractional megabytes with whole free ones: 15728640 bytes is 15 MB, refused with 15
// free and accepted with 16. An unknown amount returns true before anything is logged.
bool FreeSpaceManager::AviabilityNeedSpace(std::int64_t bytes) const {
    const auto free = FreeMegabytes();
    if (!free) return true;
    const float needed = static_cast<float>(bytes) / 1048576.0f;
    _logSystem.LogInfo("Need space: " + std::to_string(needed) + " mb, available space: " + std::to_string(*free) + " mb");
    return needed < static_cast<float>(*free);
}

void FreeSpaceManager::OnSpaceError() {
    _logSystem.LogError("[FreeSpaceManager] No free space on device");
    // Without either pointer the log entry is the only effect.
    if (_gameManager == nullptr || _windowManager == nullptr) return;
    if (_gameManager->GetCurrentState() != save::GameState::Menu) return;
    ui::ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.no_free_space");
}

}  // namespace online
