/*
 * Writes one escaped line to stderr per call, under a mutex so that threads do not mix their
 * lines, unless the quiet flag is set.
 */
#include "server/util/ServerLog.h"

#include "server/util/Utf8.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace server {

namespace {
std::atomic<bool> g_quiet{false};
std::mutex g_mutex;
}  // namespace

void LogLine(std::string_view line) {
    if (g_quiet.load()) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    std::cerr << "[backend] " << LogSafe(line) << '\n';
}

void SetLogQuiet(bool quiet) { g_quiet.store(quiet); }

}  // namespace server
