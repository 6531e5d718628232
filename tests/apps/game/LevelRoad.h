#pragma once
// The whole game on a copy of the shipped content, driven the way the test
// harness drives it: the boot scene signs in and reconciles the save, then
// opens a test scene ("InitTestLevelRoad"), so the project context is built
// in test mode (the test input manager; no scene manager of its own). The
// road then goes as the game's windows would send it: Menu, LevelLoading
// with the level scene of the packs loaded (its own scene context builds
// the level from its installers), PreGameplay, a tap, Gameplay; the
// simulation controller taps until Victory. The data folder outlives the
// host, so a test can kill the game and read what it left on disk.

#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "app/scenes/SceneManager.h"
#include "apps/game/ProjectContext.h"
#include "devtools/harness/GameSimulationController.h"
#include "devtools/harness/TestInputManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Host.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scenes.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "tests/support/FakeClock.h"
#include "ui/windows/IWindowManager.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace game_test {

class LevelRoad {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kTestScene = "InitTestLevelRoad";

    LevelRoad() : _random(12345) {
        std::filesystem::copy(test_support::ContentDir(), Content(), std::filesystem::copy_options::recursive);
        std::ofstream(Content() / "scenes" / (std::string(kTestScene) + ".json")) << R"({"objects": []})";
        // The boot opens the test scene instead of the game's first one.
        const auto boot = Content() / "scenes" / "boot.json";
        std::string text = ReadText(boot);
        const std::string from = R"("SceneName": "empty")";
        const auto at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error("boot.json names no first scene");
        text.replace(at, from.size(), std::string(R"("SceneName": ")") + kTestScene + "\"");
        std::ofstream(boot, std::ios::trunc) << text;
        std::filesystem::create_directories(Data());
    }
    ~LevelRoad() { Kill(); }

    std::filesystem::path Content() const { return _temp.path() / "content"; }
    // Replaces a file of the content copy (before Boot).
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::ofstream(Content() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    std::filesystem::path Data() const { return _temp.path() / "data"; }
    platform::engine::Host& host() { return *_host; }
    // The level scene once LoadLevel loaded it.
    platform::engine::Scene& Level() { return _level; }

    // Boot until the project context stands in the test scene and has started;
    // false on a start-up error.
    bool Boot(int maxFrames = 600) {
        platform::engine::HostOptions options;
        options.contentPath = Content();
        options.persistentDataPath = Data();
        options.clock = _clock;
        _host = std::make_unique<platform::engine::Host>(std::move(options));
        apps::game::RegisterSceneComponents(*_host);
        _launcher = std::make_unique<apps::game::ProjectContextLauncher>(*_host, Content() / "settings", "boot");
        platform::engine::Scenes::LoadScene("boot");
        for (int i = 0; i < maxFrames && !_launcher->built(); ++i) {
            if (!_launcher->error().empty()) return false;
            Step();
        }
        if (!_launcher->built()) return false;
        Step();  // the project context starts: the game manager enters Empty
        return true;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(kFrame);
            _host->Step(kFrame);
        }
    }
    // Steps until the state is `state` or `maxFrames` ran out; true when reached.
    bool StepUntil(save::GameState state, int maxFrames) {
        for (int i = 0; i < maxFrames && Game().GetCurrentState() != state; ++i) Step();
        return Game().GetCurrentState() == state;
    }

    platform::di::DiContainer& Project() { return platform::di::ProjectContext::Find()->Container(); }
    app::GameManager& Game() { return Project().Resolve<app::GameManager>(); }
    devtools::TestInputManager& Input() { return dynamic_cast<devtools::TestInputManager&>(Project().Resolve<app::IInputManager>()); }
    save::ISaveStorage& Profile() { return *Project().Resolve<save::ISaveManager>().GetActiveStorage(); }

    // The end of the boot: the menu, its scene loaded.
    bool ToMenu(int maxFrames = 600) {
        Game().ChangeState(save::GameState::Menu);
        auto& scenes = Project().Resolve<app::SceneManager>();
        auto shown = [&scenes] { return scenes.IsReady() && platform::engine::Scenes::GetActiveScene().name() == "menu"; };
        for (int i = 0; i < maxFrames && !shown(); ++i) Step();
        return shown() && Game().GetCurrentState() == save::GameState::Menu;
    }

