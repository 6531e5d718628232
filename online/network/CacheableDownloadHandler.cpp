/*
 * Downloads text by URL and keeps a copy on disk that is reused while the server confirms its
 * entity tag. GetData looks the URL up in the profile's tag list: a listed one goes through a
 * conditional HEAD request and then ReadCopy or FullLoad, an unlisted one straight to FullLoad,
 * which stores its result through SetData. The list and the folder must agree, so a failed read or
 * write clears both through ClearCache. File work runs on a background worker, and callbacks that
 * may outlast the handler test a weak reference to _alive before they touch it.
 */
#include "online/network/CacheableDownloadHandler.h"

#include "app/version/UpdateManager.h"
#include "core/logging/ELogType.h"
#include "core/logging/LogSystem.h"
#include "core/web/AsyncWebRequest.h"
#include "core/web/HttpSend.h"
#include "online/network/CacheJson.h"
#include "online/network/DownloadFailedException.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Md5.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BackgroundWorker.h"
#include "save/ISaveStorage.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace online {
namespace {

using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::promise::Promise;

using platform::promise::ErrorText;

// The status of an answer that came, 0 for none.
long AnsweredStatus(const HttpResponse& response) {
    return response.Outcome() == HttpOutcome::HttpError ? response.StatusCode() : 0;
}

// The full download: a GET with a time-out, sent again after a connection
// failure a bounded number of times. Resolves with (body, tag).
platform::routines::Routine FullDownload(platform::dispatch::MainThreadDispatcher& dispatcher, std::string url,
                                         Promise<std::pair<std::string, std::string>> promise) {
    // The url and the promise are taken by value because the routine outlives the call that
    // started it; the dispatcher is a reference and must stay alive until the routine ends.
    try {
        platform::net::HttpClient client(dispatcher);
        for (int attempt = 0;; ++attempt) {
            // Built anew for each attempt, since sending moves the request away.
            HttpRequest request = HttpRequest::Get(url);
            request.SetTimeoutSeconds(CacheableDownloadHandler::kTimeoutSeconds);
            request.SetMaxBodyBytes(CacheableDownloadHandler::kMaxFileBytes);
            const HttpResponse response = co_await core::SendRequest(client, std::move(request));
            if (response.Outcome() == HttpOutcome::Success) {
                // A missing tag becomes an empty string, which FullLoad takes as the sign not to
                // keep a copy.
                promise.Resolve({response.Body(), response.Headers().Get("etag").value_or("")});
                co_return;
            }
            // Only a connection failure is tried again. An answer such as 404 rejects at once with
            // its status.
            if (response.Outcome() != HttpOutcome::ConnectionFailure) {
                promise.Reject(DownloadFailedException(AnsweredStatus(response), url + ": " + response.Error()));
                co_return;
            }
            // The limit counts retries, not tries: with a limit of 2, attempts 0, 1 and 2 are sent
            // and the message reports 3 tries.
            if (attempt >= CacheableDownloadHandler::kMaxDownloadRetries) {
                promise.Reject(DownloadFailedException(0, url + ": no answer after " + std::to_string(attempt + 1) +
                                                              " tries: " + response.Error()));
                co_return;
            }
            co_await platform::routines::WaitForSecondsRealtime(CacheableDownloadHandler::kRetrySeconds);
        }
    } catch (...) {
        // Turns anything thrown on the way into a rejection, so the caller's promise does not stay
        // pending. The check avoids settling a promise twice when the exception comes after
        // Resolve or Reject.
        if (promise.IsPending()) promise.Reject(std::current_exception());
    }
}

// The conditional request: true when the copy named by the tag is current
// (304), false when the file changed (200); any other answer rejects with
// its status, no answer with 0.
platform::routines::Routine ETagCheck(platform::dispatch::MainThreadDispatcher& dispatcher, HttpRequest request,
                                      Promise<bool> promise) {
    try {
        platform::net::HttpClient client(dispatcher);
        // Copied before the request is moved into the send, because the failure text below still
        // needs it.
        const std::string url = request.Url();
        const HttpResponse response = co_await core::SendRequest(client, std::move(request));
        // The status alone decides here, whatever outcome the client reports for a 304; a 200 must
        // also have the outcome Success.
        if (response.StatusCode() == 304) {
            promise.Resolve(true);
        } else if (response.StatusCode() == 200 && response.Outcome() == HttpOutcome::Success) {
            promise.Resolve(false);
        } else {
            promise.Reject(DownloadFailedException(AnsweredStatus(response), url + ": " + response.Error()));
        }
    } catch (...) {
        if (promise.IsPending()) promise.Reject(std::current_exception());
    }
}

// Strips every quote at both ends, not just one pair: "abc" in quotes has begin 1 and end 4 and
// gives abc. A text of quotes alone gives an empty string, as end stops at begin.
std::string Unquoted(std::string etag) {
    std::size_t begin = 0;
    while (begin < etag.size() && etag[begin] == '"') ++begin;
    std::size_t end = etag.size();
    while (end > begin && etag[end - 1] == '"') --end;
    return etag.substr(begin, end - begin);
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    // An error of this call is not looked at; the size query below reuses the variable and reports
    // a missing or unreadable file.
    if (std::filesystem::is_symlink(path, error)) throw std::runtime_error("Cache copy is a link: " + path.string());
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("Cannot open " + path.string() + ": " + error.message());
    // The size is checked before the content is loaded, so an oversized file never reaches memory.
    // The limit is the one set on downloads.
    if (size > CacheableDownloadHandler::kMaxFileBytes) throw std::runtime_error("Cache copy too large: " + path.string());
    return platform::storage::AtomicFile::ReadAll(path);
}

// Everything inside the folder goes; links are removed, never followed.
void EmptyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Looks at the entry itself and not at a link's target, so a link to a directory does not
    // count as a directory below. A folder that does not exist yet is simply nothing to do.
    const auto status = std::filesystem::symlink_status(folder, error);
    if (error || !std::filesystem::exists(status)) return;
    if (!std::filesystem::is_directory(status)) {
        // A link or a file in the folder's place is not ours to look into.
        std::filesystem::remove(folder);
        return;
    }
    // These calls throw on failure, which ends the loop with the remaining entries still in place;
    // ClearCache gets the exception in its completion and logs it.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // remove_all removes links themselves and does not descend through them.
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace

std::string Cache::GetIOETag(const std::string& etag) {
    // Only a tag that starts with the weak mark is changed, but then each "W/" in it is: W/12
    // becomes W+12, while 12W/ stays as it is. One character replaces another, so the search
    // positions stay valid.
    if (!etag.starts_with("W/")) return etag;
    std::string out = etag;
    for (std::size_t at = out.find("W/"); at != std::string::npos; at = out.find("W/", at + 2)) out[at + 1] = '+';
    return out;
}

CacheableDownloadHandler::CacheableDownloadHandler(save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                                                   core::LogSystem* logSystem,
                                                   platform::signals::SignalBus& signalBus)
    : _saveManager(saveManager), _asyncManager(asyncManager), _logSystem(logSystem), _signalBus(signalBus) {
    auto& host = _asyncManager.gameObject().host();
    _folder = host.Application().persistentDataPath / _configsStorageDir;
    // The worker needs the host's dispatcher, so the async manager must already sit on a scene
    // object with a host when the handler is built.
    _worker = std::make_unique<platform::storage::BackgroundWorker>(host.Dispatcher());
    _signalBus.Subscribe<app::GameVersionChangedSignal>(this, &CacheableDownloadHandler::OnGameVersionChanged);
    _subscribed = true;
}

CacheableDownloadHandler::~CacheableDownloadHandler() { Dispose(); }

// May be called more than once, as the destructor calls it again; the flag makes later calls do
// nothing. It ends only the signal subscription, and running requests and file jobs go on.
void CacheableDownloadHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::GameVersionChangedSignal>(this, &CacheableDownloadHandler::OnGameVersionChanged);
}

