// The save system as the project context builds it: deferred saves at the
// end of the frame, immediate saves, the change handler, the save on
// teardown, and the cloud save's binding.

#include "LogRecorder.h"

#include "core/runtime/ApplicationSignals.h"
#include "core/runtime/GameVersion.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "online/backend/BackendManager.h"
#include "online/backend/save/CloudSaveBackend.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/NeighbourSignals.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveManagerInstaller.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace save_test {
namespace {

using platform::engine::FramePhase;

class SaveManagerInstallerTest : public test_support::HostFixture {
protected:
    // The subscriptions count through `this` and belong to the container's bus, so they go first
    // and the container after them. Both go here, while the HostFixture base is still alive.
    ~SaveManagerInstallerTest() override {
        _tokens.clear();
        container.reset();
    }

    // The project context's part that the save system needs: the version,
    // the game manager's pause signal, the backend facade its pushes go
    // through (with no server: it stays signed out) and, when asked, the meta
    // signals.
    void Build(bool metaSignals = false) {
        container = std::make_unique<platform::di::DiContainer>();
        container->BindInstance(core::GameVersion{"2.0.0.1", core::GameVersionType::Prod});
        container->DeclareSignal<core::ApplicationPauseSignal>();
        container->DeclareSignal<app::GameStateChangedSignalPtr>();
        container->DeclareSignal<online::NetworkErrorSignal>();
        container->DeclareSignal<online::NetworkForceCheckSignal>();
        container->DeclareSignal<online::NetworkStatusChangedSignal>();
        container->Bind<app::AsyncManager>().FromNewComponentOnNewGameObject().AsSingle();
        container->BindInstance(online::UrlSettings{});
        container->BindInterfacesAndSelfTo<online::NetworkManager>().AsSingle();
        container->BindInterfacesAndSelfTo<online::BackendManager>().AsSingle();
        // Only the stock-change test asks for these signals. The other tests show that the
        // installer also builds where nobody has declared them.
        if (metaSignals) {
            container->DeclareSignal<save::BoosterCountChangedSignal>();
            container->DeclareSignal<save::BonusCountChangedSignal>();
            container->DeclareSignal<save::StarsUpdatedSignal>();
            container->DeclareSignal<save::EnergyCountChangedSignal>();
        }
        container->Install<save::SaveManagerInstaller>();  // content/settings/SaveManagerInstaller.json
        container->Build();
        // The counters start after Build has returned, so they hold the saves made by the test's
        // own steps and not anything fired during construction.
        _tokens.push_back(container->Bus().Subscribe<save::SaveSignal>([this] { ++saves; }));
        _tokens.push_back(container->Bus().Subscribe<save::PostSaveSignal>([this] { ++postSaves; }));
    }
    save::PrefsSaveManager& Manager() { return container->Resolve<save::PrefsSaveManager>(); }
    platform::storage::PreferenceStore& Prefs() { return container->Resolve<platform::storage::PreferenceStore>(); }

    // Runs `action` in the Update phase of the next frame.
    void InUpdate(std::function<void()> action) {
        // The handler stays registered and is called in later frames too, so `_ran` limits the
        // action to one run. The flag is set before the action and reset when a new one is
        // registered; assigning `_once` replaces the former handler.
        _once = host().AddPhaseHandler(FramePhase::Update, [this, action] {
            if (_ran) return;
            _ran = true;
            action();
        });
        _ran = false;
    }

