/*
 * Fills one process-wide map from text downloads and answers lookups by id from it. Downloads
 * finish over later frames, so a caller waits for the promise of PreFetch before reading an id.
 */
#include "core/web/FilePrefetcher.h"

#include <map>
#include <stdexcept>

#include "core/web/AsyncWebRequest.h"
#include "platform/promise/PromiseAll.h"

namespace core {
namespace {

std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}

}  // namespace

platform::promise::Promise<void> FilePrefetcher::PreFetch(platform::engine::Behaviour& host,
                                                          const std::vector<Request>& urls) {
    std::vector<platform::promise::Promise<void>> chains;
    chains.reserve(urls.size());
    for (const auto& [url, id] : urls) {
        // The callback copies the id because it may run after `urls` is gone. Catch comes last, so
        // it absorbs a failed download and a throwing Store alike, and one bad file can't reject
        // the combined promise.
        chains.push_back(AsyncWebRequest::DownloadUsingComponent(host, url)
                             .Then([id = id](const std::string& text) { Store(id, text); })
                             .Catch([](std::exception_ptr) {}));
    }
    return platform::promise::All(chains);
}

bool FilePrefetcher::IsPreFetched(std::string_view id) { return Table().find(id) != Table().end(); }

// The reference survives later Store calls, since map nodes don't move, but not Reset.
const std::string& FilePrefetcher::GetPreFetched(std::string_view id) {
    auto found = Table().find(id);
    if (found == Table().end()) throw std::out_of_range("No prefetched file under the id '" + std::string(id) + "'");
    return found->second;
}

void FilePrefetcher::Store(std::string id, std::string text) { Table().emplace(std::move(id), std::move(text)); }

void FilePrefetcher::Reset() { Table().clear(); }

}  // namespace core
