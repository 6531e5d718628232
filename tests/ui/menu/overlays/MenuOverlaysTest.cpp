// The menu's tester labels and the access switch, from a small template:
// visibility by build type and flags, the version and user id texts (plain
// text), and the switch following the access type.
#include "app/access/GameAccessManager.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/BackendSignals.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/RunningABTests.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/overlays/MenuOverlays.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Instantiates one small overlay template in a scene container under a project container and reads
// the outcome as active flags and label texts. Build wires the project bindings over fakes and
// real managers, loads the template and steps a frame; the tests then read objects by path through
// Part and TextOf. Profile, test and promotion data that the first display depends on is set
// before Build. Later changes reach the overlays through signals on the project bus or through
// calls on the promotion manager, so a changed value alone is not expected to move a label.
class Remote final : public test_support::FakeRemoteSettingsManager {
public:
    std::string GetVersion() const override { return "42"; }
};

// The overlays under one root, each visible state read on its object.
class Root : public platform::engine::Behaviour {
public:
    // Has to match the type name of the template's root component, which is also the name the
    // fixture registers it under.
    static constexpr std::string_view ClassName = "OverlayRoot";
};

// Paths inside the template start at the top ("Root/Promo/Invite"), while Part looks below the
// root ("Promo/Invite"). RewardReady and Finished share the Reward object, so turning off the
// objects of other states must not hide one that the current state also lists. VersionAlways and
// the access switches have no Label child, so only their active state can be read.
constexpr const char* kOverlays = R"({"objects": [{"name": "Root", "components": [{"type": "OverlayRoot"}], "children": [
  {"name": "AB", "components": [{"type": "UIABIdentificators"}],
   "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
  {"name": "Version", "components": [{"type": "UIVersionDisplay", "ShowID": true}],
   "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
  {"name": "VersionAlways", "components": [{"type": "UIVersionDisplay", "ShowOnlyInQA": false}]},
  {"name": "UserId", "components": [{"type": "UIUserIdDisplay"}],
   "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
  {"name": "LifesOnly", "components": [{"type": "UIGameAccessSwitch", "GameAccessType": "Lifes"}]},
  {"name": "EnergyOnly", "components": [{"type": "UIGameAccessSwitch", "GameAccessType": "Energy"}]},
  {"name": "Promo", "components": [{"type": "Button"}, {"type": "UIButton2022"}, {"type": "HSPromoButton",
     "TargetButton": "Root/Promo", "StateObjects": [{"State": "NotClicked", "Object": "Root/Promo/Invite"},
     {"State": "RewardReady", "Object": "Root/Promo/Reward"}, {"State": "Finished", "Object": "Root/Promo/Reward"}]}],
   "children": [{"name": "Invite"}, {"name": "Reward"}]}]}]})";

