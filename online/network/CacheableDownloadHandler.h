#pragma once
// Text files from the content server, downloaded once and kept under "cfg"
// in the persistent data folder while the server says they did not change.
//
// Protocol (main thread; bound once, project-wide; Dispose unsubscribes):
// - GetData(url): without an entry in the profile's "etags" list, a full
//   download; with one, a HEAD with "If-None-Match" (the stored tag, no
//   quotes): 304 reads the copy, 200 downloads in full, anything else (or
//   no answer) rejects without using the copy. Both requests have a 30 s
//   time-out; a full download is tried again 10 s after a connection
//   failure, at most kMaxDownloadRetries times, then rejects. Bodies over
//   kMaxFileBytes fail. A reply without an entity tag is delivered, not kept.
//   A request that fails rejects with DownloadFailedException: the status
//   of the answer (404 for a file the server does not have), 0 for none.
// - SetData(url, tag, text): records the entry (quotes stripped, one per
//   address) and writes the copy in the background; a failed write clears
//   the cache. The caller's answer never waits on the write.
// - ClearCache: empties the list now and deletes everything inside "cfg" in
//   the background, never following a link; runs on GameVersionChangedSignal
//   and after a copy failed to read or write.
// - Copies are named by a digest of address and tag, so no tag the server
//   sends can reach outside "cfg" and two addresses never share a file.
// - File reads, writes and deletions run in order on one BackgroundWorker;
//   their results come back through the dispatcher before a promise settles
//   or the cache is cleared.

#include "app/async/AsyncManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "save/ISaveManager.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {
struct GameVersionChangedSignal;
}
namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::storage {
class BackgroundWorker;
}

namespace online {

class CacheableDownloadHandler final : public platform::di::IDisposable {
public:
    static constexpr std::string_view _configsStorageDir = "cfg";
    static constexpr std::string_view _configsExtension = ".dat";
    static constexpr int kTimeoutSeconds = 30;
    static constexpr float kRetrySeconds = 10.0f;
    static constexpr int kMaxDownloadRetries = 5;
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<save::ISaveManager&, app::AsyncManager&, core::LogSystem*, platform::signals::SignalBus&>;
    CacheableDownloadHandler(save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                             core::LogSystem* logSystem, platform::signals::SignalBus& signalBus);
    ~CacheableDownloadHandler() override;

    void Dispose() override;

    platform::promise::Promise<std::string> GetData(const std::string& url);
    void SetData(const std::string& url, std::string etag, const std::string& text);
    void ClearCache();

    // The copy's path for an address and a stored tag.
    std::filesystem::path CopyPath(const std::string& url, const std::string& etag) const;
    const std::filesystem::path& Folder() const { return _folder; }
    // File jobs posted whose results have not come back yet.
    std::size_t PendingFileWork() const;

private:
    void OnGameVersionChanged(const app::GameVersionChangedSignal& signal);
    platform::promise::Promise<std::string> FullLoad(const std::string& url);
    platform::promise::Promise<std::string> ReadCopy(const std::string& url, const std::string& etag);
    void Log(const std::string& line) const;

    save::ISaveManager& _saveManager;
    app::AsyncManager& _asyncManager;
    core::LogSystem* _logSystem;
    platform::signals::SignalBus& _signalBus;
    std::filesystem::path _folder;
    std::unique_ptr<platform::storage::BackgroundWorker> _worker;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _subscribed = false;
};

}  // namespace online
