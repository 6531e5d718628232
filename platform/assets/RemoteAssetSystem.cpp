/*
 * Fetches a catalog and the bundles it lists, keeps the bundles in a cache on disk and serves
 * scenes, texts and atlases from there. A lookup turns a key into locations; a load passes its
 * location's bundle to EnsureBundle, which answers at once for a cached bundle and otherwise
 * starts or joins a BundleJob. A downloaded body goes from the HTTP client to the worker for
 * storing, and FinishJob then calls the waiting requests, which read the file and settle their
 * handles. A catalog has to be in use first: without one, lookups find nothing and loads fail.
 */
#include "platform/assets/RemoteAssetSystem.h"

#include "platform/assets/AssetErrors.h"
#include "platform/assets/BundleArchive.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BackgroundWorker.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace platform::assets {

namespace {

// One name in three roles: the file on the server, the kept copy in the cache folder, and the
// identifier CheckForCatalogUpdates hands out.
constexpr const char* kCatalogFile = "catalog.json";

// Prefers the response's own error text; when that is empty the name of the outcome stands in.
std::string NetworkFailureText(const platform::net::HttpResponse& response) {
    return response.Error().empty() ? std::string(platform::net::ToString(response.Outcome())) : response.Error();
}

// rfind with position 0 tests the prefix only and does not search the rest. The match is
// case-sensitive, so a scheme in capitals counts as a path on the device.
bool IsAddress(const std::string& pathOrUrl) {
    return pathOrUrl.rfind("http://", 0) == 0 || pathOrUrl.rfind("https://", 0) == 0;
}

std::shared_ptr<const platform::engine::SpriteAtlas> ParseAtlas(const std::string& name, const std::string& text,
                                                                 const std::string& source) {
    // With exceptions switched off, broken JSON comes back as a discarded value, so it ends in the
    // same IntegrityException as a document that is no object.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw IntegrityException(source + ": not a JSON object");
    const auto sprites = document.find("sprites");
    if (sprites == document.end() || !sprites->is_object()) {
        throw IntegrityException(source + ": \"sprites\" must be an object of sprite name to reference");
    }
    platform::engine::SpriteAtlas::SpriteMap map;
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        // One sprite that is not a text rejects the whole atlas; an empty "sprites" object is
        // accepted and gives an atlas without sprites.
        if (!it.value().is_string()) throw IntegrityException(source + ": sprite \"" + it.key() + "\" must be a text");
        map.emplace(it.key(), it.value().get<std::string>());
    }
    return std::make_shared<const platform::engine::SpriteAtlas>(name, std::move(map));
}

