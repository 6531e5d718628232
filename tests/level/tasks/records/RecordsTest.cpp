// Resource stacks and the small designer records of map objects: the values
// stored in level data (enumeration numbers and spellings), comparisons of
// stacks, and the defaults a designer relies on.

#include "level/tasks/entities/EVirtualLayer.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/settings/WorkerBuildingSettings.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/worker/EWorkerState.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace tasks_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// Plain value types are checked here without a container, a scene or a fixture: every test builds
// its own values, calls them and compares the results, so the tests share no state and may run in
// any order. The first test pins enumeration numbers and spellings, because level data refers to
// them and a shifted entry would give old data another meaning. Later tests cover the arithmetic
// and comparison rules of stacks, classification by type, defaults of fresh settings records and
// the mapping from height to floor.
TEST(ResourceTypesTest, StoredNumbersAndNamesStayAsLevelDataHasThem) {
    EXPECT_EQ(core::EnumValues<EResourceType>().size(), 191u);
    EXPECT_EQ(static_cast<int>(EResourceType::Food), 0);
    EXPECT_EQ(static_cast<int>(EResourceType::HardGem), 5);
    EXPECT_EQ(static_cast<int>(EResourceType::Flour), 22);
    EXPECT_EQ(static_cast<int>(EResourceType::QNFishingHook), 190);
    EXPECT_EQ(core::EnumValues<level::EMoveType>().size(), 153u);
    // None is 10 and not 0, so a zeroed move type is not None. Records that want None by default
    // have to set it themselves.
    EXPECT_EQ(static_cast<int>(level::EMoveType::None), 10);
    EXPECT_EQ(static_cast<int>(level::EMoveType::MilkBottle), 152);
    // Value 27 carries a Cyrillic capital Es (U+0421, bytes D0 A1) in place of a Latin C.
    EXPECT_EQ(core::EnumName(static_cast<level::EMoveType>(27)), "Furniture\xD0\xA1hair");
    // The entry right after 27 is pinned as well, so an insertion or removal near the odd spelling
    // shows up as a wrong name here.
    EXPECT_EQ(core::EnumName(static_cast<level::EMoveType>(28)), "FurnitureBed");
}

TEST(ResourceStackTest, NewStackHoldsOneFood) {
    const ResourceStack stack;
    EXPECT_EQ(stack.ResourceCount, 1);
    EXPECT_EQ(stack.ResourceType, EResourceType::Food);
}

TEST(ResourceStackTest, RemoveResourceStopsAtZeroAndIgnoresOtherTypes) {
    ResourceStack three(3, EResourceType::Wood);
    // The type is compared before anything is subtracted: taking 5 Food from 3 Wood leaves 3.
    three.RemoveResource(ResourceStack(5, EResourceType::Food));
    EXPECT_EQ(three.ResourceCount, 3);
    // 3 - 5 would be -2; the count is held at 0 instead, and the caller gets no remainder from
    // this check.
    three.RemoveResource(ResourceStack(5, EResourceType::Wood));
    EXPECT_EQ(three.ResourceCount, 0);
}

TEST(ResourceStackTest, MultiplyAndCopyMakeIndependentStacks) {
    ResourceStack bones(2, EResourceType::Bone);
    // The product is a new stack, 2 * 3 = 6 of the same type; the operand must still read 2
    // further down.
    ResourceStack six = bones * 3;
    ResourceStack copy = bones.Copy();
    // Changing the copy would show up in bones if the two shared their data.
    copy.ResourceCount = 9;
    EXPECT_EQ(six, ResourceStack(6, EResourceType::Bone));
    EXPECT_EQ(bones.ResourceCount, 2);
    EXPECT_TRUE(bones.Equals(ResourceStack(2, EResourceType::Bone)));
    // Equals looks at the count as well as the type: 2 Bone against 9 Bone is not equal.
    EXPECT_FALSE(bones.Equals(copy));
}