std::size_t CacheableDownloadHandler::PendingFileWork() const { return _worker->Pending(); }

void CacheableDownloadHandler::Log(const std::string& line) const {
    if (_logSystem != nullptr) _logSystem->Log(core::ELogType::Trace, line);
    else core::LogSystem::Trace(line);
}

// A new game version makes all kept copies void, so the next request for each URL downloads it in
// full.
void CacheableDownloadHandler::OnGameVersionChanged(const app::GameVersionChangedSignal&) { ClearCache(); }

std::filesystem::path CacheableDownloadHandler::CopyPath(const std::string& url, const std::string& etag) const {
    // The tag is the server's text: only a digest of it may name a file.
    std::string key = url;
    // The zero byte separates the address from the tag; without it, "ab" with "c" and "a" with
    // "bc" would share one file name.
    key.push_back('\0');
    key += Cache::GetIOETag(etag);
    return _folder / (platform::net::Md5::HexDigest(key) + std::string(_configsExtension));
}

// With no active storage no entry is found and the file is downloaded in full. A listed URL costs
// a HEAD request first, and if that check fails the whole call rejects, with no fall back to the
// stored copy.
Promise<std::string> CacheableDownloadHandler::GetData(const std::string& url) {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    std::optional<Cache> entry;
    if (storage != nullptr) {
        for (const Cache& cache : storage->GetETags<Cache>()) {
            if (cache.Url == url) {
                entry = cache;
                break;
            }
        }
    }
    Log("[CacheableDownloadHandler] Try load URL " + url);
    if (!entry) {
        Log("[CacheableDownloadHandler] Full load from URL " + url);
        return FullLoad(url);
    }
    Log("[CacheableDownloadHandler] Try isEtagMatch URL " + url);
    const std::string etag = entry->ETag;
    std::weak_ptr<bool> alive = _alive;
    HttpRequest head = HttpRequest::Head(url);
    head.SetTimeoutSeconds(kTimeoutSeconds);
    try {
        head.SetHeader("If-None-Match", etag);
    } catch (const platform::net::HttpRequestError&) {
        // A tag no request can carry names no copy worth asking about.
        return FullLoad(url);
    }
    auto check = Promise<bool>::Create();
    platform::routines::StartRoutine(_asyncManager,
                                     ETagCheck(_asyncManager.gameObject().host().Dispatcher(), std::move(head), check));
    // This Catch stands before the Then so that it logs failures of the check only; those of
    // FullLoad and ReadCopy are logged where they arise. It passes the failure on, which skips the
    // Then.
    return check
        .Catch([this, alive, url](std::exception_ptr failure) -> Promise<bool> {
            if (!alive.expired()) Log("[CacheableDownloadHandler] ETag If-None-Match request failed, URL: " + url + ", Exception:\n" +
                ErrorText(failure, "unknown failure"));
            return Promise<bool>::Rejected(failure);
        })
        .Then([this, alive, url, etag](bool unchanged) -> Promise<std::string> {
            // The handler may be destroyed while the request is under way, and both branches below
            // use it.
            if (alive.expired()) return Promise<std::string>::Rejected(std::runtime_error("Download handler gone"));
            if (unchanged) {
                Log("[CacheableDownloadHandler] EtagMatch URL " + url + " load from device");
                return ReadCopy(url, etag);
            }
            Log("[CacheableDownloadHandler] EtagMatch URL " + url + " DownloadWithFullResponse");
            return FullLoad(url);
        });
}

