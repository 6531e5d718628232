/*
 * Starts one download of all bundles under a fixed label through the remote asset system and logs
 * the outcome in a completion callback; it keeps no state and reports nothing to its caller.
 */
#include "online/packs/ScenePreloader.h"

#include "core/logging/LogSystem.h"
#include "platform/assets/IRemoteAssetSystem.h"

namespace online {

void ScenePreloader::Initialize() {
    const std::string label = "levelpack1";
    auto download = _assets.DownloadDependenciesAsync(label);
    // The label is captured by value because the callback can run after Initialize has returned.
    download.OnCompleted([label](const platform::assets::AssetHandle<bool>& handle) {
        if (!handle.IsDone()) {
            core::LogSystem::Debug("DownloadDependenciesAsync undone");
            return;
        }
        const bool succeeded = handle.Status() == platform::assets::AsyncOperationStatus::Succeeded;
        // Logged for a failed download too; "done" only means ended, and the next line tells which
        // way.
        core::LogSystem::Debug("DownloadDependenciesAsync done " + label);
        core::LogSystem::Debug(succeeded ? "Succeeded" : "Failed");
        if (succeeded) core::LogSystem::Debug("DownloadDependenciesAsync Succeeded");
    });
}

}  // namespace online