    // Open to the tests, since some dispose of it or resolve further services from it.
    std::unique_ptr<platform::di::DiContainer> container;
    int saves = 0;
    int postSaves = 0;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
    platform::engine::PhaseHandlerToken _once;
    bool _ran = false;
};

TEST_F(SaveManagerInstallerTest, DeferredSavesOfOneFrameGiveOneSaveAtItsEnd) {
    Build();
    // Starts as true so that a Tick handler that was never called fails the test instead of
    // passing it.
    bool writtenDuringTick = true;
    auto tick = host().AddPhaseHandler(FramePhase::Tick, [&] { writtenDuringTick = Prefs().Has("save_data"); });
    // Save(false) merely marks the manager as dirty. Three marks within one Update must fold into
    // one write, which comes after the Tick phase watched above.
    InUpdate([&] {
        Manager().Save(false);
        Manager().Save(false);
        Manager().Save(false);
    });
    Step();
    EXPECT_FALSE(writtenDuringTick) << "nothing is written before the late tick";
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(postSaves, 1);
    EXPECT_TRUE(Prefs().Has("save_data"));
    EXPECT_FALSE(Prefs().HasUnsavedChanges()) << "flushed";
    // Further frames without a new mark must not save again: the mark is cleared by the save that
    // served it.
    Step(3);
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveManagerInstallerTest, AnImmediateSaveSettlesAPendingMark) {
    Build();
    // -1 tells "the action never ran" apart from "it ran and nothing was saved", which would be 0.
    int savesInUpdate = -1;
    InUpdate([&] {
        Manager().Save(false);
        Manager().Save(true);
        // Read inside the same handler, right after Save(true): a count of 1 here shows that the
        // immediate save has fired its signal before the call returned.
        savesInUpdate = saves;
    });
    // The mark set by Save(false) would come due at the end of the first frame. Were it not
    // cleared by the immediate save, the count would reach 2.
    Step(2);
    EXPECT_EQ(savesInUpdate, 1) << "at once";
    EXPECT_EQ(saves, 1) << "none at the end of the frame";
}

TEST_F(SaveManagerInstallerTest, StockChangesOfOneFrameGiveOneSave) {
    Build(true);
    // Four different signals in one Update: each alone is a reason to save, but they share the
    // deferred mark, so one pair of save signals comes out.
    InUpdate([&] {
        auto& bus = container->Bus();
        bus.Fire(save::BoosterCountChangedSignal{});
        bus.Fire(save::BonusCountChangedSignal{});
        bus.Fire(save::StarsUpdatedSignal{12});
        bus.Fire(save::EnergyCountChangedSignal{4, 5});
    });
    Step();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(postSaves, 1);
}

TEST_F(SaveManagerInstallerTest, TearingTheContextDownSavesOnceMore) {
    Build();
    // Changing the coins does not write by itself, and no frame is stepped here, so the single
    // save counted below comes from Dispose.
    Manager().GetActiveStorage()->SetCoinCount(8);
    container->Dispose();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(postSaves, 1);
    // A second store on the same file sees what has reached the disk, not what the first store may
    // still hold in memory.
    platform::storage::PreferenceStore reopened(dataPath() / "prefs.sqlite");
    EXPECT_NE(reopened.GetString("Profile").find("\"coin_count\" : \"8\""), std::string::npos);
}

TEST_F(SaveManagerInstallerTest, AnOldPasswordGoesToTheProtectedCredentialStore) {
    {
        // The inner block closes this store before Build opens the same file.
        platform::storage::PreferenceStore seed(dataPath() / "prefs.sqlite");
        // The profile list is JSON kept as text inside a JSON string, hence the doubled quoting.
        // No active id is given, so the one listed profile becomes the active one.
        seed.SetString("save_data", R"({"reference_list":"{\"Value\":[{\"DisplayName\":\"Profile\",\"FileName\":\"Profile.dat\"}]}"})");
        seed.SetString("Profile", R"({"coin_count":"1","user_password":"old-secret"})");
        seed.Save();
    }
    Build();
    // No save has been asked for yet: the password must leave the map while the system is built,
    // or the first save could write it out again.
    EXPECT_FALSE(Manager().GetActiveStorage()->Has("user_password"));
    auto& store = container->Resolve<platform::storage::CredentialStore>();
    // The credential's key is the profile's file name, a slash and the name of the old entry, so
    // profiles do not share a password.
    EXPECT_EQ(store.Get("Profile.dat/user_password").value_or(""), "old-secret");
    EXPECT_EQ(store.File().parent_path(), dataPath() / "credentials");
}

// The cloud save is the backend facade's: its refusal during an identity
// attach reaches the push, and an accepted cloud save replaces the profile.
TEST_F(SaveManagerInstallerTest, TheCloudSaveGoesThroughTheBackendFacade) {
    Build();
    auto& cloud = container->Resolve<online::ISaveBackend>();
    // Callers resolve the interface; the cast checks that the facade's own cloud save stands
    // behind it and not a separate binding.
    EXPECT_NE(dynamic_cast<online::CloudSaveBackend*>(&cloud), nullptr);
    EXPECT_EQ(cloud.GetStoredProfileId(), "") << "no backend client";
    // The flag has to be set before the push. The refusal is then there as soon as the call
    // returns, without a frame being stepped.
    container->Resolve<online::BackendManager>().SetIdentityAttachProcess(true);
    auto push = cloud.PushSaveData(*Manager().GetActiveStorage());
    ASSERT_TRUE(push.IsRejected());
    try {
        // The promise holds its error as an exception_ptr, whose message can be reached only by
        // throwing it again.
        std::rethrow_exception(push.Error());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[BackendManager] Identity attach at process, save push not allowed");
    }
    EXPECT_TRUE(cloud.SaveDataSearchPromise().IsPending()) << "the list waits for a sign-in";

    Manager().AcceptSaveData(R"({"current_lvl":"33"})");
    EXPECT_EQ(Manager().GetActiveStorage()->GetCurrentLevel(), 33);
    // The accepted text has no reward version; this one is the GameVersion bound in Build.
    EXPECT_EQ(Manager().GetActiveStorage()->GetLatestRewardVersion(), "2.0.0.1");
}

TEST_F(SaveManagerInstallerTest, AHostWithoutADataFolderFailsTheInstall) {
    // The path is emptied before Build because the container and its stores are created there. The
    // failure must surface as the container's own exception type.
    host().Application().persistentDataPath.clear();
    EXPECT_THROW(Build(), platform::di::DiException);
}

}  // namespace
}  // namespace save_test
