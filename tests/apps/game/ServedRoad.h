#pragma once
// What the road tests against the local server share: a content folder that
// answers the network probe, the boot's sign-in wait lengthened, and frames
// stepped a little real time apart until an answer has come.

#include "server/BackendServer.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace game_test {

// The content server's side of the local server: the network probe
// ("global/check.txt") answered.
struct ProbedContent {
    ProbedContent() {
        std::filesystem::create_directories(folder.path() / "global");
        std::ofstream(folder.path() / "global" / "check.txt") << "ok";
    }
    server::BackendServerOptions Options() const {
        server::BackendServerOptions options;
        options.contentDir = folder.path();
        return options;
    }
    test_support::TempDir folder;
};

// The probed content folder, and the simulated app store with the game's catalog.
struct ProbedStoreContent : ProbedContent {
    server::BackendServerOptions Options() const {
        server::BackendServerOptions options = ProbedContent::Options();
        options.storeCatalog = test_support::ContentDir() / "store" / "catalog.json";
        return options;
    }
};

// The road's backend client, its packs', its support tickets' and the
// autoplay bot's report addresses on the local server at `base`.
inline void PointAtBackend(LevelRoad& road, const std::string& base) {
    road.Write("settings/BackendClientSettings.json", R"({"ServerUrl": ")" + base + R"(", "RequestTimeoutSeconds": 10})");
    road.Write("settings/PackManagerInstaller.json",
               R"({"URLSettings": {"UrlGcdnPackServer": ")" + base + R"(/cdn/", "UrlBackendServer": ")" + base +
                   R"(/web", "UrlReportServer": ")" + base + R"(/report", "S3CommonDirectory": "common"}})");
    const std::filesystem::path support = road.Content() / "settings" / "HelpshiftSystemInstaller.json";
    nlohmann::ordered_json helpshift = nlohmann::ordered_json::parse(std::ifstream(support, std::ios::binary));
    helpshift["HelpshiftSettings"]["ApiUrl"] = base + "/support";
    road.Write("settings/HelpshiftSystemInstaller.json", helpshift.dump(2));
}

// The road's packs (and the network probe beside them) from the local
// server at `serverUrl`; the rest of the shipped pack settings stays.
inline void ServePacksFrom(LevelRoad& road, const std::string& serverUrl) {
    const std::filesystem::path settings = road.Content() / "settings" / "PackManagerInstaller.json";
    nlohmann::ordered_json packs = nlohmann::ordered_json::parse(std::ifstream(settings, std::ios::binary));
    packs["URLSettings"]["UrlGcdnPackServer"] = serverUrl + "/cdn/";
    road.Write("settings/PackManagerInstaller.json", packs.dump(2));
}

// The shipped challenge-time scripts ("challenge_settings*.txt") and the
// configuration list that names them, served by `content`; the road takes
// its packs from `serverUrl`, where the challenge manager downloads them.
inline void ServeChallengeScripts(const ProbedContent& content, LevelRoad& road, const std::string& serverUrl) {
    namespace fs = std::filesystem;
    const fs::path shipped = test_support::ContentDir() / "remote" / "1.0.0.1" / "common";
    const fs::path served = content.folder.path() / "1.0.0.1" / "common";
    fs::create_directories(served / "Android_GP");
    for (const auto& file : fs::directory_iterator(shipped)) {
        if (file.path().filename().string().starts_with("challenge_settings")) {
            fs::copy_file(file.path(), served / file.path().filename());
        }
    }
    fs::copy_file(shipped / "Android_GP" / "available_configs.json", served / "Android_GP" / "available_configs.json");
    ServePacksFrom(road, serverUrl);
}

// The road's frames outrun real time: on a loaded machine ten game seconds
// pass before the boot's sign-in is answered, and with the network probe
// refused nothing signs in later. The copy's boot waits 600.
inline void LengthenBootSignInWait(LevelRoad& road) {
    std::ifstream boot(road.Content() / "scenes" / "boot.json", std::ios::binary);
    std::string scene((std::istreambuf_iterator<char>(boot)), std::istreambuf_iterator<char>());
    const std::string shipped = "\"_networkTimeoutSeconds\": 10";
    if (const auto at = scene.find(shipped); at != std::string::npos) {
        scene.replace(at, shipped.size(), "\"_networkTimeoutSeconds\": 600");
    }
    road.Write("scenes/boot.json", scene);
}

// Frames (with the network's answers coming in wall time) until `done`; the
// bound only ends a wait that failed, and a loaded machine needs it long.
inline bool FramesUntil(LevelRoad& road, const std::function<bool()>& done,
                        std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        road.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
}

}  // namespace game_test
