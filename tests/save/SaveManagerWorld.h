#pragma once
// A save manager over a real preference store in the test's data folder, on
// a fresh host: seed the store, make the manager, read back what it wrote.

#include "LogRecorder.h"

#include "core/runtime/GameVersion.h"
#include "online/backend/ISaveBackend.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ICredentialStorage.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace save_test {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(test_support::FixtureDir("save") / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stored text of a container holding these key texts (keys in order).
inline std::string StoredText(std::vector<std::pair<std::string, std::string>> members) {
    save::TextKeyValueStorage storage(save::NumberCulture::Invariant());
    for (auto& [key, value] : members) storage.SetText(key, value);
    return storage.GetJSON();
}

class SaveManagerWorld : public test_support::HostFixture {
protected:
    SaveManagerWorld() : _folders(dataPath(), _appData.path()) {
        bus.DeclareSignal<save::SaveSignal>();
        bus.DeclareSignal<save::PostSaveSignal>();
        bus.DeclareSignal<save::ResetProgressSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
    }
    ~SaveManagerWorld() override {
        _manager.reset();
        _prefs.reset();
    }

    std::filesystem::path PrefsFile() const { return dataPath() / "prefs.sqlite"; }
    const std::filesystem::path& AppDataPath() const { return _appData.path(); }

    // Writes entries to the store on disk, as an earlier run left them.
    void Seed(std::vector<std::pair<std::string, std::string>> entries) {
        platform::storage::PreferenceStore store(PrefsFile());
        for (const auto& [key, value] : entries) store.SetString(key, value);
        store.Save();
    }

    platform::storage::PreferenceStore& Prefs() {
        if (!_prefs) _prefs = std::make_unique<platform::storage::PreferenceStore>(PrefsFile());
        return *_prefs;
    }

    // The store as a new run would find it on disk.
    std::string OnDisk(std::string_view key) {
        platform::storage::PreferenceStore store(PrefsFile());
        return store.Has(key) ? store.GetString(key) : std::string("<absent>");
    }

    save::PrefsSaveManager& MakeManager(bool useProjectConfig = false) {
        _manager.reset();
        _manager = std::make_unique<save::PrefsSaveManager>(bus, version, useProjectConfig, Prefs(), _folders, vault,
                                                            &backend);
        return *_manager;
    }
    // A restart: the manager goes (saving nothing more) and a new one loads.
    save::PrefsSaveManager& Restart() {
        _manager.reset();
        _prefs.reset();
        return MakeManager();
    }
    save::PrefsSaveManager& Manager() { return *_manager; }

    bool Logged(std::string_view text, platform::log::LogType type) const {
        for (const auto& line : logs.Lines()) {
            if (line.Type == type && line.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool Logged(std::string_view text) const {
        for (const auto& line : logs.Lines()) {
            if (line.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Position of the first line holding `text`, or -1.
    int LineOf(std::string_view text) const {
        const auto& lines = logs.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].Message.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    std::size_t ErrorCount() const {
        std::size_t count = 0;
        for (const auto& line : logs.Lines()) count += line.Type == platform::log::LogType::Error ? 1 : 0;
        return count;
    }

    LogRecorder logs;
    platform::signals::SignalBus bus;
    core::GameVersion version{"1.2.3.4", core::GameVersionType::QA};
    save::MemoryCredentialStorage vault;
    // The backend as the save manager reads it: the device's stored profile id.
    struct StoredIdBackend final : online::ISaveBackend {
        platform::promise::Promise<void> PushSaveData(save::ISaveStorage&) override {
            return platform::promise::Promise<void>::Rejected(std::runtime_error("no pushes here"));
        }
        platform::promise::Promise<std::vector<online::SaveDataDescription>> SaveDataSearchPromise() override {
            return platform::promise::Promise<std::vector<online::SaveDataDescription>>::Resolved({});
        }
        std::string GetStoredProfileId() const override { return "profile-42"; }
    } backend;

private:
    test_support::TempDir _appData;
    platform::storage::DataFolder _folders;
    std::unique_ptr<platform::storage::PreferenceStore> _prefs;
    std::unique_ptr<save::PrefsSaveManager> _manager;
};

}  // namespace save_test