Promise<std::string> CacheableDownloadHandler::FullLoad(const std::string& url) {
    auto download = Promise<std::pair<std::string, std::string>>::Create();
    platform::routines::StartRoutine(_asyncManager,
                                     FullDownload(_asyncManager.gameObject().host().Dispatcher(), url, download));
    std::weak_ptr<bool> alive = _alive;
    // Storing comes first but is not waited for: the caller gets the text even if writing the copy
    // fails later.
    return download
        .Then([this, alive, url](const std::pair<std::string, std::string>& reply) {
            // A reply without a tag is delivered but not kept: nothing could
            // ask the server about it later.
            if (!alive.expired() && !reply.second.empty()) SetData(url, reply.second, reply.first);
            return reply.first;
        })
        .Catch([this, alive, url](std::exception_ptr failure) -> Promise<std::string> {
            if (!alive.expired()) {
                Log("[CacheableDownloadHandler] URL " + url + " caching aborted, exception:\n" + ErrorText(failure, "unknown failure"));
            }
            return Promise<std::string>::Rejected(failure);
        });
}

// The tag must be the one from the list, since it is part of the file's name. The worker fills the
// shared string and the completion moves it into the promise; success needs nothing of the
// handler, so it resolves even after the handler is gone.
Promise<std::string> CacheableDownloadHandler::ReadCopy(const std::string& url, const std::string& etag) {
    auto promise = Promise<std::string>::Create();
    auto text = std::make_shared<std::string>();
    const std::filesystem::path path = CopyPath(url, etag);
    std::weak_ptr<bool> alive = _alive;
    _worker->Post([path, text] { *text = ReadWhole(path); },
                  [this, alive, url, text, promise](std::exception_ptr failure) {
                      if (!failure) {
                          promise.Resolve(std::move(*text));
                          return;
                      }
                      if (!alive.expired()) {
                          Log("Failed read cache data for URL: " + url + "\nException: " + ErrorText(failure, "unknown failure"));
                          // Clearing comes before the rejection, so a caller that asks again at
                          // once no longer finds the entry and gets a full download. One
                          // unreadable copy drops the whole cache.
                          ClearCache();
                      }
                      promise.Reject(failure);
                  });
    return promise;
}

