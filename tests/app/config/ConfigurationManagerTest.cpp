// The configuration manager: named INI files of the configuration folder,
// loaded once, and names that would leave the folder.

#include "app/config/ConfigurationManager.h"
#include "app/config/ConfigurationManagerInstaller.h"
#include "core/runtime/Exceptions.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using app::ConfigurationManager;
using ::testing::HasSubstr;

namespace {

// The configuration folder is "cfg" inside a temporary root, which leaves room for a file next to
// it that a name with ".." could reach.
class ConfigurationManagerTest : public test_support::HostFixture {
protected:
    ConfigurationManagerTest() {
        Write("cfg/game.ini", "[Main]\nspeed=3\nname = \"Orchard\"\n");
        Write("cfg/levels/goals.ini", "[tmp]\ncount=5\n");
        Write("secret.ini", "[s]\npassword=hunter2\n");  // beside the folder, never to be read
    }
    // Creates the folders on the way and replaces an existing file. The stream is a temporary, so
    // it is flushed and closed when the statement ends and the file can be read right after the
    // call.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = root.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Base() const { return (root.path() / "cfg").string(); }

    test_support::TempDir root;
};

TEST_F(ConfigurationManagerTest, AnswersLookupsOfLoadedFiles) {
    // Names are paths relative to the folder, with forward slashes and without the ".ini" ending.
    ConfigurationManager manager(Base(), {"game", "levels/goals"});
    // Section and key ignore case, so "main" and "SPEED" find `speed` under [Main]; the quotes
    // around a value are not part of it.
    EXPECT_EQ(manager.GetValue("game", "main", "SPEED").ToInt(), 3);
    EXPECT_EQ(manager.GetValue("game", "Main", "name").GetString(), "Orchard");
    EXPECT_EQ(manager.GetValue("levels/goals", "tmp", "count").ToInt(), 5);
    // Compares addresses: a key that is not there yields the one shared default object, not a
    // fresh empty value.
    EXPECT_EQ(&manager.GetValue("game", "Main", "missing"), &app::IniValue::Default);

    EXPECT_THROW(manager.GetFile("Game"), app::IniFileNotLoadedException);  // names match exactly
    EXPECT_THROW(manager.GetValue("other", "Main", "speed"), app::IniFileNotLoadedException);

    // Reading a missing section adds it to the loaded document.
    EXPECT_EQ(manager.GetFile("game").Count(), 1u);
    EXPECT_EQ(manager.GetSection("game", "Extra").Count(), 0u);
    EXPECT_EQ(manager.GetFile("game").Count(), 2u);
}

TEST_F(ConfigurationManagerTest, LoadsANameOnce) {
    ConfigurationManager manager(Base(), {});
    manager.LoadFile("game");
    // Changes the file behind the manager's back. The second load finds the name already present
    // and does not read again, so the value stays 3 and not 9.
    Write("cfg/game.ini", "[Main]\nspeed=9\n");
    manager.LoadFile("game");
    EXPECT_EQ(manager.GetValue("game", "Main", "speed").ToInt(), 3);
    EXPECT_THROW(manager.LoadFile("GAME"), std::filesystem::filesystem_error);  // another name: read anew
    EXPECT_THROW(manager.LoadFile("absent"), std::filesystem::filesystem_error);
    // The constructor loads its list at once, so one absent file makes the construction itself
    // fail.
    EXPECT_THROW(ConfigurationManager(Base(), {"game", "absent"}), std::filesystem::filesystem_error);
}

TEST_F(ConfigurationManagerTest, RefusesNamesOutsideTheFolder) {
    ConfigurationManager manager(Base(), {});
    // Covers climbing out directly and through a subfolder, absolute paths, an empty name and an
    // embedded zero byte. The explicit length 6 keeps the characters after that zero in the
    // string.
    const std::vector<std::string> names = {"../secret", "levels/../../secret", "/etc/passwd",
                                            (root.path() / "secret").string(), "", std::string("game\0x", 6)};
    for (const std::string& name : names) {
        EXPECT_THROW(manager.LoadFile(name), core::ArgumentException) << name;
        EXPECT_THROW(manager.GetFile(name), app::IniFileNotLoadedException) << name;
    }
    // The check looks at where the path ends up, not at whether it contains "..". The file is kept
    // under the name as given, so the lookup has to use the same spelling.
    manager.LoadFile("levels/../game");  // stays inside: allowed
    EXPECT_EQ(manager.GetValue("levels/../game", "Main", "speed").ToInt(), 3);
}

TEST_F(ConfigurationManagerTest, InstallerBindsTheFolderOfTheAppData) {
    // Set before Install, because the installer joins its relative base path to this folder.
    host().Application().streamingAssetsPath = root.path();
    platform::di::DiContainer container;
    container.Install<app::ConfigurationManagerInstaller>(app::ConfigurationManagerSettings{"cfg", {"game"}});
    container.Build();
    auto& manager = container.Resolve<ConfigurationManager>();
    EXPECT_EQ(manager.BasePath(), std::filesystem::path(Base()));
    EXPECT_EQ(manager.GetValue("game", "Main", "speed").ToInt(), 3);

    // Install itself must refuse a base that leaves the folder, and the message has to name the
    // setting at fault. Each base gets a new container, so one refusal cannot affect the next.
    for (const char* base : {"..", "../cfg", "/tmp"}) {
        platform::di::DiContainer refused;
        try {
            refused.Install<app::ConfigurationManagerInstaller>(app::ConfigurationManagerSettings{base, {}});
            ADD_FAILURE() << base;
        } catch (const platform::di::DiException& error) {
            EXPECT_THAT(error.what(), HasSubstr("BasePath")) << base;
        }
    }
}

// Installed without settings, so base path and file list come from the content folder's own asset;
// the expected path is normalised to compare equal.
TEST_F(ConfigurationManagerTest, InstallerReadsTheShippedAsset) {
    platform::di::DiContainer container;
    container.Install<app::ConfigurationManagerInstaller>();
    container.Build();
    EXPECT_EQ(container.Resolve<ConfigurationManager>().BasePath(),
              std::filesystem::absolute(test_support::ContentDir() / "cfg").lexically_normal());
}

}  // namespace
