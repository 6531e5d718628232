// The web service connection and the cached download as the assembled game
// installs them, against the local server: the shipped project context on a
// copy of the content whose addresses point at it.

#include "apps/game/ProjectContext.h"
#include "online/network/CacheJson.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/backend/ServerApiContextException.h"
#include "online/web/DatabaseManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/scene/Scenes.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Runs the game's project context against a local HTTP server and checks a cached download and a
// web service sign-in end to end. The served folder is filled first, the server starts on it, and
// its base URL is then written into a temporary copy of the game's content, which the host and the
// launcher read. The tests resolve services from the launched context and step frames until
// asynchronous results settle. The order of the fixture's members carries this chain.
struct ServedWebContent {
    ServedWebContent() {
        fs::create_directories(folder.path() / "global");
        std::ofstream(folder.path() / "global" / "check.txt") << "ok";
        std::ofstream(folder.path() / "config.json") << "{\"a\":1}";
    }
    test_support::TempDir folder;
};

// Writing the settings file truncates the copied one, so only the keys given here remain. With a
// base of B, the pack address becomes B/cdn/ and the backend address B/web.
struct GameContent {
    explicit GameContent(const std::string& base) {
        fs::copy(test_support::ContentDir(), copy.path() / "content", fs::copy_options::recursive);
        std::ofstream(copy.path() / "content" / "settings" / "PackManagerInstaller.json")
            << R"({"URLSettings": {"UrlGcdnPackServer": ")" << base << R"(/cdn/", "UrlBackendServer": ")" << base
            << R"(/web", "UrlReportServer": ")" << base << R"(/report", "S3CommonDirectory": "common"}})";
    }
    fs::path Path() const { return copy.path() / "content"; }
    test_support::TempDir copy;
};

server::BackendServerOptions Serving(const fs::path& folder) {
    server::BackendServerOptions options;
    options.contentDir = folder;
    return options;
}

class WebServicesInGameTest : public ::testing::Test {
protected:
    // Members are built in declaration order, whatever the order here: the server needs the filled
    // folder, the content needs the server's URL and the world needs the content's path.
    // Reordering the fields would break this.
    WebServicesInGameTest() : server(Serving(served.folder.path())), content(server.BaseUrl()), world(content.Path()) {}
    void SetUp() override {
        launcher = std::make_unique<apps::game::ProjectContextLauncher>(world.host(), content.Path() / "settings", "boot");
        platform::engine::Scenes::LoadScene("empty");
        // A fatal failure here skips the test body, so no test resolves from a context that was
        // not built.
        ASSERT_TRUE(launcher->built()) << launcher->error();
        world.StepSeconds(0.5f);
    }
    void TearDown() override {
        // The scenes go while the launcher still exists, and both go before the world, which is a
        // member and outlives this call.
        world.DestroyScenes();
        launcher.reset();
    }
    template <class T>
    T& Resolve() {
        return platform::di::ProjectContext::Find()->Container().template Resolve<T>();
    }
    // The limit is ten seconds of real time, not of game time, since the server answers on its own
    // clock. The condition is asked again after the loop, so it must bear repeated calls, and one
    // met by the last frame still counts.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    ServedWebContent served;
    test_support::BackendServerFixture server;
    GameContent content;
    test_support::HostHarness world;
    std::unique_ptr<apps::game::ProjectContextLauncher> launcher;
};

TEST_F(WebServicesInGameTest, TheCachedDownloadKeepsItsCopyInTheDataFolder) {
    auto& handler = Resolve<online::CacheableDownloadHandler>();
    auto text = handler.GetData(server.BaseUrl() + "/cdn/config.json");
    // The text alone is not enough to wait for: file work may still be pending, and the folder is
    // counted below.
    ASSERT_TRUE(FramesUntil([&] { return !text.IsPending() && handler.PendingFileWork() == 0; }));
    // No longer pending can also mean rejected, so this comes before the value is read.
    ASSERT_TRUE(text.IsResolved());
    EXPECT_EQ(text.Value(), "{\"a\":1}");
    EXPECT_EQ(handler.Folder(), world.dataPath() / "cfg");
    EXPECT_EQ(std::distance(fs::directory_iterator(handler.Folder()), fs::directory_iterator()), 1);
}

TEST_F(WebServicesInGameTest, AReplacedProfileWithAnAccountSignsInToTheWebService) {
    auto& manager = Resolve<online::DatabaseManager>();
    world.StepSeconds(0.5f);
    // The baseline for the sign-in: half a second of frames passes without a connection, so the
    // later one follows from the account and the signal.
    EXPECT_TRUE(manager.GetAPIAsync().IsPending()) << "a new player has no account";

    test_support::BackendHttpClient http(server.Port());
    http.PostForm("/web/user/register", {{"login", "player@example.test"}, {"password", "secret-1"}, {"name", "P"},
                                         {"language", "en"}, {"api_version", "3"}});
    save::ISaveStorage* profile = Resolve<save::ISaveManager>().GetActiveStorage();
    ASSERT_NE(profile, nullptr);
    profile->UserRegister();
    profile->SetUserLogin(std::string("player@example.test"));
    profile->SetUserPassword(std::string("secret-1"));
    // Fired only once login and password are both set, so whoever reads the profile on this signal
    // finds the whole account.
    platform::di::ProjectContext::Find()->Container().Bus().Fire(save::SaveReloadSignal{});
    ASSERT_TRUE(FramesUntil([&] { return manager.IsConnected(); }));
    EXPECT_TRUE(manager.GetAPIAsync().IsResolved());
    EXPECT_EQ(profile->GetJson().find("secret-1"), std::string::npos) << "the password is in the credential store";

    // The connection checks the game state when the older save arrives.
    server.TestCall("/test/web_save", {{"login", "player@example.test"}, {"save", "{}"}});
    const online::ServerApi api = manager.GetAPIAsync().Value();
    // The same request made and answered in the menu succeeds, which ties the later rejection to
    // the change of state.
    auto inMenu = api.GetSaveData();
    ASSERT_TRUE(FramesUntil([&] { return !inMenu.IsPending(); }));
    EXPECT_TRUE(inMenu.IsResolved());
    auto loading = api.GetSaveData();
    // The request was made in the menu and no frame has run since, so the rejection shows that the
    // state is judged when the answer is handled, not only at the call.
    Resolve<app::GameManager>().ChangeState(save::GameState::LevelLoading);
    ASSERT_TRUE(FramesUntil([&] { return !loading.IsPending(); }));
    ASSERT_TRUE(loading.IsRejected());
    try {
        // Rethrowing the stored error lets the handlers check its type as well as its text; any
        // other type ends in the catch-all and fails the test.
        std::rethrow_exception(loading.Error());
    } catch (const online::ServerApiContextException& error) {
        EXPECT_STREQ(error.what(), "ServerApi context exception, expecting Menu state, not LevelLoading");
    } catch (...) {
        ADD_FAILURE() << "a context failure";
    }
}

}  // namespace
