/*
 * Builds a project and a menu in which chest widgets run against real managers, while the network,
 * clock, ads and economy are plain values a test can change. BuildChests creates the managers in
 * the order of their dependencies and binds them, then Make turns a JSON document into objects
 * injected by the menu's container. Settings read during construction belong before BuildChests,
 * and Make has to come after it. The managers refer to one another and to the rig's members, so
 * the order in which those members are declared matters.
 */
#pragma once
// The menu's chest widgets over the real chest manager, ad rules (a
// scripted ad provider), level groups and level record: a project with the
// reward windows' services, a menu container with its managers and the
// spotlight overlay, and widgets made from small templates with a scripted
// skeleton. The server clock is a number the test sets.

#include "devtools/DevModeCommandSignal.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/abtests/ABTestManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/NetworkSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/scene/Template.h"
#include "tests/support/ReadyAds.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/rewards/DailyClockRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/chests/UILevelChestOld.h"

#include <optional>
#include <string>

namespace ui_test {

using ChestRigAds = test_support::ReadyAds;

// Read afresh on each call, so a test can go offline in the middle of a run.
struct ChestRigNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return online; }
    bool online = true;
};

// One number in seconds feeds both time calls, so they cannot disagree. Loaded and trusted are
// separate flags, and clearing one leaves the time itself unchanged.
struct ChestRigClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        // Seconds become whole milliseconds, with any smaller part cut off: 1000.5 gives
        // 1,000,500.
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(static_cast<std::int64_t>(now * 1000.0)));
    }
    double GetTotalSeconds() const override { return now; }
    bool IsTimeLoaded() const override { return loaded; }
    bool IsTrustedTime() const override { return trusted; }
    double now = 1'000'000.0;
    bool loaded = true;
    bool trusted = true;
};

// Reports no creation date, so rules that depend on the profile's age have none to work with.
struct ChestRigProfileAge final : meta::IBackendProfileAge {
    std::optional<core::DateTime> GetProfileCreated() const override { return std::nullopt; }
};

class ChestRigEconomy final : public meta::IEconomicSystem {
public:
    // Returns a reference to the member, so changes a test makes after the build are seen at the
    // next read.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// A skeleton whose animations the widgets name, one second each.
inline std::string ChestRigSkeleton() {
    // A single component object without a document around it, meant to be placed inside a
    // "components" list. A widget that plays a further animation needs its name added here.
    return R"({"type": "SkeletonGraphic", "skeletonData": {"skins": ["simple", "super"], "animations": {
        "open": {"duration": 1}, "idle_closed": {"duration": 1}, "idle_opened": {"duration": 1},
        "unlock": {"duration": 1}, "animation2": {"duration": 1}, "open_noads": {"duration": 1}}}})";
}

class ChestWidgetsRig : public RewardWindowFixture {
protected:
    static constexpr int kMaxLevel = 100;

