// The level groups' challenge settings as the game manager loads them: a
// group whose range [MinLevel, MaxLevel - MaxLevelOffset) holds no level is
// refused with the group and both values named; the shipped ones load.
#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "platform/di/SettingsInstaller.h"
#include "tests/app/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ChallengeSettingsTest : public app_test::GameFlowFixture {
protected:
    // Builds the project with these settings; the error text, empty when it built.
    std::string BuildWith(const app::GameManagerInstallerSettings& settings) {
        container = std::make_unique<platform::di::DiContainer>();
        container->Bind<save::ISaveManager>().FromInstance(saveManager);
        InstallStateNeighbours(*container, walletEconomics);
        container->DeclareSignal<online::ABTestSettingsChangedSignal>();
        container->DeclareSignal<online::LevelGroupChangedSignal>();
        container->Install<app::GameManagerInstaller>(settings);
        try {
            container->Build();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(ChallengeSettingsTest, AGroupWhoseTopIsNotAboveMinLevelIsRefusedWhenLoaded) {
    const auto shipped = platform::di::LoadSettingsAsset<app::GameManagerInstallerSettings>("GameManagerInstaller");
    ASSERT_GE(shipped.ChallengeSettings.size(), 5u);
    struct Case {
        const char* what;
        int below;  // MinLevel minus the top
        bool refused;
    };
    for (const Case c : {Case{"top equal to MinLevel", 0, true}, Case{"top below MinLevel", 3, true},
                         Case{"one level in the range", -1, false}}) {
        SCOPED_TRACE(c.what);
        auto settings = shipped;
        auto& group = settings.ChallengeSettings[2];
        const int top = settings.GameSettings[2].MaxLevel - group.MaxLevelOffset;
        group.MinLevel = top + c.below;
        const std::string error = BuildWith(settings);
        if (!c.refused) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(Game().GetChallengeSettings().PointForGift, shipped.ChallengeSettings[0].PointForGift);
        } else {
            EXPECT_NE(error.find("ChallengeSettings[2]: MaxLevel - MaxLevelOffset (" + std::to_string(top) +
                                 ") must be above MinLevel (" + std::to_string(group.MinLevel) + ")"),
                      std::string::npos)
                << error;
        }
        if (container && !container->IsDisposed()) container->Dispose();
        container.reset();
    }
}

}  // namespace
