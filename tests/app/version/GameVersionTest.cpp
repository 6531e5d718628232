// The build's version record, dotted version comparison, and the level-group
// helpers of the version installer.

#include "app/version/Version.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/runtime/Exceptions.h"
#include "core/runtime/GameVersion.h"
#include "platform/di/DiContainer.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using app::Version;
using app::VersionManagerInstaller;
using core::GameLevelGroup;
using core::GameVersion;
using core::GameVersionType;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Compare returns only the sign, -1, 0 or 1. The third argument caps how many leading parts are
// looked at, and the first pair of numbers that differs within the cap decides. Text that can't be
// parsed never throws here; it counts as equal, as a whole or part by part.
TEST(VersionCompareTest, SignOfTheDifferenceOverTheFirstParts) {
    struct Case {
        const char* a;
        const char* b;
        int digits;
        int expected;
    };
    const Case cases[] = {
        {"2.11", "2.12.0.0", 2, 0},          // fewer than three parts on one side
        {"1.2.3.4", "1.2.4.0", 3, -1},
        {"1.2.3.4", "1.2.3.9", 3, 0},        // the differing part is not checked
        {"1.2.3.4", "1.2.3.9", 4, -1},
        {"1.2.4.0", "1.2.3.4", 3, 1},
        {"1.x.3.4", "1.5.3.4", 4, 0},        // an unparsable part is passed over
        {"1.x.3.4", "1.5.2.4", 4, 1},        // ... and the next part decides
        {"1.10.0", "1.9.0", 2, 1},           // numbers, not texts
        {"2.0.0.0", "10.0.0.0", 1, -1},
        {"1.2.3", "1.2.3.4", 4, 0},          // parts beyond the shorter text
        {"1.2.3.4", "1.2.3.4", 4, 0},
        {"", "1.2.3.4", 4, 0},
        {"1.2.3.4", "", 4, 0},
        {"1.2.3.4", "2.2.3.4", 0, 0},
        {"1.2.3.4", "2.2.3.4", -1, 0},
        {" 1.2.3", "+2.2.3", 1, -1},         // integer texts allow blanks and a sign
        {"-1.0.0", "0.0.0", 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Version::Compare(c.a, c.b, c.digits), c.expected)
            << "Compare(\"" << c.a << "\", \"" << c.b << "\", " << c.digits << ")";
    }
}

// The Version constructor is stricter than the text Compare: it needs at least four numeric parts.
// A fifth part is dropped and leading zeros vanish, so "1.02.3.4.77" becomes 1.2.3.4.
TEST(VersionCompareTest, VersionObjectsParseFourPartsAndCompareByTheirText) {
    const Version v("1.02.3.4.77");
    EXPECT_EQ(v, Version(1, 2, 3, 4));
    EXPECT_EQ(v.Result(), "1.2.3.4");
    // The third part decides as a number, 3 < 10, so the result is -1; as text "3" would sort
    // after "10".
    EXPECT_EQ(Version::Compare(Version(1, 2, 3, 4), Version(1, 2, 10, 0), 3), -1);
    EXPECT_EQ(Version::Compare(Version(3, 0, 0, 0), Version(2, 99, 99, 99), 4), 1);

    // In order: too few parts, a letter in a part, no text, and a part too large for a 32-bit int.
    // Compare treats the first three kinds as equal, so code that needs an error must build a
    // Version.
    for (const char* bad : {"1.2.3", "1.a.3.4", "", "1.2.3.99999999999"}) {
        EXPECT_THROW(Version{bad}, core::FormatException) << bad;
    }
}