void CacheableDownloadHandler::SetData(const std::string& url, std::string etag, const std::string& text) {
    // Done before both the list entry and the path are made: GetData later takes the tag from the
    // list, and ReadCopy must arrive at the same file name.
    etag = Unquoted(std::move(etag));
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage != nullptr) {
        save::List<Cache> list = storage->GetETags<Cache>();
        // Keeps one entry per URL. GetData stops at the first match, so an older entry left in
        // front would hide the new tag.
        std::erase_if(list, [&](const Cache& cache) { return cache.Url == url; });
        list.push_back(Cache(url, etag));
        storage->SetETags(list);
    }
    // The list already names the copy while the file is still to be written; a failed write
    // therefore clears the cache, so that no entry is left pointing at a missing file.
    const std::filesystem::path path = CopyPath(url, etag);
    std::weak_ptr<bool> alive = _alive;
    _worker->Post(
        [path, text] {
            if (!path.has_parent_path()) throw std::runtime_error("Path broken: " + path.string());
            platform::storage::AtomicFile::Write(path, text);
        },
        [this, alive, url](std::exception_ptr failure) {
            if (!failure || alive.expired()) return;
            Log("[CacheableDownloadHandler] URL " + url + " copy not written: " + ErrorText(failure, "unknown failure"));
            ClearCache();
        });
}

// The list is emptied at once and the folder later on the worker, so new requests stop relying on
// the copies before the files go. With no active storage only the folder is emptied. A failure
// here is only logged.
void CacheableDownloadHandler::ClearCache() {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage != nullptr) storage->SetETags(save::List<Cache>{});
    // A copy for the job, which must not reach into a handler that may be gone when it runs.
    const std::filesystem::path folder = _folder;
    std::weak_ptr<bool> alive = _alive;
    _worker->Post([folder] { EmptyFolder(folder); },
                  [this, alive](std::exception_ptr failure) {
                      if (failure && !alive.expired()) {
                          Log("[CacheableDownloadHandler] Cache folder not emptied: " + ErrorText(failure, "unknown failure"));
                      }
                  });
}

}  // namespace online