class MenuOverlaysTest : public WindowFixture {
protected:
    // The component types are registered and the prefab text written here, before a test calls
    // Build, because Build loads "Overlays" by name and creates the components from their type
    // names.
    MenuOverlaysTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        platform::di::RegisterComponentOnce<Root>(host().Components(), "OverlayRoot");
        WriteContent("prefabs/Overlays.json", kOverlays);
        host().Application().version = "1.2.3";
    }
    // Set the profile, the running tests and the promotion settings before this call if the first
    // display should show them: the components are created in here. The build type is the one
    // input that differs between the tests' worlds.
    void Build(core::GameVersionType type) {
        version = core::GameVersion{"1.2.3.4", type};
        BuildProject([this](DiContainer& c) {
            // The signals are declared on the project container, whose bus the tests fire on; the
            // overlays live in the child scene container and still hear them.
            c.DeclareSignal<online::UserRegisteredOnBackendSignal>();
            c.DeclareSignal<online::ABTestSettingsChangedSignal>();
            c.Bind<online::ABTestManager>().FromInstance(abTests.Manager());
            c.DeclareSignal<app::GameAccessTypeChangedSignal>();
            c.Bind<core::GameVersion>().FromInstance(version);
            c.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<meta::CrossPromoButtonUpdatedSignal>();
            // Made on resolution because the manager needs the container's bus. Until then the
            // optional is empty, so a test may use promo only after Build, which counts on the
            // template's button having asked for it.
            c.Bind<meta::CrossPromoButtonManager>()
                .FromMethod([this](DiContainer& container) -> meta::CrossPromoButtonManager& {
                    // The settings come through a callback instead of a fixed value, so fields a
                    // test changes on the shared object are there the next time the manager asks.
                    promo.emplace([this] { return promoSettings; }, saves, container.Bus(), nullptr, nullptr);
                    return *promo;
                })
                .AsSingle();
        });
        scene = std::make_unique<DiContainer>(project.get());
        // NonLazy makes the container's Build create the prefab without anybody resolving Root;
        // AsSingle makes the Resolve below return that same instance, not a second copy of the
        // overlays.
        scene->Bind<Root>().FromComponentInNewPrefab(platform::engine::Template::Load("Overlays")).AsSingle().NonLazy();
        scene->Build();
        // One frame passes before the first assertion, so the tests read the overlays after they
        // have started.
        Step(1);
        root = &scene->Resolve<Root>();
    }
    // Finds inactive objects too, which the hidden-state checks rely on. The path must exist,
    // since the result is dereferenced at once.
    platform::engine::SceneObject& Part(const char* path) { return *root->gameObject().Find(path); }
    // Needs an object that carries a Text component, which here means one of the Label children.
    std::string TextOf(const char* path) { return Part(path).GetComponent<platform::ui::Text>()->text(); }

    // Declaration order matters: logSystem takes logHandler in its initialiser and abTests takes
    // saves, so the handler and the saves have to come first.
    core::BaseLogHandler logHandler;
    // The log system has its own QA version, independent of the type given to Build, so a
    // production world still gets the same logging.
    std::optional<core::LogSystem> logSystem{std::in_place, core::GameVersion{"1.0.0.0", core::GameVersionType::QA},
                                             core::ELogType::Trace, core::ELogType::Info, logHandler};
    std::shared_ptr<online::RemotePromoSettings> promoSettings = std::make_shared<online::RemotePromoSettings>();
    std::optional<meta::CrossPromoButtonManager> promo;
    core::GameVersion version;
    Remote remote;
    test_support::ProfileSaveManager saves;
    test_support::RunningABTests abTests{saves};
    Root* root = nullptr;
};

TEST_F(MenuOverlaysTest, AProductionBuildHidesTheTesterLabelUnlessItsFlagIsOff) {
    Build(core::GameVersionType::Prod);
    // The template leaves ShowOnlyInQA unset on this object and it still hides, so the option
    // counts as on by default.
    EXPECT_FALSE(Part("Version").activeSelf());
    EXPECT_FALSE(Part("AB").activeSelf());
    EXPECT_TRUE(Part("VersionAlways").activeSelf()) << "ShowOnlyInQA off";
}

// Two-option tests come before multiple-option ones, whatever the order they started in.
TEST_F(MenuOverlaysTest, ABLabelListsTheRunningOptionsOneALineAndFollowsTheirChanges) {
    auto more = std::make_shared<online::MultipleTestGeneric>(online::ABTests::Economy, 0,
                                                               std::vector<std::string>{"eco_a", "eco_b"}, false);
    // The option is an index from zero: 1 picks "eco_b" out of {"eco_a", "eco_b"}, and that text
    // is the label's second line.
    more->SelectedOption = 1;
    saves.profile.SetRunningMultipleTests<online::IMultipleTest>({more});
    // A two-option test has no option names, so its state is listed as ENABLED for true and
    // DISABLED for false. It is started after the economy test, yet stands on the first line.
    abTests.SetRunningTest(online::ABTests::Hints, true);
    Build(core::GameVersionType::QA);
    EXPECT_TRUE(Part("AB").activeSelf());
    EXPECT_EQ(TextOf("AB/Label"), "ENABLED\neco_b");
    // The running test has changed but the label must keep its old text; it is built again only
    // when the settings signal arrives.
    abTests.SetRunningTest(online::ABTests::Hints, false);
    EXPECT_EQ(TextOf("AB/Label"), "ENABLED\neco_b") << "nothing announced yet";
    project->Bus().Fire(online::ABTestSettingsChangedSignal{});
    EXPECT_EQ(TextOf("AB/Label"), "DISABLED\neco_b");
}

