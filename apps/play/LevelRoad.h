#pragma once
// The whole game on a copy of a content folder, driven the way the test
// harness drives it: the boot scene signs in and reconciles the save, then
// opens a test scene ("InitTestLevelRoad"), so the project context is built
// in test mode (the test input manager; no scene manager of its own). The
// road then goes as the game's windows would send it: Menu, LevelLoading
// with the level scene of the packs loaded (its own scene context builds
// the level from its installers), PreGameplay, a tap, Gameplay; the
// simulation controller taps until Victory. Frames are 1/60 s on a clock
// that moves only with them, and the random source is seeded, so two runs
// are the same. The copy and the data folder live in a scratch folder that
// outlives the host, so a caller can kill the game and read what it left on
// disk; the folder goes with the road.
//
// As the game (RoadMode::Game, a person's play in a window): the boot opens
// the game's own first scene instead, so the project context is the game's
// (its touch input and the interface's event system take the person's
// presses, its scene manager switches scenes); the road then only asks for
// the states and waits: the game goes to the menu itself, LevelLoading
// loads the level through the scene manager, and the start tap is the
// person's. A frame pump (OnEachFrame) runs before every frame then, so the
// window answers from the boot on; once it reports the window closed, or
// the game asked to quit (Application::Quit), the road runs the game's final
// save, as the game's loop does, and steps no more until the next Boot.
//
// The levels come as the player's do: Boot builds the content copy's
// bundles (online/packs/bundling/PackBundles.h) and serves them, with the
// network probe, from a local content server of its own (the address
// written into the copy's PackManagerInstaller.json), unless a caller wrote
// that settings file itself; LoadLevel waits until the level's pack is
// downloaded and loads the scene from the bundle cache. Downloads take no
// frames: before each frame the road waits, in real time, until the remote
// asset system's transfers have answered, so how fast the server or the
// machine is never changes what a run plays.
//
// Used by the designer's play program and by the end-to-end tests.

#include "app/flow/GameManager.h"
#include "apps/play/DesignerFileNames.h"
#include "app/input/IInputManager.h"
#include "apps/game/ProjectContext.h"
#include "devtools/harness/GameSimulationController.h"
#include "devtools/harness/TestInputManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Clock.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scene.h"
#include "platform/random/Random.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::assets {
class RemoteAssetSystem;
}
namespace server {
class BackendServer;
}

namespace apps::play {

// For a caller that serves content of its own: the bundles of the content
// copy are built (in `work`) and put straight into the data folder's bundle
// cache, with the catalog kept beside them, as a player's earlier run would
// have left them; the packs then come from the device whatever that server
// holds.
void SeedBundleCache(const std::filesystem::path& content, const std::filesystem::path& data,
                     const std::filesystem::path& work);

enum class RoadMode { Harness = 0, Game = 1 };

class LevelRoad {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kTestScene = "InitTestLevelRoad";

    // Copies `sourceContent`; throws std::runtime_error when its boot scene
    // names no first scene to replace.
    explicit LevelRoad(const std::filesystem::path& sourceContent, RoadMode mode = RoadMode::Harness);
    ~LevelRoad();
    LevelRoad(const LevelRoad&) = delete;
    LevelRoad& operator=(const LevelRoad&) = delete;

    std::filesystem::path Content() const { return _folder / "content"; }
    // The designer's own names for files of the copy (PlaceLevel adds them).
    const std::shared_ptr<DesignerFileNames>& FileNames() const { return _fileNames; }
    // Replaces a file of the content copy (before Boot). A caller that
    // writes settings/PackManagerInstaller.json serves its own content.
    void Write(const std::filesystem::path& relative, const std::string& text);
    // The local content server's address ("http://127.0.0.1:<port>") once
    // Boot started it; empty when the caller serves its own content.
    std::string ContentServerUrl() const;
    // Before Boot: the road's local server is the game's backend too (sign-in
    // and the analytics services), as `make run`'s is; `testCalls` opens its
    // test-only calls (what the analytics services received). Not for a
    // caller that serves its own content.
    void ServeBackend(bool testCalls = false) {
        _serveBackend = true;
        _backendTestCalls = testCalls;
    }
    // Before Boot: starts from a copy of the preference store (the profile
    // and the save) of a player's data folder, so the road boots on that
    // player's progress; the player's folder is only read (its lock held
    // while copying, so no running game writes meanwhile). No store there:
    // a new profile, as on a first start. Secrets (the credential store)
    // are not copied. Throws std::runtime_error when a game holds the folder
    // or the copy fails.
    void UseSaveOf(const std::filesystem::path& playerData);
    std::filesystem::path Data() const { return _folder / "data"; }
    platform::engine::Host& host() { return *_host; }
    // The level scene once LoadLevel loaded it.
    platform::engine::Scene& Level() { return _level; }

