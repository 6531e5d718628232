#include "apps/game/GameLoop.h"

#include "apps/game/ProjectContext.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Host.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/log/Debug.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace apps::game {

namespace {

using platform::log::Debug;

// Real time for a fixed-step run: one frame time per step.
class SteppedClock final : public platform::engine::IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

// A microsecond short of the limit counts as reached: frame times are floats.
constexpr double kTimeTolerance = 1e-6;

void PrepareFolders(const GameOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentPath, error)) {
        throw std::runtime_error("content folder not found: " + options.contentPath.string());
    }
    std::filesystem::create_directories(options.dataPath, error);
    if (error || !std::filesystem::is_directory(options.dataPath)) {
        throw std::runtime_error("cannot create the data folder " + options.dataPath.string() +
                                 (error ? ": " + error.message() : std::string()));
    }
}

}  // namespace

int RunGame(const GameOptions& options, const std::atomic<bool>& stopRequested) {
    auto clock = std::make_shared<SteppedClock>();
    std::unique_ptr<platform::engine::Host> host;
    std::unique_ptr<ProjectContextLauncher> launcher;
    try {
        PrepareFolders(options);
        platform::engine::HostOptions hostOptions;
        hostOptions.contentPath = std::filesystem::absolute(options.contentPath);
        hostOptions.persistentDataPath = std::filesystem::absolute(options.dataPath);
        if (options.fixedStep) hostOptions.clock = clock;
        host = std::make_unique<platform::engine::Host>(std::move(hostOptions));
        RegisterSceneComponents(*host);
        launcher = std::make_unique<ProjectContextLauncher>(*host, host->Application().streamingAssetsPath / "settings",
                                                            kBootScene);
        platform::engine::Scenes::LoadScene(kBootScene);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[game] cannot start: ") + error.what());
        return kExitStartFailed;
    }
    Debug::Log("[game] started (content " + options.contentPath.string() + ", data " + options.dataPath.string() +
               (options.fixedStep ? ", fixed step)" : ", real time)"));

    using SteadyClock = std::chrono::steady_clock;
    const auto frameDuration = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameTime));
    auto nextFrame = SteadyClock::now();
    long frames = 0;
    std::string reason;
    for (;;) {
        if (stopRequested.load()) reason = "interrupted";
        else if (host->quitRequested()) reason = "quit";
        else if (options.frames && frames >= *options.frames) reason = "frame limit";
        else if (options.seconds && platform::engine::Time::timeAsDouble() + kTimeTolerance >= *options.seconds)
            reason = "time limit";
        if (!reason.empty()) break;
        if (!launcher->error().empty()) {
            Debug::LogError("[game] cannot start: " + launcher->error());
            return kExitStartFailed;
        }

        if (options.fixedStep) clock->Advance(kFrameTime);
        host->Step(kFrameTime);
        ++frames;

        if (!options.fixedStep) {
            nextFrame += frameDuration;
            const auto now = SteadyClock::now();
            if (nextFrame + frameDuration < now) {
                nextFrame = now;  // more than a frame late: go on from here
            } else {
                std::this_thread::sleep_until(nextFrame);
            }
        }
    }

    std::ostringstream summary;
    summary << "[game] stopped (" << reason << ") after " << frames << " frames, "
            << platform::engine::Time::timeAsDouble() << " s of game time";
    launcher.reset();
    host.reset();
    Debug::Log(summary.str());
    return kExitOk;
}

}  // namespace apps::game
