/*
 * Records the paths of files passed to fsync while a SyncRecorder lives, by defining fsync in the
 * test program itself. The list and the flag are global and guarded by one mutex, and a new
 * recorder clears the list.
 */
#include "SyncRecorder.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <string>

namespace {

std::mutex g_mutex;
bool g_recording = false;
std::vector<std::filesystem::path> g_flushed;

}  // namespace

extern "C" int fsync(int fd) {
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        if (g_recording) {
            std::error_code error;
            auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
            if (!error) g_flushed.push_back(path);
        }
    }
    // The raw system call does the real flush; calling fsync here would recurse.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace storage_test {

SyncRecorder::SyncRecorder() {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_flushed.clear();
    g_recording = true;
}

SyncRecorder::~SyncRecorder() {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_recording = false;
}

std::vector<std::filesystem::path> SyncRecorder::Flushed() const {
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_flushed;
}

}  // namespace storage_test