    // Boot until the project context stands in the test scene and has started;
    // false on a start-up error (BootError tells it). The default outlasts the
    // boot's 10 s bound on network answers: frames run faster than a loaded
    // machine's network thread, and a boot that gave up on it still boots.
    bool Boot(int maxFrames = 60 * 15);
    // Called by Boot with the host it made, before anything loads (a window
    // attaches there); whatever it made must go before the road kills the host.
    void OnHostMade(std::function<void(platform::engine::Host&)> made) { _hostMade = std::move(made); }
    const std::string& BootError() const;

    // The services the program hands the game's installers (before Boot).
    void UseServices(apps::game::GameServices services) { _services = std::move(services); }
    // Runs before every frame; false (the window was closed) stops the stepping.
    void OnEachFrame(std::function<bool()> pump) { _pump = std::move(pump); }
    bool Closed() const { return _closed; }
    // The final save's outcome once the game stopped (RoadMode::Game).
    std::optional<bool> FinalSaved() const { return _finalSaved; }
    RoadMode Mode() const { return _mode; }

    void Step(int frames = 1);
    // Steps until the state is `state` or `maxFrames` ran out; true when reached.
    bool StepUntil(save::GameState state, int maxFrames);

    // std::logic_error until Boot has built the project context.
    platform::di::DiContainer& Project();
    app::GameManager& Game();
    // The harness's input; std::logic_error on the game's road (its touch
    // input reads host().Input()).
    devtools::TestInputManager& Input();
    save::ISaveStorage& Profile();

    // The end of the boot: the menu, its scene loaded.
    bool ToMenu(int maxFrames = 600);
    // The briefing's play: the level's pack downloaded (started when missing),
    // LevelLoading (unless the briefing set it), and the level scene from the
    // bundle cache in place of the scene manager's switch; true once
    // PreGameplay waits for the tap.
    bool LoadLevel(int maxFrames = 600);
    // The first tap starts the level (PreGameplay reads the held pointer);
    // std::logic_error on the game's road, where that tap is the person's.
    bool StartLevel(int maxFrames = 60);
    // What stands of the level scene, for failure messages.
    std::string LevelState();
    platform::di::DiContainer* LevelContainer();

    // The harness's simulation, made in the level's container.
    devtools::GameSimulationController& Simulate();
    // Frames of simulation until it is finished or `maxFrames` ran out; the frames used.
    // Without a Simulate first: std::logic_error (there is nothing to run).
    int SimulateUntilFinished(int maxFrames);

    // Closing the win or fail window: back to the menu, the level scene unloaded.
    void BackToMenu();
    void StopSimulation();

    // The host destroyed between frames, as when the process is killed
    // after its last frame: nothing more runs, nothing is saved on the way out.
    void Kill();

    // The level's scene document in the content copy (the bundles' source).
    std::filesystem::path LevelScenePath(int level) const;
    // Steps, a little real time a frame (answers come from other threads),
    // until `done` holds or `maxFrames` ran out; true when it holds.
    bool StepUntilAnswered(const std::function<bool()>& done, int maxFrames = 600);

private:
    void ServeContent();
    // Runs the answers of the remote asset system's transfers (and what they
    // start) until none is in flight; throws std::runtime_error when they
    // have not settled within a minute.
    void SettleDownloads();

    // Real time that moves only with the road's frames.
    class SteppedClock final : public platform::engine::IClock {
    public:
        double Now() const override { return _now; }
        void Advance(double seconds) { _now += seconds; }

    private:
        double _now = 1000.0;
    };

    std::filesystem::path _folder;
    RoadMode _mode;
    apps::game::GameServices _services;
    std::function<bool()> _pump;
    bool _closed = false;
    std::optional<bool> _finalSaved;
    std::shared_ptr<SteppedClock> _clock = std::make_shared<SteppedClock>();
    platform::random::ScopedGlobalRandom _random;
    std::unique_ptr<platform::engine::Host> _host;
    std::unique_ptr<apps::game::ProjectContextLauncher> _launcher;
    // Found once: the search walks every object of the scenes, and the road
    // asks for the project on every frame it plays.
    platform::engine::ObjectRef<platform::di::ProjectContext> _project;
    platform::engine::Scene _level;
    // The level the running simulation was made in.
    platform::engine::Scene _simulatedLevel;
    std::unique_ptr<devtools::GameSimulationController> _simulation;
    std::function<void(platform::engine::Host&)> _hostMade;
    bool _serveContent = true;
    bool _serveBackend = false;
    bool _backendTestCalls = false;
    std::unique_ptr<server::BackendServer> _contentServer;
    // The project's asset system, looked up once the project context stands.
    platform::assets::RemoteAssetSystem* _assets = nullptr;
    bool _assetsLooked = false;
    std::shared_ptr<DesignerFileNames> _fileNames = std::make_shared<DesignerFileNames>();
};

}  // namespace apps::play