TEST_F(MenuOverlaysTest, VersionAndUserIdFollowTheRegistration) {
    Build(core::GameVersionType::QA);
    EXPECT_EQ(TextOf("Version/Label"), "v1.2.3.42");
    // Nobody is registered yet, so the user id object is off and the version label ends without an
    // id, although ShowID is set.
    EXPECT_FALSE(Part("UserId").activeSelf());
    // Both profile changes come before the signal, because the overlays read the profile when it
    // fires; in the other order they would show the state before the login.
    saves.profile.UserRegister();
    saves.profile.SetUserLogin(std::string("<i>player</i>"));
    project->Bus().Fire(online::UserRegisteredOnBackendSignal{});
    // The login contains markup on purpose: the angle brackets must arrive as &lt; and &gt;, so
    // the id is displayed as typed instead of styling the label.
    EXPECT_EQ(TextOf("Version/Label"), "v1.2.3.42 - &lt;i&gt;player&lt;/i&gt;");
    EXPECT_TRUE(Part("UserId").activeSelf());
    EXPECT_EQ(TextOf("UserId/Label"), "&lt;i&gt;player&lt;/i&gt;");
}

TEST_F(MenuOverlaysTest, AccessSwitchShowsItsObjectOnlyInItsMode) {
    Build(core::GameVersionType::QA);
    EXPECT_FALSE(Part("LifesOnly").activeSelf()) << "the access starts at Energy";
    EXPECT_TRUE(Part("EnergyOnly").activeSelf());
    // The mode travels in the signal itself; one signal has to turn one object on and the other
    // off. An object switched off must therefore go on listening, or LifesOnly could never come
    // back.
    project->Bus().Fire(app::GameAccessTypeChangedSignal{save::EGameAccessType::Lifes});
    EXPECT_TRUE(Part("LifesOnly").activeSelf());
    EXPECT_FALSE(Part("EnergyOnly").activeSelf());
}

TEST_F(MenuOverlaysTest, PromotionButtonFollowsTheStateWhileThePromotionIsEnabled) {
    // Enabled and given an id before Build, yet the button stays hidden at first: the manager has
    // no state to show until the settings are reported as loaded.
    promoSettings->Enable = true;
    promoSettings->PromoId = "other_game";
    Build(core::GameVersionType::QA);
    EXPECT_FALSE(Part("Promo").activeSelf()) << "NotInitialized";
    promo->OnSettingsLoaded();
    promo->SetState(meta::CrossPromoButtonManager::EState::RewardReady);
    EXPECT_TRUE(Part("Promo").activeSelf());
    EXPECT_TRUE(Part("Promo/Reward").activeSelf());
    EXPECT_FALSE(Part("Promo/Invite").activeSelf()) << "only the objects of the state shown";
    // Moving between two visible states has to swap the objects: Invite comes on and Reward, lit a
    // moment ago, goes off.
    promo->SetState(meta::CrossPromoButtonManager::EState::NotClicked);
    EXPECT_TRUE(Part("Promo/Invite").activeSelf());
    EXPECT_FALSE(Part("Promo/Reward").activeSelf());
    // The manager is told through OnSettingsLoaded that the settings changed. RewardReady, which
    // showed the button above, is then set again to prove that the disabled promotion outweighs
    // the state.
    promoSettings->Enable = false;
    promo->OnSettingsLoaded();
    promo->SetState(meta::CrossPromoButtonManager::EState::RewardReady);
    EXPECT_FALSE(Part("Promo").activeSelf()) << "the promotion is off";
}

}  // namespace
}  // namespace ui_test
