#pragma once
// Downloads small text files before the DI container exists and keeps them
// for components made later (the boot prefetches "ab.json").
//
// Protocol: PreFetch starts one DownloadUsingComponent per (url, id) pair on
// `host`, in order, and returns a promise that resolves when all of them have
// ended; it never rejects. A successful download is stored under its id
// unless the id is stored already (the first text stays); failures are
// dropped silently, leaving the id absent. The table lives for the process.
// Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/promise/Promise.h"

namespace platform::engine {
class Behaviour;
}

namespace core {

class FilePrefetcher {
public:
    // first: the address, second: the id the text is kept under.
    using Request = std::pair<std::string, std::string>;

    static platform::promise::Promise<void> PreFetch(platform::engine::Behaviour& host,
                                                     const std::vector<Request>& urls);
    static bool IsPreFetched(std::string_view id);
    // The stored text; std::out_of_range for an id that is not stored.
    static const std::string& GetPreFetched(std::string_view id);

    // Keeps `text` under `id` as a download would (the first text stays).
    static void Store(std::string id, std::string text);
    // Forgets every entry (tests).
    static void Reset();
};

}  // namespace core