// Reads in binary mode, so line endings arrive as stored. An empty file gives an empty string;
// only a file that cannot be opened throws.
std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StorageException("cannot read \"" + file.string() + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// One bundle's transfer and storing, shared by every request for it.
struct RemoteAssetSystem::BundleJob {
    CatalogBundle Bundle;
    // Shared with the HTTP request, which counts into it while Bytes reads it; hence the atomic,
    // and the shared ownership that keeps it valid for both.
    std::shared_ptr<std::atomic<std::int64_t>> Received = std::make_shared<std::atomic<std::int64_t>>(0);
    bool Done = false;
    std::exception_ptr Failure;
    // Called by FinishJob in the order they were added, with a null exception on success.
    std::vector<JobDone> Waiting;

    // Progress for DownloadStatus, capped at the catalog's size so that a longer body cannot push
    // a total past 100%. With Size 1000, 400 received gives 400 and 1200 gives 1000; once done it
    // is 1000, or 0 after a failure. All bytes can be in while the job is still open, because
    // storing comes after the transfer.
    std::int64_t Bytes() const {
        if (Done) return Failure ? 0 : Bundle.Size;
        return std::min<std::int64_t>(Received->load(), Bundle.Size);
    }
};

// The cache is built from _settings and not from the parameter, which has been moved from by then.
// This relies on _settings being declared before _cache in the class.
RemoteAssetSystem::RemoteAssetSystem(platform::dispatch::MainThreadDispatcher& dispatcher,
                                     RemoteAssetSettings settings)
    : _dispatcher(dispatcher),
      _settings(std::move(settings)),
      _cache(_settings.CacheFolder),
      _http(std::make_unique<platform::net::HttpClient>(dispatcher)),
      _worker(std::make_unique<platform::storage::BackgroundWorker>(dispatcher)) {}

RemoteAssetSystem::~RemoteAssetSystem() {
    *_alive = false;
    _worker.reset();
    _http.reset();
}

bool RemoteAssetSystem::IsPlainKey(const std::string& key) {
    // Keys are only compared with the catalog's addresses, never made into paths.
    return IsSafeRelativePath(key);
}

// A bundle moves from the first count to the second within one callback: Send lowers _transfers
// and the answer then posts the store job. A caller polling between callbacks therefore sees no
// gap.
std::size_t RemoteAssetSystem::OperationsInFlight() const { return _transfers + _worker->Pending(); }

void RemoteAssetSystem::Send(platform::net::HttpRequest request,
                             std::function<void(const platform::net::HttpResponse&)> answered) {
    ++_transfers;
    // Callbacks can arrive after this object is gone. They hold this weak pointer and touch
    // members only while it has not expired.
    std::weak_ptr<bool> alive = _alive;
    _http->Send(std::move(request),
                [this, alive, answered = std::move(answered)](const platform::net::HttpResponse& response) {
                    // Counted down before the answer runs, so code called from the answer no
                    // longer sees this transfer as open. The answer is called even when the system
                    // is gone and makes its own check.
                    if (!alive.expired()) --_transfers;
                    answered(response);
                });
}

void RemoteAssetSystem::Report(const std::string& operation, std::exception_ptr error) {
    // Iterates over a copy, so a handler may add or remove handlers while it runs. One removed
    // during the round is still called in that round.
    const auto handlers = _handlers;
    for (const auto& [id, handler] : handlers) {
        if (handler) handler(operation, error);
    }
}

// Settles the handle first and then tells the handlers. It uses `this`, so callbacks that may
// outlive the system have to check `alive` before calling it.
template <class T>
void RemoteAssetSystem::FailWith(AssetHandle<T>& handle, const std::string& operation, std::exception_ptr error) {
    handle.Fail(error);
    Report(operation, error);
}

// The catalog and its text change together, because CheckForCatalogUpdates compares the server's
// body with this exact text. Replacing the catalog invalidates every CatalogBundle and
// CatalogAsset pointer taken from the old one, so nothing that waits may keep such a pointer.
void RemoteAssetSystem::UseCatalog(Catalog catalog, const std::string& text) {
    _catalog = std::move(catalog);
    _catalogText = text;
}

AssetHandle<bool> RemoteAssetSystem::InitializeAsync() {
    auto handle = AssetHandle<bool>::Pending();
    const std::filesystem::path kept = _settings.CacheFolder / kCatalogFile;
    // The fallback for a missing server, a failed download and an unreadable catalog. `why` holds
    // that first cause, so the final error names both it and the reason the kept copy failed.
    auto useKept = [this, handle, kept](const std::string& why) mutable {
        try {
            const std::string text = platform::storage::AtomicFile::ReadAll(kept);
            UseCatalog(Catalog::Parse(text, kept.string()), text);
            handle.Succeed(true);
        } catch (const std::exception& error) {
            FailWith(handle, "Initialize",
                     std::make_exception_ptr(NetworkException(why + "; no kept catalog: " + error.what())));
        }
    };
    if (_settings.RemoteLoadPath.empty()) {
        useKept("no content server");
        return handle;
    }
    auto request = platform::net::HttpRequest::Get(_settings.RemoteLoadPath + kCatalogFile);
    request.SetTimeoutSeconds(_settings.CatalogTimeoutSeconds);
    std::weak_ptr<bool> alive = _alive;
    Send(std::move(request), [this, alive, handle, kept, useKept](const platform::net::HttpResponse& response) mutable {
        if (alive.expired()) return;
        if (!response.IsSuccess()) {
            useKept("catalog download failed: " + NetworkFailureText(response));
            return;
        }
        try {
            // Parse runs before UseCatalog is entered, so a bad catalog throws while the one in
            // use is still untouched, and the kept copy is tried instead.
            UseCatalog(Catalog::Parse(response.Body(), _settings.RemoteLoadPath + kCatalogFile), response.Body());
        } catch (const std::exception& error) {
            useKept(error.what());
            return;
        }
        // Copied because the write runs on the worker, after this response may be gone.
        const std::string text = response.Body();
        // The copy is for the next start without a network: losing it loses nothing now.
        _worker->Post([kept, text] { platform::storage::AtomicFile::Write(kept, text); },
                      [](std::exception_ptr) {});
        handle.Succeed(true);
    });
    return handle;
}

AssetHandle<std::vector<ResourceLocation>> RemoteAssetSystem::LoadResourceLocationsAsync(const std::string& key) {
    using Handle = AssetHandle<std::vector<ResourceLocation>>;
    if (!IsPlainKey(key)) {
        Handle handle = Handle::Pending();
        FailWith(handle, "LoadResourceLocations",
                 std::make_exception_ptr(std::invalid_argument("asset key is not a plain address: \"" + key + "\"")));
        return handle;
    }
    std::vector<ResourceLocation> found;
    for (const CatalogAsset* asset : _catalog.FindAssets(key)) {
        // Not null: a catalog in use is either empty or came from Parse, which rejects an asset
        // whose bundle is not listed.
        const CatalogBundle* bundle = _catalog.FindBundle(asset->Bundle);
        // The path is worked out whether or not the bundle is cached, so the file need not exist
        // yet; the load methods fetch the bundle before opening it. The folder depends on the
        // bundle's hash, which ties a location to the catalog it was looked up in.
        found.push_back({key, _cache.VersionFolder(bundle->Name, bundle->Hash) / asset->Path, bundle->Name, asset->Type});
    }
    return Handle::Succeeded(std::move(found));
}

// Returns null only when the bundle is already cached, and `done` has then been called. Otherwise
// it returns the job, new or joined, whose Bytes feed the progress. `done` can run before this
// method returns, so callers must have their state ready beforehand.
std::shared_ptr<RemoteAssetSystem::BundleJob> RemoteAssetSystem::EnsureBundle(const CatalogBundle& bundle, JobDone done) {
    if (_cache.Has(bundle.Name, bundle.Hash)) {
        if (done) done(nullptr);
        return nullptr;
    }
    auto found = _jobs.find(bundle.Name);
    if (found != _jobs.end()) {
        if (done) found->second->Waiting.push_back(std::move(done));
        return found->second;
    }
    auto job = std::make_shared<BundleJob>();
    // A copy, since the catalog may be replaced while the transfer runs.
    job->Bundle = bundle;
    if (done) job->Waiting.push_back(std::move(done));
    // Entered before anything can finish: FinishJob finds the job by name and does nothing for a
    // name that is not there.
    _jobs.emplace(bundle.Name, job);
    if (_settings.RemoteLoadPath.empty()) {
        // Finishes through the normal path, so the failure is reported and `done` is called; the
        // job returned is already done and counts 0 bytes.
        FinishJob(bundle.Name, std::make_exception_ptr(NetworkException("no content server for bundle \"" + bundle.Name + "\"")));
        return job;
    }
    auto request = platform::net::HttpRequest::Get(_settings.RemoteLoadPath + bundle.File);
    request.SetTimeoutSeconds(_settings.BundleTimeoutSeconds);
    request.SetReceivedBytesCounter(job->Received);
    std::weak_ptr<bool> alive = _alive;
    const std::string name = bundle.Name;
    Send(std::move(request), [this, alive, job, name](const platform::net::HttpResponse& response) {
        if (alive.expired()) return;
        if (!response.IsSuccess()) {
            FinishJob(name, std::make_exception_ptr(NetworkException("bundle \"" + name + "\" download failed: " +
                                                                     NetworkFailureText(response))));
            return;
        }
        // Shared so that the worker's task can be copied without copying the whole bundle again.
        auto bytes = std::make_shared<std::string>(response.Body());
        // The task works on its own copies of the cache and the bundle entry and does not reach
        // into this object from the worker thread. An exception from Store arrives in the second
        // callback as `failure`; null means stored.
        const BundleCache cache = _cache;
        const CatalogBundle bundle = job->Bundle;
        _worker->Post([cache, bundle, bytes] { cache.Store(bundle.Name, bundle.Hash, bundle.Size, *bytes); },
                      [this, alive, name](std::exception_ptr failure) {
                          if (alive.expired()) return;
                          FinishJob(name, failure);
                      });
    });
    return job;
}

// The one end of every job. A failure is reported here once, however many requests wait, which is
// why they pass it on with handle.Fail and not FailWith.
void RemoteAssetSystem::FinishJob(const std::string& bundle, std::exception_ptr failure) {
    auto found = _jobs.find(bundle);
    if (found == _jobs.end()) return;
    std::shared_ptr<BundleJob> job = found->second;
    // Removed before the callbacks run, so a callback that asks for the same bundle again finds
    // the cache or starts a new job and does not join a finished one.
    _jobs.erase(found);
    job->Done = true;
    job->Failure = failure;
    if (failure) Report("DownloadBundle", failure);
    auto waiting = std::move(job->Waiting);
    for (auto& done : waiting) done(failure);
}

// Answers at once from the catalog and the cache. A bundle still being transferred counts in full
// until it is stored: with 100 bytes cached and 250 in transfer the answer is 250. Keys that match
// no bundle give 0, whereas DownloadDependenciesAsync fails when none of its keys matches.
AssetHandle<std::int64_t> RemoteAssetSystem::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    std::int64_t bytes = 0;
    for (const CatalogBundle* bundle : _catalog.BundlesFor(keys)) {
        if (!_cache.Has(bundle->Name, bundle->Hash)) bytes += bundle->Size;
    }
    return AssetHandle<std::int64_t>::Succeeded(bytes);
}

