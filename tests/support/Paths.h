#pragma once
// Where tests find the repository's content and their own fixtures.

#include <filesystem>

namespace test_support {

// The repository's read-only content folder (content/).
std::filesystem::path ContentDir();
// tests/fixtures/<name>, files that only tests read.
std::filesystem::path FixtureDir(const std::filesystem::path& name = {});
// A fresh, empty folder under the system's temporary folder, removed when
// the returned object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace test_support