    // The briefing's play: LevelLoading, and the level scene of the packs in
    // place of the scene manager's switch; true once PreGameplay waits for the tap.
    bool LoadLevel(int maxFrames = 600) {
        Game().ChangeState(save::GameState::LevelLoading);
        const int level = Profile().GetCurrentLevel();
        platform::engine::Scenes::LoadSceneFromFile(LevelScenePath(level));
        _level = platform::engine::Scenes::GetSceneByName("level_" + std::to_string(level));
        return StepUntil(save::GameState::PreGameplay, maxFrames);
    }
    // The first tap starts the level (PreGameplay reads the held pointer).
    bool StartLevel(int maxFrames = 60) {
        Input().Click(0.1f, platform::engine::Vector3{0, 0, 0});
        return StepUntil(save::GameState::Gameplay, maxFrames);
    }
    std::string LevelState() {
        if (!_level.isLoaded()) {
            std::string loaded;
            for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i)
                loaded += " " + platform::engine::Scenes::GetSceneAt(i).name();
            return "level scene not loaded; loaded:" + loaded;
        }
        platform::engine::SceneObject* holder = _level.FindObject("GameSceneContext");
        if (holder == nullptr) return "no GameSceneContext";
        auto* context = holder->GetComponent<platform::di::SceneContext>();
        if (context == nullptr) return "no SceneContext";
        return context->Container() ? "built" : "not built";
    }
    platform::di::DiContainer* LevelContainer() {
        if (!_level.isLoaded()) return nullptr;
        platform::engine::SceneObject* holder = _level.FindObject("GameSceneContext");
        auto* context = holder != nullptr ? holder->GetComponent<platform::di::SceneContext>() : nullptr;
        return context != nullptr ? context->Container() : nullptr;
    }

    // The harness's simulation, made in the level's container.
    devtools::GameSimulationController& Simulate() {
        if (LevelContainer() == nullptr) throw std::logic_error("no level to simulate: " + LevelState());
        platform::di::DiContainer& level = *LevelContainer();
        _simulation = level.Instantiate<devtools::GameSimulationController>();
        _simulation->InjectSceneContext(level);
        return *_simulation;
    }
    // Frames of simulation until it is finished or `maxFrames` ran out; the frames used.
    int SimulateUntilFinished(int maxFrames) {
        int frames = 0;
        while (frames < maxFrames && !_simulation->IsSimulationFinished()) {
            _simulation->Tick();
            Step();
            ++frames;
        }
        return frames;
    }

    // Closing the win or fail window: back to the menu, the level scene unloaded.
    void BackToMenu() {
        StopSimulation();
        Game().ChangeState(save::GameState::Menu);
        platform::engine::Scenes::LoadScene(kTestScene);
        Step(2);
    }
    void StopSimulation() {
        if (_simulation) _simulation->Dispose();
        _simulation.reset();
    }

    // The host destroyed between frames, as when the process is killed
    // after its last frame: nothing more runs, nothing is saved on the way out.
    void Kill() {
        StopSimulation();
        _launcher.reset();
        _host.reset();
    }

    // The profile as the data folder holds it (the store's "Profile" text).
    nlohmann::json StoredProfile() const {
        platform::storage::PreferenceStore prefs(Data() / platform::storage::PreferenceStore::DefaultFileName);
        return nlohmann::json::parse(prefs.GetString("Profile"));
    }

    std::filesystem::path LevelScenePath(int level) const {
        return Content() / "packs" / "levels" / ("level_" + std::to_string(level) + ".json");
    }

private:
    static std::string ReadText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test_support::TempDir _temp;
    std::shared_ptr<test_support::FakeClock> _clock = std::make_shared<test_support::FakeClock>();
    platform::random::ScopedGlobalRandom _random;
    std::unique_ptr<platform::engine::Host> _host;
    std::unique_ptr<apps::game::ProjectContextLauncher> _launcher;
    platform::engine::Scene _level;
    std::unique_ptr<devtools::GameSimulationController> _simulation;
};

}  // namespace game_test