AssetHandle<bool> RemoteAssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys) {
    auto handle = AssetHandle<bool>::Pending();
    const std::vector<const CatalogBundle*> bundles = _catalog.BundlesFor(keys);
    if (bundles.empty()) {
        std::string names;
        for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
        FailWith(handle, "DownloadDependencies",
                 std::make_exception_ptr(AssetException("no bundle of the catalog carries " + names)));
        return handle;
    }
    // Shared by the status source and the callbacks, which go on after this method has returned.
    // Only the first failure is kept.
    struct Progress {
        std::vector<std::shared_ptr<BundleJob>> Jobs;
        std::int64_t CachedBytes = 0;
        std::int64_t TotalBytes = 0;
        int Left = 0;
        std::exception_ptr Failure;
    };
    auto progress = std::make_shared<Progress>();
    for (const CatalogBundle* bundle : bundles) progress->TotalBytes += bundle->Size;
    handle.SetDownloadStatusSource([progress] {
        DownloadStatus status;
        status.TotalBytes = progress->TotalBytes;
        status.DownloadedBytes = progress->CachedBytes;
        for (const auto& job : progress->Jobs) status.DownloadedBytes += job->Bytes();
        return status;
    });
    // One more than the bundles, held by the loop itself. EnsureBundle may call back at once, and
    // without the extra count the handle could settle before every bundle was requested. With 3
    // bundles, 2 of them cached, Left goes from 4 to 2 in the loop and to 1 after it; the last
    // download brings it to 0.
    progress->Left = static_cast<int>(bundles.size()) + 1;
    auto oneDone = [progress, handle](std::exception_ptr failure) mutable {
        if (failure && !progress->Failure) progress->Failure = failure;
        // A failure does not end the wait: the handle settles only when every bundle has finished,
        // one way or the other.
        if (--progress->Left > 0) return;
        if (progress->Failure) {
            handle.Fail(progress->Failure);
        } else {
            handle.Succeed(true);
        }
    };
    for (const CatalogBundle* bundle : bundles) {
        const std::int64_t size = bundle->Size;
        std::shared_ptr<BundleJob> job = EnsureBundle(*bundle, [progress, oneDone](std::exception_ptr failure) mutable {
            oneDone(failure);
        });
        // A bundle counts either through its job or through CachedBytes, never both.
        if (job != nullptr) {
            progress->Jobs.push_back(job);
        } else {
            progress->CachedBytes += size;
        }
    }
    // Gives back the loop's own count; when everything was cached, this call settles the handle.
    oneDone(nullptr);
    return handle;
}

