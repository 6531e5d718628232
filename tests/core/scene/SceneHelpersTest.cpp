/*
 * These tests set up small scenes, files and host settings and check what the scene, platform,
 * path, resource-stack and Base64 helpers make of them. The scene tests share a host fixture,
 * whose application settings and data folder stand in for the running game. Several helpers read
 * that shared state when called, so a test must set the platform, load the scene or enable the
 * component before it asserts. The stack and Base64 tests work on plain values and need no host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/Base64Helper.h"
#include "core/scene/EmptyParentDisableHelper.h"
#include "core/runtime/Exceptions.h"
#include "core/scene/GameObjectExtensions.h"
#include "core/runtime/GamePlatformHelper.h"
#include "core/runtime/GooglePlayGamesChecker.h"
#include "core/scene/PathHelper.h"
#include "core/collections/ResourceStackArrayExtensions.h"
#include "core/diagnostics/TestDetector.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/support/HostFixture.h"

namespace {

using namespace platform::engine;
using core::GameObjectExtensions;

class SceneHelpersTest : public test_support::HostFixture {};

TEST_F(SceneHelpersTest, ScenePathNamesEveryAncestorFromTheRoot) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject& panel = SceneObject::Create("Panel");
    SceneObject& play = SceneObject::Create("Play");
    panel.SetParent(&canvas);
    play.SetParent(&panel);
    EXPECT_EQ(GameObjectExtensions::GetScenePath(play), "/Canvas/Panel/Play");
    EXPECT_EQ(GameObjectExtensions::GetScenePath(SceneObject::Create("Root")), "/Root");
}

TEST_F(SceneHelpersTest, EmptyParentDisableHelperHidesAContainerWithoutVisibleChildrenWhenEnabled) {
    SceneObject& empty = SceneObject::Create("Empty");
    // The object has no children when the helper is added, and adding it already counts as
    // enabling, so the object is inactive by the next line.
    empty.AddComponent<core::EmptyParentDisableHelper>();
    EXPECT_FALSE(empty.activeSelf());

    SceneObject& list = SceneObject::Create("List");
    SceneObject& hidden = SceneObject::Create("Hidden");
    SceneObject& shown = SceneObject::Create("Shown");
    hidden.SetParent(&list);
    shown.SetParent(&list);
    // One child is hidden before the helper is added, so its check sees one hidden and one shown
    // child; a single visible child is enough to keep the list active.
    hidden.SetActive(false);
    auto& helper = list.AddComponent<core::EmptyParentDisableHelper>();
    EXPECT_TRUE(list.activeSelf());

    // Only the moment of enabling counts: hiding the last child changes nothing
    // until the helper is enabled again.
    shown.SetActive(false);
    EXPECT_TRUE(list.activeSelf());
    // Turning the helper off and on repeats the check, which now finds both children hidden.
    helper.SetEnabled(false);
    helper.SetEnabled(true);
    EXPECT_FALSE(list.activeSelf());
}

TEST_F(SceneHelpersTest, DesktopPlatformsAreTheStandalonePlayers) {
    // The editor names are listed as false on purpose: running on a desktop system is not enough,
    // it has to be a player.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"OSXPlayer", true},    {"WindowsPlayer", true}, {"LinuxPlayer", true},    {"WSAPlayerX86", true},
        {"WSAPlayerX64", true}, {"WSAPlayerARM", true},  {"Android", false},       {"IPhonePlayer", false},
        {"LinuxEditor", false}, {"OSXEditor", false},    {"WindowsEditor", false}, {"PS4", false},
    };
    for (const auto& [name, desktop] : cases) {
        host().Application().platform = name;
        EXPECT_EQ(core::GamePlatformHelper::IsDesktopPlatform(), desktop) << name;
    }
}

TEST_F(SceneHelpersTest, PlayServicesCheckFailsWithoutTheAndroidBridge) {
    EXPECT_THROW(core::GooglePlayGamesChecker::IsPlayServicesAvailable(), core::InvalidOperationException);
}

TEST_F(SceneHelpersTest, TestModeNeedsAnInitTestSceneOutsideTheContainersOwnFolder) {
    // The folders are created first because an output stream does not create them. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before its path
    // goes to the loader.
    const auto write = [this](const std::filesystem::path& relative) {
        const auto file = dataPath() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"objects": []})";
        return file;
    };
    EXPECT_FALSE(core::TestDetector::CheckTestMode());
    Scenes::LoadSceneFromFile(write("scenes/InitTestInput.json"));
    EXPECT_TRUE(core::TestDetector::CheckTestMode());
    // The file name has the same InitTest start as the scene above, so only its folder can turn
    // the answer to false.
    Scenes::LoadSceneFromFile(write("platform/di/scenes/InitTestContext.json"));
    EXPECT_FALSE(core::TestDetector::CheckTestMode());
    // InitTest in the middle of the name does not count.
    Scenes::LoadSceneFromFile(write("scenes/MenuInitTest.json"));
    EXPECT_FALSE(core::TestDetector::CheckTestMode());
}

TEST_F(SceneHelpersTest, PathsAreJoinedToTheContentFolder) {
    host().Application().streamingAssetsPath = "/app/content";
    EXPECT_EQ(core::PathHelper::GetPath("settings/a.json"), "/app/content/settings/a.json");
    // An absolute argument replaces the content folder instead of being appended to it.
    EXPECT_EQ(core::PathHelper::GetPath("/etc/other"), "/etc/other");
}

struct CountedStack {
    int ResourceType = 0;
    int ResourceCount = 1;
    // Equality covers both fields, so {1, 3} and {1, 5} differ although their type is the same.
    bool operator==(const CountedStack&) const = default;
    CountedStack Copy() const { return *this; }
};

TEST(ResourceStackArrayExtensionsTest, MergesOnlyStacksEqualInTypeAndCount) {
    using core::ResourceStackArrayExtensions;
    const std::vector<CountedStack> one{{7, 3}};
    const std::vector<CountedStack> two{{7, 3}, {7, 3}};
    // The first {7, 3} of the second list equals the one in the first list and raises it to {7,
    // 6}. The next {7, 3} no longer equals that entry, so it is appended.
    EXPECT_EQ(ResourceStackArrayExtensions::Concat(one, two), (std::vector<CountedStack>{{7, 6}, {7, 3}}));
    EXPECT_EQ(one, (std::vector<CountedStack>{{7, 3}}));
    EXPECT_EQ(two, (std::vector<CountedStack>{{7, 3}, {7, 3}}));

    EXPECT_TRUE(ResourceStackArrayExtensions::Concat(std::vector<CountedStack>{}, std::vector<CountedStack>{}).empty());
    // {1, 5} matches no entry in both fields and goes to the end, while {2, 3} merges in place
    // into {2, 6}.
    EXPECT_EQ(ResourceStackArrayExtensions::Concat(std::vector<CountedStack>{{1, 3}, {2, 3}},
                                                   std::vector<CountedStack>{{1, 5}, {2, 3}}),
              (std::vector<CountedStack>{{1, 3}, {2, 6}, {1, 5}}));
}

TEST(Base64HelperTest, EncodesAndDecodesRawBytes) {
    using core::Base64Helper;
    // The inputs of one, two and three bytes cover two, one and no padding signs. The last one
    // needs its explicit length of 4, since it starts with a zero byte that would otherwise end
    // the string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\x00\xFF\x1F\x8B", 4), "AP8fiw=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Helper::Base64Encode(bytes), text);
        EXPECT_EQ(Base64Helper::Base64Decode(text), bytes);
    }
    // Line breaks inside the text are skipped, so the two groups decode as one run.
    EXPECT_EQ(Base64Helper::Base64Decode("Zm9v\r\nYmFy"), "foobar");
    // In order: a length that is not a multiple of four, a character outside the alphabet, too
    // much padding, padding in front, and data after padding.
    for (const char* bad : {"Zm9", "Zm%v", "Z===", "=Zm9", "Zg==Zg=="}) {
        EXPECT_THROW(Base64Helper::Base64Decode(bad), core::FormatException) << bad;
    }
}

}  // namespace
