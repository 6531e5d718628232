#pragma once
// Shared parts of the container tests: a host with a writable content
// folder, a log recorder and a journal that test classes write into.

#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace di_test {

using Journal = std::vector<std::string>;

using test_support::LogEntry;
using test_support::LogRecorder;

// The journal the test classes write to; set by the fixture.
inline Journal*& CurrentJournal() {
    static Journal* journal = nullptr;
    return journal;
}
inline void Note(const std::string& line) {
    if (CurrentJournal() != nullptr) CurrentJournal()->push_back(line);
}

// Outlives the host, so hooks run by the host's teardown can still write.
struct DiTestState {
    DiTestState() : logRecorder(std::make_shared<LogRecorder>()), scopedLog(logRecorder) { CurrentJournal() = &journal; }
    ~DiTestState() { CurrentJournal() = nullptr; }
    Journal journal;
    std::shared_ptr<LogRecorder> logRecorder;
    platform::log::ScopedLogHandler scopedLog;
};

class DiTest : protected DiTestState, public test_support::HostFixture {
protected:
    DiTest() {
        host().Application().streamingAssetsPath = contentDir();
        for (const char* folder : {"scenes", "prefabs", "settings"}) std::filesystem::create_directories(contentDir() / folder);
    }
    std::filesystem::path contentDir() const { return dataPath() / "content"; }
    void WriteContent(const std::string& relative, const std::string& text) {
        std::ofstream(contentDir() / relative) << text;
    }
    const std::vector<LogEntry>& logs() const { return logRecorder->entries; }
};

}  // namespace di_test

#include "platform/di/InstallerComponent.h"

#include <functional>

namespace di_test {

// An installer component whose bindings are a test's lambda.
class FunctionInstaller final : public platform::di::InstallerComponent {
public:
    FunctionInstaller() = default;
    explicit FunctionInstaller(std::function<void(platform::di::DiContainer&)> install) : install(std::move(install)) {}
    void InstallBindings() override {
        if (install) install(Container());
    }
    std::function<void(platform::di::DiContainer&)> install;
};

// A plain installer whose bindings are a test's lambda.
class LambdaInstaller final : public platform::di::Installer {
public:
    explicit LambdaInstaller(std::function<void(platform::di::DiContainer&)> install) : install(std::move(install)) {}
    void InstallBindings() override { install(Container()); }
    std::function<void(platform::di::DiContainer&)> install;
};

}  // namespace di_test