// The short version drops the last part and the major version the last two. The typed version is
// the short one for Prod, the full text with Q or S for QA and Stage, and the full text alone for
// a type outside the enum.
TEST(GameVersionTest, DerivedValues) {
    struct Case {
        const char* version;
        GameVersionType type;
        const char* shortVersion;
        const char* majorVersion;
        const char* typedVersion;
        int versionCode;
    };
    const Case cases[] = {
        {"3.4.5.6", GameVersionType::Prod, "3.4.5", "3.4", "3.4.5", 3000 + 400 + 5 + 6 + 4200},
        {"3.4.5.6", GameVersionType::QA, "3.4.5", "3.4", "3.4.5.6Q", 7611},
        {"3.4.5.6", GameVersionType::Stage, "3.4.5", "3.4", "3.4.5.6S", 7611},
        {"3.4.5.6", static_cast<GameVersionType>(7), "3.4.5", "3.4", "3.4.5.6", 7611},
        {"2.15.3.1", GameVersionType::Prod, "2.15.3", "2.15", "2.15.3", 7704},
        {"1.0.0.0", GameVersionType::QA, "1.0.0", "1.0", "1.0.0.0Q", 5200},
        {"1.x.0.0", GameVersionType::QA, "1.x.0", "1.x", "1.x.0.0Q", 1000},
        {"2", GameVersionType::Prod, "", "", "", 6200},
        {"", GameVersionType::Prod, "", "", "", 1000},
        {"1.2.3.4.5", GameVersionType::Prod, "1.2.3.4", "1.2.3", "1.2.3.4", 1000 + 200 + 3 + 4 + 5 + 4200},
        {"3000000.0.0.0", GameVersionType::Prod, "3000000.0.0", "3000000.0", "3000000.0.0", 1000},  // leaves int
    };
    for (const Case& c : cases) {
        const GameVersion version{c.version, c.type};
        SCOPED_TRACE(c.version);
        EXPECT_EQ(version.ShortVersion(), c.shortVersion);
        EXPECT_EQ(version.MajorVersion(), c.majorVersion);
        EXPECT_EQ(version.TypedVersion(), c.typedVersion);
        EXPECT_EQ(version.VersionCode(), c.versionCode);
    }
    EXPECT_EQ(GameVersion::GetPlatform(), "Android_GP");
}

// A group's enum number serves as its index into the values, so the order A to E is part of the
// contract: reordering the enum would hand groups each other's values.
TEST(LevelGroupTest, GroupsAndPerGroupValues) {
    EXPECT_THAT(VersionManagerInstaller::GetLevelGroups(),
                ElementsAre(GameLevelGroup::A, GameLevelGroup::B, GameLevelGroup::C, GameLevelGroup::D, GameLevelGroup::E));
    EXPECT_THAT(VersionManagerInstaller::GetLevelGroupsAsString(), ElementsAre("A", "B", "C", "D", "E"));

    // One list has a value for each group and the other stops after B, which makes D and E fall
    // outside it.
    const std::vector<int> five = {10, 11, 12, 13, 14};
    const std::vector<int> two = {20, 21};
    EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(GameLevelGroup::A, five), 10);
    EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(GameLevelGroup::D, five), 13);
    EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(GameLevelGroup::B, two), 21);
    EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(GameLevelGroup::E, two), 20);  // shorter: the first
    // Index 9 lies past the end as well, so a number outside the enum gets the first value instead
    // of an error.
    EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(static_cast<GameLevelGroup>(9), five), 10);
    // An empty list has no first value to fall back on, so this is the case that throws.
    EXPECT_THROW(VersionManagerInstaller::GetLevelGroupValue(GameLevelGroup::A, std::vector<int>{}),
                 core::ArgumentException);

    const std::string a = "a", b = "b", c = "c";
    // The overload with three values gives A the first, B the second and the remaining groups the
    // third. The table is indexed by the enum number, which must therefore run from 0 to 4.
    const std::array<const char*, 5> expected = {"a", "b", "c", "c", "c"};
    for (GameLevelGroup group : VersionManagerInstaller::GetLevelGroups()) {
        EXPECT_EQ(VersionManagerInstaller::GetLevelGroupValue(group, a, b, c), expected[static_cast<int>(group)]);
    }
}

// Tests that build a container run on the host fixture; the plain tests above need only static
// calls and values.
class VersionManagerInstallerTest : public test_support::HostFixture {};

TEST_F(VersionManagerInstallerTest, LogsTheVersionAndBindsTheRecord) {
    // Created before the container is set up, so that the version line is written while the log is
    // recording.
    app_test::RecordedLog log;
    platform::di::DiContainer container;
    container.Install<VersionManagerInstaller>(app::VersionManagerSettings{{"2.15.3.1", GameVersionType::Stage}});
    container.Build();
    const GameVersion& version = container.Resolve<GameVersion>();
    EXPECT_EQ(version.Version, "2.15.3.1");
    EXPECT_EQ(version.VersionType, GameVersionType::Stage);
    // Contains accepts other log lines around this one, so extra logging during the build doesn't
    // fail the test.
    EXPECT_THAT(log.Lines(), Contains("Log: [Info] Version: 2.15.3.1"));
}

// Installing without settings makes the installer supply the version record itself.
TEST_F(VersionManagerInstallerTest, ReadsTheShippedAsset) {
    platform::di::DiContainer container;
    container.Install<VersionManagerInstaller>();
    container.Build();
    // Compare gives 0 for empty text or fewer than three parts, so a result of 1 also proves that
    // a usable version with a part above zero was read.
    EXPECT_EQ(Version::Compare(container.Resolve<GameVersion>().Version, "0.0.0.0", 4), 1);
}

}  // namespace