TEST(ResourceStackTest, ComparisonsHoldOnlyWithinOneType) {
    const ResourceStack wood4(4, EResourceType::Wood);
    const ResourceStack wood1(1, EResourceType::Wood);
    const ResourceStack food1(1, EResourceType::Food);
    struct Case {
        const char* name;
        bool actual;
        bool expected;
    };
    // Two rules are easy to break here. Stacks of different types have no order, so every ordering
    // between them is false and only != holds. A missing stack ranks below a present one for > and
    // <, yet >= and <= against it are both false, so >= cannot be rewritten as "not <": for 4w
    // against missing, < is false and >= is false too.
    const Case cases[] = {
        {"4w >= 4w", wood4 >= ResourceStack(4, EResourceType::Wood), true},
        {"4w <= 4w", wood4 <= ResourceStack(4, EResourceType::Wood), true},
        {"4w > 1w", wood4 > wood1, true},
        {"1w < 4w", wood1 < wood4, true},
        {"4w >= 1f", wood4 >= food1, false},
        {"4w > 1f", wood4 > food1, false},
        {"1f < 4w", food1 < wood4, false},
        {"1w == 1f", wood1 == food1, false},
        {"1w != 1f", wood1 != food1, true},
        {"4w > missing", wood4 > nullptr, true},
        {"missing < 4w", nullptr < wood4, true},
        {"4w >= missing", wood4 >= nullptr, false},
        {"4w <= missing", wood4 <= nullptr, false},
        {"4w == missing", wood4 == nullptr, false},
        {"4w != missing", wood4 != nullptr, true},
        {"4w < missing", wood4 < nullptr, false},
    };
    // EXPECT lets the loop go on after a failure, and the name tells which comparison was wrong.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(ResourceStackTest, ToStringIsCountAndLowerInitial) {
    // Only the first letter of the type name is printed, in lower case, so types with the same
    // initial, such as Food and Flour, look alike in this text.
    EXPECT_EQ(ResourceStack(3, EResourceType::Wood).ToString(), "3w");
    EXPECT_EQ(ResourceStack(12, EResourceType::HardGem).ToString(), "12h");
}

TEST(ResourceDescriptionTest, MetaAndCustomPipelineTypes) {
    // Walking the whole enumeration means that a newly added type is checked too: it must be
    // neither meta nor custom pipeline until this test is changed with it.
    for (const EResourceType type : core::EnumValues<EResourceType>()) {
        const bool meta = type == EResourceType::HardGem || type == EResourceType::Time || type == EResourceType::EnergyDrink;
        EXPECT_EQ(level::ResourceDescription::IsMetaResource(type), meta) << core::EnumName(type);
        EXPECT_EQ(level::ResourceDescription::IsCustomPipelineResource(type), type == EResourceType::Flour);
    }
}

TEST(WorkerStateTest, BusyMeansBusyOrWaiting) {
    using level::EWorkerState;
    EXPECT_FALSE(level::EWorkerStateExtention::IsBusy(EWorkerState::InBuilding));
    EXPECT_FALSE(level::EWorkerStateExtention::IsBusy(EWorkerState::Free));
    EXPECT_TRUE(level::EWorkerStateExtention::IsBusy(EWorkerState::Busy));
    EXPECT_TRUE(level::EWorkerStateExtention::IsBusy(EWorkerState::Waiting));
}

TEST(SettingsRecordsTest, NewRecordsCarryTheirDefaults) {
    const level::BalanceSettings balance;
    EXPECT_EQ(balance.MoveType, level::EMoveType::None);
    EXPECT_EQ(balance.MoveTypeBefore, level::EMoveType::None);
    const level::TaskMarkerSettings marker;
    EXPECT_EQ(marker.CancelButtonPosition, platform::engine::Vector3(0, 1, 0));
    EXPECT_EQ(marker.Position, platform::engine::Vector3(0, 0, 0));
    EXPECT_TRUE(level::PathSettings{}.Attached);
    EXPECT_TRUE(level::AppearanceSettings{}.UseAnimationForJumping);
    EXPECT_EQ(level::OutlineSettings{}.Thickness, level::EOutlineThickness::Fat);
    EXPECT_FLOAT_EQ(level::AdditionalResourceDropSettingsWeighed{}.ResourceScale, 1.0f);
}

