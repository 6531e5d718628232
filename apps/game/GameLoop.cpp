/*
 * Runs the game from start to exit code: it checks and locks the folders, builds the host with an
 * optional window, loads the boot scene, then steps frames until something ends the run. RunGame
 * owns the pieces as local pointers, and both their building order and their teardown order
 * matter, since the window, the capture and the launcher are built on the host. Start-up failures
 * travel as exceptions to one catch that logs them and returns kExitStartFailed. A run that ends
 * normally goes through FinalSave while the host still exists, and the result of that save decides
 * the exit code.
 */
#include "apps/game/GameLoop.h"

#include "apps/game/ProjectContext.h"
#include "platform/engine/host/Clock.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/host/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/log/Debug.h"
#include "platform/os/DeviceIdentifier.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageError.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/OffscreenScreenCapture.h"
#include "platform/window/SdlClipboard.h"
#include "platform/window/SystemUrlOpener.h"
#include "save/ISaveManager.h"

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
    // Time stands still between calls to Advance, so readings within one step agree however long
    // the step really takes.
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

// A microsecond short of the limit counts as reached: frame times are floats.
constexpr double kTimeTolerance = 1e-6;

// A start-up failure that the player can do something about.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// Turns the kind of a storage failure into one sentence that names the folder, gives the detail in
// brackets and ends with what the player can do. A kind without a case of its own gets the general
// wording, so the result is never empty.
std::string DataFolderProblem(platform::storage::StorageFailure kind, const std::filesystem::path& folder,
                              const std::string& detail) {
    using platform::storage::StorageFailure;
    const std::string name = "the data folder " + folder.string();
    switch (kind) {
        case StorageFailure::ReadOnly:
            return name + " is read-only (" + detail + "); give a writable folder with --data DIR";
        case StorageFailure::DiskFull:
            return "the disk of " + name + " is full (" + detail +
                   "); free some space, or give a folder on another disk with --data DIR";
        case StorageFailure::NoAccess:
            return name + " cannot be written (" + detail + "); give a folder you may write with --data DIR";
        case StorageFailure::Busy:
            return name + " is in use by another game (" + detail +
                   "); stop that one, or give another folder with --data DIR";
        default:
            return name + " cannot be used (" + detail + "); give another folder with --data DIR";
    }
}

namespace {

// Makes the data folder ready before anything claims to have started: made,
// locked for this process (the lock is returned), proved writable, cleared
// of the temporary files of writes that died midway, and its stores opened
// once, a damaged one being moved aside for a fresh one.
std::unique_ptr<platform::storage::FolderLock> PrepareFolders(const GameOptions& options) {
    using platform::storage::StorageError;
    std::error_code error;
    // With an error code passed in, a folder that is missing or cannot be examined gives false
    // instead of throwing, so both end in the message below.
    if (!std::filesystem::is_directory(options.contentPath, error)) {
        throw std::runtime_error("content folder not found: " + options.contentPath.string());
    }
    std::filesystem::create_directories(options.dataPath, error);
    // A folder that exists already is no error for create_directories. The second test catches a
    // plain file sitting at that path, where the error may be unset; the message then uses its own
    // text in place of the system's.
    if (error || !std::filesystem::is_directory(options.dataPath)) {
        throw StartError("cannot create the data folder " + options.dataPath.string() + ": " +
                         (error ? error.message() : std::string("a file of that name is in the way")) +
                         "; give a folder you may write with --data DIR");
    }
    try {
        // The lock comes before the clean-up: without it, the temporary files removed next could
        // belong to a write that another running game has not finished. If a later step throws,
        // the pointer releases the lock on the way out.
        auto lock = std::make_unique<platform::storage::FolderLock>(options.dataPath);
        platform::storage::AtomicFile::RemoveStaleTemporaries(options.dataPath);
        // The results of both opens are dropped; they are called for their effect on disk and so
        // that a failure shows here, as a start error, and not in the middle of play.
        platform::storage::PreferenceStore::OpenOrStartFresh(options.dataPath /
                                                             platform::storage::PreferenceStore::DefaultFileName);
        platform::storage::CredentialStore::OpenOrStartFresh(options.dataPath /
                                                             platform::storage::CredentialStore::DefaultFolderName);
        return lock;
    } catch (const StorageError& failure) {
        throw StartError(DataFolderProblem(failure.Kind(), options.dataPath, failure.what()));
    }
}

}  // namespace