AssetHandle<SceneInstance> RemoteAssetSystem::LoadSceneAsync(const ResourceLocation& location,
                                                             platform::engine::LoadSceneMode mode, bool activateOnLoad,
                                                             int /*priority*/) {
    auto handle = AssetHandle<SceneInstance>::Pending();
    const CatalogBundle* bundle = _catalog.FindBundle(location.Bundle);
    if (bundle == nullptr) {
        FailWith(handle, "LoadScene",
                 std::make_exception_ptr(AssetException("no bundle \"" + location.Bundle + "\" in the catalog")));
        return handle;
    }
    // Filled in later, because the scene operation does not exist until the bundle is cached;
    // progress reads 0 until then. The pointer inside is weak since the operation's completion
    // callback holds the handle, and a strong one would close a cycle.
    auto operation = std::make_shared<std::weak_ptr<platform::engine::AsyncOperation>>();
    handle = AssetHandle<SceneInstance>::Pending([operation] {
        auto op = operation->lock();
        return op != nullptr ? op->progress() : 0.0f;
    });
    std::weak_ptr<bool> alive = _alive;
    // Copied because the callback may run after the caller's location is gone.
    const std::filesystem::path file = location.InternalId;
    EnsureBundle(*bundle, [this, alive, handle, operation, file, mode, activateOnLoad](std::exception_ptr failure) mutable {
        if (alive.expired()) return;
        if (failure) {
            handle.Fail(failure);
            return;
        }
        std::shared_ptr<platform::engine::AsyncOperation> op;
        try {
            op = platform::engine::Scenes::LoadSceneFromFileAsync(file, mode);
        } catch (...) {
            FailWith(handle, "LoadScene", std::current_exception());
            return;
        }
        op->SetAllowSceneActivation(activateOnLoad);
        *operation = op;
        op->OnCompleted([this, alive, handle](platform::engine::AsyncOperation& done) mutable {
            if (done.failed()) {
                auto error = std::make_exception_ptr(AssetException(done.error()));
                // A scene load can end after the system is gone. The handle still settles then,
                // but the handlers, which belong to the system, are not told.
                if (alive.expired()) {
                    handle.Fail(error);
                } else {
                    FailWith(handle, "LoadScene", error);
                }
            } else {
                handle.Succeed(SceneInstance{done.scene()});
            }
        });
    });
    return handle;
}

