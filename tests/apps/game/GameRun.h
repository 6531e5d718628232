#pragma once
// A run of the whole game as the program makes it (RunGame with the real
// installers), on a copy of the shipped content that a test may break, with
// a temporary data folder; the host logger's lines are recorded.

#include "apps/game/GameLoop.h"
#include "apps/play/LevelRoad.h"
#include "core/web/FilePrefetcher.h"
#include "platform/log/Debug.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace game_test {

class GameRun : public ::testing::Test {
protected:
    GameRun() : _scope(_recorder) {
        // One boot per process: what an earlier run downloaded would count.
        core::FilePrefetcher::Reset();
        std::filesystem::copy(test_support::ContentDir(), content(), std::filesystem::copy_options::recursive);
        options.fixedStep = true;
        options.frames = 1200;
        options.contentPath = content();
        options.dataPath = _temp.path() / "data";
    }

    std::filesystem::path content() const { return _temp.path() / "content"; }
    void Write(const std::filesystem::path& relative, std::string_view text) {
        std::ofstream(content() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    void Remove(const std::filesystem::path& relative) { std::filesystem::remove(content() / relative); }
    // The copy's bundles put into the data folder's cache, for a run whose
    // content server serves none.
    void SeedBundles() { apps::play::SeedBundleCache(content(), options.dataPath, _temp.path()); }

    int Run() { return apps::game::RunGame(options, _stop); }
    // With a driver called at the start of every frame; Stop() ends the run
    // after the frame.
    int Run(const apps::game::FrameHook& beforeFrame) {
        _stop = false;
        return apps::game::RunGame(options, _stop, beforeFrame);
    }
    void Stop() { _stop = true; }
    // Without a frame limit, until the game ends by itself (a start-up error,
    // a quit): what it waits for (the catalog's answer before a scene loads)
    // takes as long as the machine makes it, and frames at a fixed step would
    // outrun it. A run still going after two minutes is interrupted, which a
    // test that expects the end sees as "[game] stopped (interrupted)".
    int RunUntilItEnds() {
        options.frames.reset();
        std::mutex mutex;
        std::condition_variable endedOrLate;
        bool ended = false;
        std::thread guard([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!endedOrLate.wait_for(lock, std::chrono::minutes(2), [&] { return ended; })) _stop = true;
        });
        const int code = Run();
        {
            std::lock_guard<std::mutex> lock(mutex);
            ended = true;
        }
        endedOrLate.notify_all();
        guard.join();
        return code;
    }

    // "[Type] message" per line.
    const std::vector<std::string>& Lines() const { return _recorder->lines; }
    bool Logged(std::string_view text) const {
        for (const auto& line : Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool LoggedWithAll(std::initializer_list<std::string_view> texts) const {
        for (const auto& line : Lines()) {
            bool all = true;
            for (std::string_view text : texts) all = all && line.find(text) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : Lines()) all += line + "\n";
        return all;
    }

    apps::game::GameOptions options;

private:
    struct Recorder final : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
            lines.push_back("[" + std::string(platform::log::ToString(type)) + "] " + std::string(message));
        }
        void LogException(const std::exception& exception, std::string_view) override {
            lines.push_back(std::string("[Exception] ") + exception.what());
        }
        std::vector<std::string> lines;
    };

    test_support::TempDir _temp;
    std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
    platform::log::ScopedLogHandler _scope;
    std::atomic<bool> _stop{false};
};

}  // namespace game_test