// Returns false only when a save was tried and threw a standard exception. With no project context
// or no save manager bound there is nothing to save, which counts as success. RunGame calls this
// before it resets the launcher and the host.
bool FinalSave() {
    platform::di::ProjectContext* project = platform::di::ProjectContext::Find();
    if (project == nullptr) return true;
    auto* saves = project->Container().TryResolve<save::ISaveManager>();
    if (saves == nullptr) return true;
    try {
        saves->Save(true);
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[game] the last save failed, progress since the previous save is lost: ") +
                        error.what());
        return false;
    }
}

int RunGame(const GameOptions& options, const std::atomic<bool>& stopRequested) {
    // The empty hook tests false in the loop and is skipped.
    return RunGame(options, stopRequested, {});
}

int RunGame(const GameOptions& options, const std::atomic<bool>& stopRequested, const FrameHook& beforeFrame) {
    // Shared, because the host reads this clock while the loop below advances it.
    auto clock = std::make_shared<SteppedClock>();
    GameServices services;  // outlives the host whose container binds them
    services.signalReport = options.signalReport;
    // Locals die in reverse order of declaration, so on an early return the window, the launcher
    // and the capture go before the host they refer to. Keep the host declared above them.
    std::unique_ptr<platform::engine::Host> host;
    // The screen's pictures (the autoplay bot's screenshots), window or not.
    std::unique_ptr<platform::window::OffscreenScreenCapture> capture;
    std::unique_ptr<ProjectContextLauncher> launcher;
    // Held until the program ends: one game per data folder.
    std::unique_ptr<platform::storage::FolderLock> lock;
    // Dies before the host: it draws in the host's Render phase.
    std::unique_ptr<platform::window::DesktopWindow> window;
    try {
        lock = PrepareFolders(options);
        platform::engine::HostOptions hostOptions;
        hostOptions.contentPath = std::filesystem::absolute(options.contentPath);
        hostOptions.persistentDataPath = std::filesystem::absolute(options.dataPath);
        // Without a fixed step the clock option stays as HostOptions sets it, and the stepped
        // clock is never advanced.
        if (options.fixedStep) hostOptions.clock = clock;
        host = std::make_unique<platform::engine::Host>(std::move(hostOptions));
        // The A/B tests' buckets follow the device; empty makes them draw a GUID.
        host->Application().deviceUniqueIdentifier = platform::os::DeviceUniqueIdentifier(host->Application().identifier);
        capture = std::make_unique<platform::window::OffscreenScreenCapture>(
            *host, platform::window::OffscreenScreenCaptureOptions{
                       std::filesystem::absolute(options.contentPath) / "textures",
                       std::filesystem::absolute(options.contentPath) / "resources",
                       std::filesystem::absolute(options.contentPath) / "fonts"});
        // The display choice and whether a display is available decide together; when the answer
        // is no, the window pointer stays null and the loop runs headless.
        if (ShowsWindow(options.display, platform::window::DesktopWindow::DisplayAvailable())) {
            platform::window::DesktopWindowOptions windowOptions;
            windowOptions.textureFolder = std::filesystem::absolute(options.contentPath) / "textures";
            windowOptions.resourceFolder = std::filesystem::absolute(options.contentPath) / "resources";
            windowOptions.fontFolder = std::filesystem::absolute(options.contentPath) / "fonts";
            if (options.windowSize) {
                windowOptions.width = options.windowSize->width;
                windowOptions.height = options.windowSize->height;
            }
            try {
                window = std::make_unique<platform::window::DesktopWindow>(*host, std::move(windowOptions));
                // Set only once the window exists, so a headless run keeps these two services as
                // GameServices leaves them. They must be filled in before the launcher is given
                // the services further down.
                services.urlOpener = std::make_shared<platform::window::SystemUrlOpener>();
                services.clipboard = std::make_shared<platform::window::SdlClipboard>();
            } catch (const std::runtime_error& error) {
                // A window asked for outright is a must, so its failure goes to the outer catch
                // and ends the start. For other choices the game carries on without one.
                if (options.display == DisplayChoice::Window) throw;
                Debug::LogWarning(std::string("[game] no window, running headless: ") + error.what());
            }
        }
        RegisterSceneComponents(*host);
        launcher = std::make_unique<ProjectContextLauncher>(*host, host->Application().streamingAssetsPath / "settings",
                                                            kBootScene, services);
        platform::engine::Scenes::LoadScene(kBootScene);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[game] cannot start: ") + error.what());
        return kExitStartFailed;
    }
    Debug::Log("[game] started (content " + options.contentPath.string() + ", data " + options.dataPath.string() +
               (options.fixedStep ? ", fixed step" : ", real time") + (window ? ", window)" : ", headless)"));

    using SteadyClock = std::chrono::steady_clock;
    const auto frameDuration = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameTime));
    auto nextFrame = SteadyClock::now();
    long frames = 0;
    std::string reason;
    // The end conditions are tested before the frame, so a frame limit of 0 stops without a single
    // step. When several hold at once, the first in the chain gives the reason in the summary.
    for (;;) {
        if (stopRequested.load()) reason = "interrupted";
        else if (host->quitRequested()) reason = "quit";
        else if (options.frames && frames >= *options.frames) reason = "frame limit";
        else if (options.seconds && platform::engine::Time::timeAsDouble() + kTimeTolerance >= *options.seconds)
            reason = "time limit";
        if (!reason.empty()) break;
        if (beforeFrame) beforeFrame(*host);
        // Closing the window leaves the loop before the step, so this pass is not counted in
        // frames, though the hook has already run for it.
        if (window && !window->PumpEvents()) {
            reason = "window closed";
            break;
        }
        // The launcher reports failure through its error text, not by throwing, so it is polled on
        // each pass. This return skips the final save.
        if (!launcher->error().empty()) {
            Debug::LogError("[game] cannot start: " + launcher->error());
            return kExitStartFailed;
        }

        // The clock moves before the step, so the host finds one frame time gone by during it.
        // After three steps it reads three frame times, however fast they ran.
        if (options.fixedStep) clock->Advance(kFrameTime);
        host->Step(kFrameTime);
        ++frames;

        // Fixed-step runs never sleep and go as fast as the machine allows.
        if (!options.fixedStep) {
            // Deadlines follow from the previous deadline, not from now, so small delays are made
            // up. With 16 ms frames and a deadline at 100 ms, finishing at 110 does not sleep and
            // the next deadline is 116; finishing at 120 is past 116, so the schedule restarts at
            // 120 and no burst of catch-up frames follows.
            nextFrame += frameDuration;
            const auto now = SteadyClock::now();
            if (nextFrame + frameDuration < now) {
                nextFrame = now;  // more than a frame late: go on from here
            } else {
                std::this_thread::sleep_until(nextFrame);
            }
        }
    }

    const bool saved = FinalSave();
    // Put together while the host is alive because it reads the game time, but logged only after
    // the teardown.
    std::ostringstream summary;
    summary << "[game] stopped (" << reason << ") after " << frames << " frames, "
            << platform::engine::Time::timeAsDouble() << " s of game time";
    // The host goes last, after the things built on it. The folder lock is not reset here, so it
    // is still held while they shut down and is released on return.
    launcher.reset();
    window.reset();
    capture.reset();
    host.reset();
    Debug::Log(summary.str());
    return saved ? kExitOk : kExitSaveFailed;
}

}  // namespace apps::game