// Makes sure of the bundle, then reads the unpacked file. For a cached bundle all of this happens
// before the method returns, so the handle comes back settled.
AssetHandle<std::string> RemoteAssetSystem::LoadAssetTextAsync(const ResourceLocation& location) {
    auto handle = AssetHandle<std::string>::Pending();
    const CatalogBundle* bundle = _catalog.FindBundle(location.Bundle);
    if (bundle == nullptr) {
        FailWith(handle, "LoadAsset",
                 std::make_exception_ptr(AssetException("no bundle \"" + location.Bundle + "\" in the catalog")));
        return handle;
    }
    std::weak_ptr<bool> alive = _alive;
    const std::filesystem::path file = location.InternalId;
    EnsureBundle(*bundle, [this, alive, handle, file](std::exception_ptr failure) mutable {
        if (alive.expired()) return;
        if (failure) {
            handle.Fail(failure);
            return;
        }
        try {
            handle.Succeed(ReadFileText(file));
        } catch (...) {
            FailWith(handle, "LoadAsset", std::current_exception());
        }
    });
    return handle;
}

AssetHandle<std::shared_ptr<const platform::engine::SpriteAtlas>> RemoteAssetSystem::LoadSpriteAtlasAsync(
    const ResourceLocation& location) {
    using Handle = AssetHandle<std::shared_ptr<const platform::engine::SpriteAtlas>>;
    auto handle = Handle::Pending();
    auto text = LoadAssetTextAsync(location);
    std::weak_ptr<bool> alive = _alive;
    const ResourceLocation where = location;
    // A failure of the text load has already been reported there, so it is only passed on; a parse
    // failure is new and is reported here.
    text.OnCompleted([this, alive, handle, where](const AssetHandle<std::string>& loaded) mutable {
        if (loaded.Status() != AsyncOperationStatus::Succeeded) {
            handle.Fail(loaded.OperationException());
            return;
        }
        try {
            // The atlas is named after the key the location was looked up with, while error
            // messages name the file.
            handle.Succeed(ParseAtlas(where.PrimaryKey, loaded.Result(), where.InternalId.filename().string()));
        } catch (...) {
            if (alive.expired()) {
                handle.Fail(std::current_exception());
            } else {
                FailWith(handle, "LoadSpriteAtlas", std::current_exception());
            }
        }
    });
    return handle;
}