TEST(SettingsRecordsTest, HighlightTimesLieBetweenTwentyAndThirtySeconds) {
    // Nothing is set on the record, so the 20 to 30 range comes from its defaults, and a time can
    // be drawn even while Enabled is false.
    const level::HighlightSettings highlight;
    EXPECT_FALSE(highlight.Enabled);
    // The fixed seed gives the same 200 draws on each run, so a failure can be repeated.
    platform::random::SeededRandom random(7);
    for (int i = 0; i < 200; ++i) {
        const float time = highlight.GetRandomTime(random);
        EXPECT_GE(time, 20.0f);
        EXPECT_LE(time, 30.0f);
    }
}

TEST(SettingsRecordsTest, HintPositionFallsBackToUp) {
    // All four positions differ, so a direction mapped to the wrong field cannot pass unnoticed.
    level::HintSettings hint;
    hint.UpPosition = {0, 1};
    hint.RightPosition = {1, 0};
    hint.DownPosition = {0, -1};
    hint.LeftPosition = {-1, 0};
    EXPECT_EQ(hint.GetPosition(level::EHintPositionType::Right), hint.RightPosition);
    EXPECT_EQ(hint.GetPosition(level::EHintPositionType::Down), hint.DownPosition);
    EXPECT_EQ(hint.GetPosition(level::EHintPositionType::Left), hint.LeftPosition);
    EXPECT_EQ(hint.GetPosition(level::EHintPositionType::Up), hint.UpPosition);
    // 9 is none of the four directions above; such a number must yield the Up position rather than
    // fail.
    EXPECT_EQ(hint.GetPosition(static_cast<level::EHintPositionType>(9)), hint.UpPosition);
}

TEST(SettingsRecordsTest, ReverseIconTwiceRestoresTheOffsets) {
    level::WorkerBuildingSettings settings;
    settings.WorkerIcons = {{1.5f, 2.0f}, {-0.5f, 1.0f}};
    // A real copy is needed, since ReverseIcon changes the offsets in place.
    const auto original = settings.WorkerIcons;
    settings.ReverseIcon();
    // Only x changes sign: (1.5, 2) becomes (-1.5, 2). A second call negates it again, which is
    // why two calls cancel out.
    EXPECT_EQ(settings.WorkerIcons[0], platform::engine::Vector3(-1.5f, 2.0f));
    settings.ReverseIcon();
    EXPECT_EQ(settings.WorkerIcons, original);
}

TEST(SubLevelTest, FloorsAreBandsOfEighteenUnitsByHeight) {
    using level::ESubLevelType;
    // A boundary height belongs to the upper floor: -9 is still Main and -9.01 is already
    // SubDown0. Each further edge lies 18 lower, so SubDown0 ends at -9 - 18 = -27 and SubDown4 at
    // -9 - 5 * 18 = -99. Main has no upper limit and SubDown5 no lower one, hence the samples at
    // 100 and -500.
    const std::pair<float, ESubLevelType> cases[] = {
        {100.0f, ESubLevelType::Main},    {-9.0f, ESubLevelType::Main},      {-9.01f, ESubLevelType::SubDown0},
        {-27.0f, ESubLevelType::SubDown0}, {-27.5f, ESubLevelType::SubDown1}, {-99.0f, ESubLevelType::SubDown4},
        {-99.5f, ESubLevelType::SubDown5}, {-500.0f, ESubLevelType::SubDown5},
    };
    // The floor lookup works on a manager made without a container, so it must not come to depend
    // on injected objects.
    const level::SubLevelManager manager;
    for (const auto& [y, floor] : cases) {
        EXPECT_EQ(manager.GetSubLevelTypeForObject({3.0f, y, 0.0f}), floor) << y;
    }
}

}  // namespace
}  // namespace tasks_test
