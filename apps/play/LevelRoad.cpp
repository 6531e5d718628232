#include "apps/play/LevelRoad.h"

#include "online/packs/IBundleProvider.h"
#include "online/packs/ILoader.h"
#include "online/packs/PackManager.h"
#include "online/packs/bundling/PackBundles.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/assets/RemoteAssetSystem.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceStore.h"
#include "server/BackendServer.h"

#include "app/flow/IGameStateSource.h"
#include "apps/game/GameLoop.h"
#include "app/scenes/SceneManager.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

namespace apps::play {

void SeedBundleCache(const std::filesystem::path& content, const std::filesystem::path& data,
                     const std::filesystem::path& work) {
    const std::filesystem::path built = work / "seeded-bundles";
    const platform::assets::Catalog catalog = online::BuildPackBundles(content, built);
    const platform::assets::BundleCache cache(data / "bundles");
    for (const auto& bundle : catalog.Bundles()) {
        std::ifstream in(built / bundle.File, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        cache.Store(bundle.Name, bundle.Hash, bundle.Size, bytes);
    }
    std::filesystem::copy_file(built / "catalog.json", data / "bundles" / "catalog.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(built / "bundle_hashes.json", content / "bundle_hashes.json",
                               std::filesystem::copy_options::overwrite_existing);
}

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new folder under the system's temporary folder, named so that roads of
// one process and of parallel processes never meet.
std::filesystem::path MakeScratchFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const auto name = "game-road-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                      std::to_string(device());
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

LevelRoad::LevelRoad(const std::filesystem::path& sourceContent, RoadMode mode)
    : _folder(MakeScratchFolder()), _mode(mode), _random(12345) {
    try {
        std::filesystem::copy(sourceContent, Content(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(Data());
        if (_mode == RoadMode::Game) return;
        std::ofstream(Content() / "scenes" / (std::string(kTestScene) + ".json")) << R"({"objects": []})";
        // The boot opens the test scene instead of the game's first one.
        const auto boot = Content() / "scenes" / "boot.json";
        std::string text = ReadText(boot);
        const std::string from = R"("SceneName": "empty")";
        const auto at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error(boot.string() + " names no first scene");
        text.replace(at, from.size(), std::string(R"("SceneName": ")") + kTestScene + "\"");
        std::ofstream(boot, std::ios::trunc) << text;
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        throw;
    }
}

LevelRoad::~LevelRoad() {
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void LevelRoad::Write(const std::filesystem::path& relative, const std::string& text) {
    if (relative == std::filesystem::path("settings") / "PackManagerInstaller.json") _serveContent = false;
    std::ofstream(Content() / relative, std::ios::binary | std::ios::trunc) << text;
}

std::string LevelRoad::ContentServerUrl() const { return _contentServer ? _contentServer->BaseUrl() : std::string(); }

void LevelRoad::ServeContent() {
    const std::filesystem::path cdn = _folder / "cdn";
    const std::filesystem::path bundles = online::BundleFolderFor(cdn, Content());
    online::BuildPackBundles(Content(), bundles);
    // The build ships the hashes of its bundles in its read-only data.
    std::filesystem::copy_file(bundles / "bundle_hashes.json", Content() / "bundle_hashes.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Nothing answers the network probe ("global/check.txt"): the network
    // state goes to Error at once, as with no content server, so nothing
    // else that waits for a network (the clan check) starts.
    server::BackendServerOptions options;
    options.database = _folder / "content-server.sqlite";
    options.contentDir = cdn;
    options.quiet = true;
    options.testMode = _serveBackend && _backendTestCalls;
    _contentServer = std::make_unique<server::BackendServer>(std::move(options));
    _contentServer->Start();
    if (_serveBackend) {
        // The analytics services' addresses follow the backend's.
        const auto backend = Content() / "settings" / "BackendClientSettings.json";
        nlohmann::ordered_json client = nlohmann::ordered_json::parse(ReadText(backend));
        client["ServerUrl"] = _contentServer->BaseUrl();
        std::ofstream(backend, std::ios::binary | std::ios::trunc) << client.dump(2);
    }
    const auto settings = Content() / "settings" / "PackManagerInstaller.json";
    nlohmann::ordered_json packs = nlohmann::ordered_json::parse(ReadText(settings));
    packs["URLSettings"]["UrlGcdnPackServer"] = _contentServer->BaseUrl() + "/cdn/";
    packs["URLSettings"]["UrlPackServer"] = _contentServer->BaseUrl() + "/cdn/";
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << packs.dump(2);
}

bool LevelRoad::StepUntilAnswered(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    return done();
}

void LevelRoad::UseSaveOf(const std::filesystem::path& playerData) {
    const std::string store(platform::storage::PreferenceStore::DefaultFileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(playerData / store, error)) return;
    try {
        const platform::storage::FolderLock lock(playerData);
        // A store left with its journal (a game that was killed) keeps it beside it.
        for (const std::string& name : {store, store + "-wal"}) {
            if (!std::filesystem::is_regular_file(playerData / name, error)) continue;
            std::filesystem::copy_file(playerData / name, Data() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    } catch (const std::exception& failure) {
        throw std::runtime_error("cannot read the save in " + playerData.string() + ": " + failure.what());
    }
}

bool LevelRoad::Boot(int maxFrames) {
    if (_serveContent && !_contentServer) ServeContent();
    if (!_serveContent && !_host) SeedBundleCache(Content(), Data(), _folder);
    _assets = nullptr;
    _assetsLooked = false;
    _closed = false;
    _finalSaved.reset();
    platform::engine::HostOptions options;
    options.contentPath = Content();
    options.persistentDataPath = Data();
    options.clock = _clock;
    _host = std::make_unique<platform::engine::Host>(std::move(options));
    // One device for every road, so the A/B tests' options are the same in every run.
    _host->Application().deviceUniqueIdentifier = "headless";
    if (_hostMade) _hostMade(*_host);
    apps::game::RegisterSceneComponents(*_host);
    _launcher = std::make_unique<apps::game::ProjectContextLauncher>(*_host, Content() / "settings", "boot", _services);
    platform::engine::Scenes::LoadScene("boot");
    // The start-up's network answers come in wall time while its timeouts
    // count frames: paced, a busy machine's slow server cannot make the
    // frames outrun the sign-in and the boot give up while it is answering.
    for (int i = 0; i < maxFrames && !_launcher->built() && !_closed; ++i) {
        if (!_launcher->error().empty()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        Step();
    }
    if (!_launcher->built()) return false;
    Step();  // the project context starts: the game manager enters Empty
    // The saved packs (the first one at least) download from the road's own
    // server before the menu, as they would have on a player's earlier run.
    if (auto* loader = Project().TryResolve<online::ILoader>()) {
        StepUntilAnswered([loader] { return !loader->IsLoadingLevelPack(); }, maxFrames);
    }
    // So does the shared content: a request waits until its group is on the device.
    if (auto* shared = Project().TryResolve<online::IBundleProvider>()) {
        shared->GetAssetFromBundleAsync("road-boot-check", {});
        StepUntilAnswered([shared] { return shared->IsReady(); }, maxFrames);
    }
    return true;
}

const std::string& LevelRoad::BootError() const {
    static const std::string kNotBooted = "not booted";
    static const std::string kNotBuilt = "the project context was not built in time";
    if (_launcher == nullptr) return kNotBooted;
    if (!_launcher->error().empty()) return _launcher->error();
    return kNotBuilt;
}

void LevelRoad::SettleDownloads() {
    if (!_assetsLooked) {
        if (_launcher == nullptr || !_launcher->built()) return;
        _assetsLooked = true;
        _assets = dynamic_cast<platform::assets::RemoteAssetSystem*>(
            Project().TryResolve<platform::assets::IRemoteAssetSystem>());
    }
    if (_assets == nullptr) return;
    const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (_assets->OperationsInFlight() > 0) {
        if (std::chrono::steady_clock::now() > bound) {
            throw std::runtime_error("the remote asset system's transfers did not answer within a minute");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _host->Dispatcher().Drain();
    }
}

void LevelRoad::Step(int frames) {
    for (int i = 0; i < frames && !_closed; ++i) {
        // As the game's loop stops: the window closed or the game quit, and
        // its final save on the way out.
        const bool quit = _mode == RoadMode::Game && _host->quitRequested();
        if (quit || (_pump && !_pump())) {
            _closed = true;
            if (_mode == RoadMode::Game) _finalSaved = apps::game::FinalSave();
            return;
        }
        SettleDownloads();
        _clock->Advance(kFrame);
        _host->Step(kFrame);
    }
}

bool LevelRoad::StepUntil(save::GameState state, int maxFrames) {
    for (int i = 0; i < maxFrames && !_closed && Game().GetCurrentState() != state; ++i) Step();
    return Game().GetCurrentState() == state;
}

platform::di::DiContainer& LevelRoad::Project() {
    platform::di::ProjectContext* project = _project.Get();
    if (project == nullptr) {
        project = platform::di::ProjectContext::Find();
        if (project == nullptr) throw std::logic_error("the game has no project context yet (before Boot built it)");
        _project = project;
    }
    return project->Container();
}
app::GameManager& LevelRoad::Game() { return Project().Resolve<app::GameManager>(); }
devtools::TestInputManager& LevelRoad::Input() {
    auto* input = dynamic_cast<devtools::TestInputManager*>(&Project().Resolve<app::IInputManager>());
    if (input == nullptr) {
        throw std::logic_error(
            "LevelRoad::Input: the test input manager is bound only on the harness's road; as the game, the touch "
            "input reads the host's input device (host().Input())");
    }
    return *input;
}
save::ISaveStorage& LevelRoad::Profile() { return *Project().Resolve<save::ISaveManager>().GetActiveStorage(); }

bool LevelRoad::ToMenu(int maxFrames) {
    // The game goes there by itself once its scene manager is ready.
    if (_mode == RoadMode::Harness) Game().ChangeState(save::GameState::Menu);
    auto& scenes = Project().Resolve<app::SceneManager>();
    auto shown = [&scenes] { return scenes.IsReady() && platform::engine::Scenes::GetActiveScene().name() == "menu"; };
    // Paced as the boot is: the menu's start may wait on answers in wall time.
    for (int i = 0; i < maxFrames && !_closed && !shown(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        Step();
    }
    return shown() && Game().GetCurrentState() == save::GameState::Menu;
}

bool LevelRoad::LoadLevel(int maxFrames) {
    const int level = Profile().GetCurrentLevel();
    // The level's pack first, as the menu's play does: a download when it is missing.
    auto& packs = Project().Resolve<online::PackManager>();
    packs.TryLoadLevelPack(level, online::EPackType::Simple);
    if (!StepUntilAnswered([&] { return packs.IsLoadedLevelPackForLevel(level, online::EPackType::Simple); },
                           maxFrames)) {
        return false;
    }
    // The scene document as the bundle cache holds it, read within this frame
    // so that it stands before the loading state's first tick.
    auto& assets = Project().Resolve<platform::assets::IRemoteAssetSystem>();
    auto lookup = assets.LoadResourceLocationsAsync("level_" + std::to_string(level));
    if (lookup.Status() != platform::assets::AsyncOperationStatus::Succeeded || lookup.Result().empty()) return false;
    // The briefing's play may have changed the state already.
    if (Game().GetCurrentState() != save::GameState::LevelLoading) Game().ChangeState(save::GameState::LevelLoading);
    if (_mode == RoadMode::Game) {
        const bool waiting = StepUntil(save::GameState::PreGameplay, maxFrames);
        // The scene manager's level: the loaded scene with a level context.
        for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
            platform::engine::Scene scene = platform::engine::Scenes::GetSceneAt(i);
            if (scene.isLoaded() && scene.FindObject("GameSceneContext") != nullptr) _level = scene;
        }
        return waiting;
    }
    platform::engine::Scenes::LoadSceneFromFile(lookup.Result().front().InternalId);
    _level = platform::engine::Scenes::GetSceneByName("level_" + std::to_string(level));
    return StepUntil(save::GameState::PreGameplay, maxFrames);
}

bool LevelRoad::StartLevel(int maxFrames) {
    // As the game the start tap is the person's: Input() says so.
    Input().Click(0.1f, platform::engine::Vector3{0, 0, 0});
    return StepUntil(save::GameState::Gameplay, maxFrames);
}

std::string LevelRoad::LevelState() {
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

platform::di::DiContainer* LevelRoad::LevelContainer() {
    if (!_level.isLoaded()) return nullptr;
    platform::engine::SceneObject* holder = _level.FindObject("GameSceneContext");
    auto* context = holder != nullptr ? holder->GetComponent<platform::di::SceneContext>() : nullptr;
    return context != nullptr ? context->Container() : nullptr;
}

devtools::GameSimulationController& LevelRoad::Simulate() {
    if (LevelContainer() == nullptr) throw std::logic_error("no level to simulate: " + LevelState());
    platform::di::DiContainer& level = *LevelContainer();
    _simulation = level.Instantiate<devtools::GameSimulationController>();
    _simulation->InjectSceneContext(level);
    _simulatedLevel = _level;
    return *_simulation;
}

int LevelRoad::SimulateUntilFinished(int maxFrames) {
    if (_simulation == nullptr) throw std::logic_error("no simulation to run: Simulate the level first (" + LevelState() + ")");
    int frames = 0;
    while (frames < maxFrames && !_simulation->IsSimulationFinished()) {
        _simulation->Tick();
        Step();
        ++frames;
    }
    return frames;
}

void LevelRoad::BackToMenu() {
    StopSimulation();
    Game().ChangeState(save::GameState::Menu);
    platform::engine::Scenes::LoadScene(kTestScene);
    Step(2);
}

void LevelRoad::StopSimulation() {
    // The controller holds its level's bus: once that level has unloaded
    // (a win's way back to the menu) there is nothing left to leave.
    if (_simulation && _simulatedLevel.isLoaded()) _simulation->Dispose();
    _simulation.reset();
}

void LevelRoad::Kill() {
    StopSimulation();
    _assets = nullptr;
    _assetsLooked = false;
    _launcher.reset();
    _host.reset();
}

std::filesystem::path LevelRoad::LevelScenePath(int level) const {
    return Content() / "packs" / "levels" / ("level_" + std::to_string(level) + ".json");
}

}  // namespace apps::play
