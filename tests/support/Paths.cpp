/*
 * Builds content and fixture paths from the compile-time GAME_SOURCE_DIR, and ties a temporary
 * folder to an object's lifetime.
 */
#include "tests/support/Paths.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace test_support {

std::filesystem::path ContentDir() { return std::filesystem::path(GAME_SOURCE_DIR) / "content"; }

std::filesystem::path FixtureDir(const std::filesystem::path& name) {
    return std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "fixtures" / name;
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    // The second TempDir in process 41 gets "game-test-41-1-<random>".
    auto name = "game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(device());
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace test_support