AssetHandle<bool> RemoteAssetSystem::LoadContentCatalogAsync(const std::string& pathOrUrl) {
    auto handle = AssetHandle<bool>::Pending();
    // A path on the device is read at once, so the handle is settled on return; only an address
    // goes through the HTTP client. Either way the old catalog stays in use until the new one has
    // been parsed.
    if (!IsAddress(pathOrUrl)) {
        try {
            const std::string text = ReadFileText(pathOrUrl);
            UseCatalog(Catalog::Parse(text, pathOrUrl), text);
            handle.Succeed(true);
        } catch (...) {
            FailWith(handle, "LoadContentCatalog", std::current_exception());
        }
        return handle;
    }
    auto request = platform::net::HttpRequest::Get(pathOrUrl);
    request.SetTimeoutSeconds(_settings.CatalogTimeoutSeconds);
    std::weak_ptr<bool> alive = _alive;
    Send(std::move(request), [this, alive, handle, pathOrUrl](const platform::net::HttpResponse& response) mutable {
        if (alive.expired()) return;
        try {
            if (!response.IsSuccess()) throw NetworkException("catalog download failed: " + NetworkFailureText(response));
            UseCatalog(Catalog::Parse(response.Body(), pathOrUrl), response.Body());
            handle.Succeed(true);
        } catch (...) {
            FailWith(handle, "LoadContentCatalog", std::current_exception());
        }
    });
    return handle;
}

AssetHandle<std::vector<std::string>> RemoteAssetSystem::CheckForCatalogUpdates() {
    using Handle = AssetHandle<std::vector<std::string>>;
    if (_settings.RemoteLoadPath.empty()) return Handle::Succeeded({});
    auto handle = Handle::Pending();
    auto request = platform::net::HttpRequest::Get(_settings.RemoteLoadPath + kCatalogFile);
    request.SetTimeoutSeconds(_settings.CatalogTimeoutSeconds);
    std::weak_ptr<bool> alive = _alive;
    Send(std::move(request), [this, alive, handle](const platform::net::HttpResponse& response) mutable {
        if (alive.expired()) return;
        if (!response.IsSuccess()) {
            FailWith(handle, "CheckForCatalogUpdates",
                     std::make_exception_ptr(NetworkException("catalog check failed: " + NetworkFailureText(response))));
            return;
        }
        std::vector<std::string> changed;
        // Compares the raw text, so a change of spacing alone counts as an update. The body is not
        // taken over; UpdateCatalogs downloads it again.
        if (response.Body() != _catalogText) changed.push_back(kCatalogFile);
        handle.Succeed(std::move(changed));
    });
    return handle;
}

AssetHandle<bool> RemoteAssetSystem::UpdateCatalogs(const std::vector<std::string>& catalogs) {
    // Only whether the list is empty matters, as there is just one catalog to fetch. Without a
    // server the call succeeds and changes nothing.
    if (catalogs.empty() || _settings.RemoteLoadPath.empty()) return AssetHandle<bool>::Succeeded(true);
    return LoadContentCatalogAsync(_settings.RemoteLoadPath + kCatalogFile);
}

// The text is emptied too, so the next check reports any catalog with content as changed. Cached
// bundles and running jobs stay.
void RemoteAssetSystem::ClearResourceLocators() { UseCatalog(Catalog(), {}); }

std::vector<std::filesystem::path> RemoteAssetSystem::GetCachePaths() const {
    std::error_code error;
    // The error_code form does not throw; a folder that does not exist gives an empty list.
    if (!std::filesystem::is_directory(_cache.Root(), error)) return {};
    return {_cache.Root()};
}

std::vector<std::string> RemoteAssetSystem::GetCachedVersions(const std::string& bundleName) const {
    return _cache.CachedVersions(bundleName);
}

bool RemoteAssetSystem::ClearCachedVersion(const std::string& bundleName, const std::string& hash) {
    // A version being stored right now is not the one to remove.
    if (_jobs.contains(bundleName)) return false;
    return _cache.Remove(bundleName, hash);
}

int RemoteAssetSystem::AddExceptionHandler(ExceptionHandler handler) {
    // Ids start at 1 and rise without reuse after a removal. The map is ordered by id, so Report
    // calls handlers in the order they were added.
    const int id = _nextHandler++;
    _handlers.emplace(id, std::move(handler));
    return id;
}

// An unknown id is ignored.
void RemoteAssetSystem::RemoveExceptionHandler(int id) { _handlers.erase(id); }

}  // namespace platform::assets
