#pragma once
// The game program's run: checks the folders, builds the Host and loads the
// boot scene ("boot": sign-in, save reconciliation, then the first container
// scene, which builds the project context), then steps frames of 1/60 s until a
// stop: `stopRequested` turns true (the signal handlers set it), the game
// calls Application::Quit, or the --frames / --seconds limit is reached.
// Without --fixed-step each frame is paced to the wall clock (a late frame
// does not make the next ones hurry); with it frames follow each other at
// once and the host's real-time clock moves 1/60 s per frame, so a run is
// reproducible. Start-up failures (also a project context that cannot be
// built) are logged and give kExitStartFailed; a data folder that another
// game holds, or that cannot be written, is one, found before anything runs.
// The data folder stays locked until RunGame returns. A last save that fails
// gives kExitSaveFailed. The window (ShowsWindow) is opened on the host before
// the boot scene loads; it draws each frame and feeds its input to the host,
// and closing it stops the run as a stop request does. A window asked for
// with --window that cannot open is a start-up failure; without it the run
// goes on headless.

#include "apps/game/GameOptions.h"

#include "platform/storage/StorageError.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

namespace platform::engine {
class Host;
}

namespace apps::game {

inline constexpr int kExitOk = 0;
inline constexpr int kExitStartFailed = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitSaveFailed = 3;

inline constexpr float kFrameTime = 1.0f / 60.0f;
inline constexpr const char* kBootScene = "boot";

int RunGame(const GameOptions& options, const std::atomic<bool>& stopRequested);

// Called at the start of every frame, before the window's events are read:
// a driver (the tests) queues its own input there, as a person would give it.
using FrameHook = std::function<void(platform::engine::Host&)>;
int RunGame(const GameOptions& options, const std::atomic<bool>& stopRequested, const FrameHook& beforeFrame);

// The shutdown save of the running project context (none: nothing to do),
// run while its failure can still set the exit status; the save at disposal
// then finds nothing left to write. False, logged, when it failed.
bool FinalSave();

// The start-up message for a data folder that cannot be used: which problem
// it is and what to do about it.
std::string DataFolderProblem(platform::storage::StorageFailure kind, const std::filesystem::path& folder,
                              const std::string& detail);

}  // namespace apps::game
