#pragma once
// Records the paths that fsync flushes while a recorder lives: the test
// binary defines fsync itself (passing each call on to the kernel), so
// flushes of folders, which leave no other trace, can be checked.

#include <filesystem>
#include <vector>

namespace storage_test {

class SyncRecorder {
public:
    SyncRecorder();
    ~SyncRecorder();
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    std::vector<std::filesystem::path> Flushed() const;
};

}  // namespace storage_test
