#pragma once
// A disk that fills up on demand, for SQLite: while installed, the default
// SQLite file system passes every call on to the real one, except writes,
// which fail as on a full disk (SQLITE_FULL) once Fill() was called.
// Install it while no database is open; it is removed the same way.

#include <atomic>

namespace game_test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Safe from any thread, also from a log handler.
    void Fill() { full.store(true); }

    static inline std::atomic<bool> full{false};
};

}  // namespace game_test
