// The content layer's services: the free-space check at 10 and 11 MB, the
// developer's level-group round, the screen kept awake while packs
// download, the common bundle provider's count and the icon locator's
// names, its warm cache and its answer when the atlas cannot come.
#include "core/enums/GameLevelGroup.h"
#include "fx/effects/outline/EOutlineType.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "online/packs/FreeSpaceManager.h"
#include "online/packs/ILoader.h"
#include "online/packs/LevelGroupHandler.h"
#include "online/packs/ResourceGuard.h"
#include "online/packs/ScreenUnsleepHandler.h"
#include "online/packs/bundles/CommonBundleProviderFromAddressable.h"
#include "online/packs/bundles/UIIconLocatorAddressable.h"
#include "platform/engine/host/Screen.h"
#include "platform/storage/FreeStorage.h"
#include "save/ISaveStorage.h"
#include "tests/online/packs/PacksWorld.h"

#include <stdexcept>

namespace {

using namespace packs_test;

// The query asks about the data folder: a host gives it one.
class FreeSpaceManagerTest : public test_support::HostFixture {};

// The cases at 10 and 11 show that the limit is exclusive: exactly ten megabytes free is not
// enough.
TEST_F(FreeSpaceManagerTest, RoomMeansMoreThanTenMegabytesAndAFailedQueryCountsAsRoom) {
    platform::signals::SignalBus bus;
    core::BaseLogHandler handler;
    core::LogSystem logSystem(core::GameVersion{"1.0"}, core::ELogType::Trace, core::ELogType::Info, handler);
    // `query` stands in for the platform's free-space query. The throwing lambda has to spell out
    // its return type, as a body that only throws would be deduced as void.
    struct Case {
        std::function<std::int64_t()> query;
        bool room;
    } cases[] = {
        {[] { return std::int64_t{10}; }, false},
        {[] { return std::int64_t{11}; }, true},
        {[]() -> std::int64_t { throw std::runtime_error("no statfs"); }, true},
    };
    for (const Case& c : cases) {
        // The replacement lives for one pass of the loop, so each case is measured with its own
        // query.
        platform::storage::ScopedFreeStorage free(c.query);
        online::FreeSpaceManager manager(bus, nullptr, nullptr, logSystem);
        EXPECT_EQ(manager.IsAviabilityFreeSpace(), c.room);
    }
    // The need is given in bytes and the free space in megabytes. With 11 free, a need of 10 *
    // 1048576 bytes fits, but 11 * 1048576 does not: the free space has to exceed the need.
    platform::storage::ScopedFreeStorage free([] { return std::int64_t{11}; });
    online::FreeSpaceManager manager(bus, nullptr, nullptr, logSystem);
    EXPECT_TRUE(manager.AviabilityNeedSpace(10 * 1048576));
    EXPECT_FALSE(manager.AviabilityNeedSpace(11 * 1048576));
}

// Each call moves one group on, B, C, D, E and then A, and fires one signal, the step from E back
// to A included.
TEST(LevelGroupHandlerTest, TheDevelopersRoundGoesThroughEveryGroupAndBackToA) {
    using core::GameLevelGroup;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<online::LevelGroupChangedSignal>();
    int changes = 0;
    auto token = bus.Subscribe<online::LevelGroupChangedSignal>([&] { ++changes; });
    core::BaseLogHandler handler;
    core::LogSystem logSystem(core::GameVersion{"1.0"}, core::ELogType::Trace, core::ELogType::Info, handler);
    test_support::ProfileSaveManager saves;
    online::LevelGroupHandler groups(bus, saves, logSystem);
    std::vector<GameLevelGroup> seen;
    for (int i = 0; i < 5; ++i) {
        groups.LevelGroupChange();
        // Read from the saved profile, so the test also shows that the handler stores the new
        // group there.
        seen.push_back(saves.profile.GetLevelGroup());
    }
    EXPECT_EQ(seen, (std::vector<GameLevelGroup>{GameLevelGroup::B, GameLevelGroup::C, GameLevelGroup::D,
                                                 GameLevelGroup::E, GameLevelGroup::A}));
    EXPECT_EQ(changes, 5);
}

// Adds the services under test to the packs world through its bindMore hook.
class PackServicesTest : public PacksWorld {
protected:
    // bindMore has to be set before Start, which runs it just before building the container. The
    // screen handler is never resolved by a test, so NonLazy is what brings it to life before the
    // first pack loads. Start(false) leaves the collector out, so only packs a test makes itself
    // are downloaded.
    void StartServices() {
        bindMore = [](platform::di::DiContainer& c) {
            c.Bind<online::ResourceGuard>().FromNewComponentOnNewGameObject().WithGameObjectName("ResourceGuard").AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<online::CommonBundleProviderFromAddressable>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<online::UIIconLocatorAddressable>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<online::ScreenUnsleepHandler>().AsSingle().NonLazy();
        };
        Start(false);
    }
    online::UIIconLocatorAddressable& Icons() { return container->Resolve<online::UIIconLocatorAddressable>(); }
    online::CommonBundleProviderFromAddressable& Provider() {
        return container->Resolve<online::CommonBundleProviderFromAddressable>();
    }
};

TEST_F(PackServicesTest, TheProviderCountsItsRequestsUntilTheyAreAnsweredAndCachesWhatItLoaded) {
    StartServices();
    auto& provider = Provider();
    std::vector<std::string> answers;
    // Both requests go out before any frame runs, so neither can be finished when the count of 2
    // is checked.
    provider.GetAssetFromBundleAsync("hello", [&](std::optional<std::string> text) { answers.push_back(text.value_or("<none>")); });
    provider.GetAssetFromBundleAsync("nothing here", [&](std::optional<std::string> text) { answers.push_back(text.value_or("<none>")); });
    EXPECT_FALSE(provider.IsReady());
    EXPECT_EQ(provider.LoadingOps(), 2);
    // Waits for readiness, not for two answers: the missing address lowers the count but never
    // calls back, so a wait for a second answer would run into the deadline.
    ASSERT_TRUE(FramesUntil([&] { return provider.IsReady(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"hello"}) << "a missing address never calls back";
    // No frame is stepped before the next check, so a callback put off to a later frame would fail
    // it.
    provider.GetAssetFromBundleAsync("hello", [&](std::optional<std::string> text) { answers.push_back(text.value_or("<none>")); });
    EXPECT_EQ(answers.size(), 2u) << "answered from the cache before the call returns";
    EXPECT_TRUE(provider.IsReady());
    std::shared_ptr<const platform::engine::SpriteAtlas> atlas;
    provider.GetAtlas("ResourcesUI", [&](std::shared_ptr<const platform::engine::SpriteAtlas> found) { atlas = found; });
    ASSERT_TRUE(FramesUntil([&] { return atlas != nullptr; }));
    // "hello" was loaded as well, yet the guard holds one object: texts are not kept there.
    EXPECT_EQ(container->Resolve<online::ResourceGuard>().ReferencedObjects().size(), 1u) << "a shared atlas is held";
}

// The sprite name is put together from the enum names and the atlas turns it into a file: Wood
// with 2 asks for "Wood2" and gets "wood_2.png", while Red and Fat ask for "OutlineRedFat" and get
// "outline.png".
TEST_F(PackServicesTest, IconsAreNamedAfterTheirTypesAndWaitingRequestsAreAnsweredInOrder) {
    StartServices();
    auto& icons = Icons();
    std::vector<std::string> answers;
    auto keep = [&](const std::string& sprite) { answers.push_back(sprite); };
    icons.GetResourceIconAsync(level::EResourceType::Wood, keep);
    icons.GetFlyingResourceIconAsync(level::EResourceType::Wood, 2, keep);
    EXPECT_TRUE(answers.empty()) << "the atlas is not there yet";
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    // From here the atlas is loaded, so the three requests are answered inside the call and need
    // no frames.
    icons.GetResourceTapIconAsync(level::EResourceType::Wood, keep);
    icons.GetOutlineIconAsync(fx::EOutlineType::Red, level::EOutlineThickness::Fat, keep);
    // The atlas has no sprite for Bone. That gives an empty name but does not count as a failed
    // atlas.
    icons.GetResourceIconAsync(level::EResourceType::Bone, keep);
    EXPECT_EQ(answers, (std::vector<std::string>{"wood.png", "wood_2.png", "wood_tap.png", "outline.png", ""}));
    EXPECT_FALSE(icons.AtlasFailed());
}

TEST_F(PackServicesTest, AnAtlasThatCannotComeAnswersEveryWaitingAndLaterRequestWithNoSprite) {
    // SetUp has already built the bundles. Deleting just the file, before the services start,
    // leaves a bundle that the catalog still lists but the server cannot deliver.
    fs::remove(BundleFile("common_assets_all"));
    StartServices();
    auto& icons = Icons();
    std::vector<std::string> answers;
    auto keep = [&](const std::string& sprite) { answers.push_back(sprite); };
    icons.GetResourceIconAsync(level::EResourceType::Wood, keep);
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    // Asked after the failure is known: the empty answer comes at once, without a new wait.
    icons.GetResourceIconAsync(level::EResourceType::Wood, keep);
    EXPECT_EQ(answers, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(icons.AtlasFailed());
    // Reset empties the recorder before each test, so an error found here was logged during this
    // one.
    bool logged = false;
    for (const auto& entry : log->entries) logged = logged || entry.type == platform::log::LogType::Error;
    EXPECT_TRUE(logged);
}

// Two downloads overlap, so a handler that let the screen sleep after the first finished pack
// would be caught.
TEST_F(PackServicesTest, TheScreenStaysAwakeWhileAnyPackDownloads) {
    using platform::engine::Screen;
    using platform::engine::SleepTimeout;
    StartServices();
    // The asset system has to be initialised before packs are asked to load.
    ASSERT_TRUE(Ready());
    auto first = MakePack(1);
    auto second = MakePack(2);
    first->Load(online::EPackSource::Network);
    second->Load(online::EPackSource::Network);
    // Checked before any frame: the start of the load alone has to keep the screen awake.
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    ASSERT_TRUE(FramesUntil([&] { return first->IsLoad() || second->IsLoad(); }));
    // Either pack may finish first, and both may finish within the same frame; in that case there
    // is no halfway state to check.
    if (!(first->IsLoad() && second->IsLoad())) {
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep) << "one pack still downloads";
    }
    ASSERT_TRUE(FramesUntil([&] { return first->IsLoad() && second->IsLoad(); }));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

}  // namespace