    ChestWidgetsRig() {
        // The component types have to be registered before a document that names them is made into
        // objects.
        ui::RegisterMenuComponents(host().Components());
        // The defaults leave the ad chest available: level 10 is above the minimum of 5. Tests
        // change them before or after the build as needed.
        saves.profile.SetCurrentLevel(10);
        adSettings.AdChestEnabled = true;
        adSettings.AdChestMinimumLevel = 5;
        adSettings.AdChestIntervalInMinutes = 60;
        economy.economy.ChestSetSettings.LevelCompleteCount = 10;
        economy.economy.ChestSetSettings.LevelChestOverridedLevels = {5};
    }
    // Disposes the menu while the managers and fakes below still exist. The base class's
    // destructor runs after this class's members are gone, which would be too late for widgets
    // that use them on the way out. The check allows for a test that disposed the menu itself.
    ~ChestWidgetsRig() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
    }

    // The world; `more` binds into the project, `window` into the menu.
    void BuildChests(const std::function<void(DiContainer&)>& more = {}, const std::function<void(DiContainer&)>& window = {}) {
        BuildWorld(
            [&](DiContainer& c) {
                // The signals are declared before the managers are made, since those receive the
                // bus in their constructors.
                c.DeclareSignal<meta::AdSignal>();
                c.DeclareSignal<app::ApplicationPauseSignal>();
                c.DeclareSignal<online::NetworkTimeReloadedSignal>();
                c.DeclareSignal<online::NetworkStatusChangedSignal>();
                c.DeclareSignal<online::ABTestSettingsChangedSignal>();
                c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
                c.DeclareSignal<meta::ChestGetSignal>();
                c.DeclareSignal<save::SaveReloadSignal>();
                c.DeclareSignal<devtools::DevModeCommandSignal>();
                c.DeclareSignal<ui::SetLevelChestOpenedSignal>();
                // The order below is fixed by the dereferences: the ad system needs the server
                // clock, the chest manager needs the completed levels and the ad system, and the
                // bindings need them all. An optional used before its emplace is undefined
                // behaviour.
                serverClock.emplace(c.Bus(), nullptr, nullptr, serverTime);
                ads.emplace(adSettings, adSettings, adSettings, adSettings, profileAge, nullptr, saves, *serverClock,
                            c.Bus(), provider, nullptr, &mediation, nullptr);
                // This manager and the chest manager get chestBus, not the project's bus. What is
                // fired there does not reach widgets listening on the project, so tests fire the
                // chest signals on project->Bus() themselves.
                completed.emplace(saves, chestBus);
                chestManager.emplace(nullptr, &stock, saves, nullptr, &*completed, nullptr, &*ads, economy, nullptr,
                                     chestBus, nullptr, nullptr);
                groups.emplace(c.Bus(), saves, kMaxLevel);
                c.Bind<app::GameManager>().FromInstance(*groups->game);
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                c.Bind<meta::AdSystem>().FromInstance(*ads);
                c.Bind<level::LevelCompletedManager>().FromInstance(*completed);
                c.Bind<online::INetworkManager>().FromInstance(network);
                c.Bind<online::INetworkTimeManager>().FromInstance(clock);
                // Runs last, when the rig's own services are built and bound, so a test's extra
                // bindings can use them.
                if (more) more(c);
            },
            [&](DiContainer& m) {
                // The scene object owns the overlay; the rig keeps a plain pointer for FadeShows,
                // which answers false before the build.
                fade = &SceneObject::Create("CircleFade").AddComponent<ui::CircleFadeUpperground>();
                m.Bind<ui::CircleFadeUpperground>().FromInstance(*fade);
                if (window) window(m);
            });
    }

    // An object from a document, injected by the menu's container; its
    // widgets hook their buttons when they start (the next frame they show).
    SceneObject& Make(const std::string& document) {
        SceneObject& object = platform::engine::Object::Instantiate(platform::engine::Template::Parse(document, "chest"));
        // Injection comes before the object's first frame, because the widgets use their services
        // as soon as they start.
        menu->InjectGameObject(object);
        return object;
    }
    void Fire(save::GameState to) {
        // This signal is fired as a shared pointer, unlike the ones fired by value elsewhere in
        // these tests.
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->NewGameState = to;
        project->Bus().Fire(signal);
    }
    static bool Shown(SceneObject* object) { return object != nullptr && object->activeSelf(); }
    // Gives the entry playing on track 0, or null when the object, its skeleton or a current
    // animation is missing, or the skeleton is not valid.
    static platform::anim::TrackEntry* Track(SceneObject& owner, const std::string& path) {
        SceneObject* found = owner.Find(path);
        auto* skeleton = found != nullptr ? found->GetComponent<platform::anim::SkeletonGraphic>() : nullptr;
        return skeleton != nullptr && skeleton->valid() ? skeleton->animationState()->GetCurrent(0) : nullptr;
    }
    static float TimeScale(SceneObject& owner, const std::string& path) {
        SceneObject* found = owner.Find(path);
        auto* skeleton = found != nullptr ? found->GetComponent<platform::anim::SkeletonGraphic>() : nullptr;
        // -1 marks a missing object or skeleton, so it cannot be mistaken for 0, an animation held
        // still.
        return skeleton != nullptr ? skeleton->timeScale() : -1.0f;
    }
    bool FadeShows() const { return fade != nullptr && fade->IsShowing(); }
    // Level n completed: the completed count is n + 1.
    void Completed(int level) { completed->LevelCompleted(level, false, false); }

    meta::AdSettings adSettings;
    DailyClockRig::ServerTime serverTime;
    // The ad system takes its time from this clock, built over serverTime, while widgets get the
    // fake `clock`. Moving clock.now therefore does not move the ad system's time.
    std::optional<online::NetworkTimeManager> serverClock;
    ChestRigAds provider;
    ChestRigProfileAge profileAge;
    meta::MediationPlatformSettings mediation;
    ChestRigNetwork network;
    ChestRigClock clock;
    ChestRigEconomy economy;
    platform::signals::SignalBus chestBus;
    // These are optional because they need the container's bus and are made in BuildChests.
    // Members are destroyed in reverse order, so the chest manager goes before the completed
    // levels, the ad system and chestBus it points to; keep each one below what it uses.
    std::optional<meta::AdSystem> ads;
    std::optional<level::LevelCompletedManager> completed;
    std::optional<meta::ChestManager> chestManager;
    std::optional<LevelGroupsRig> groups;
    ui::CircleFadeUpperground* fade = nullptr;
};

}  // namespace ui_test
