// The level scene's context installed into a driver's container: installer
// templates, then the template's own installer components, then the named
// installers, each but those left out; and the level record swapped for one
// from the content folder.

#include "devtools/harness/TestContextInstaller.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InstallerComponent.h"
#include "platform/di/ProjectContext.h"
#include "platform/json/JsonError.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace devtools_test {
namespace {

// The list sits behind a function because installers are created by the container code and hold no
// reference to the test. Each test starts from an empty list, since the fixture's constructor
// clears it.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

// The name is a template argument, so each instantiation is a type of its own and typeid can tell
// one marker from another when some are left out. The argument must have static storage, which is
// why the names are arrays at namespace scope and not literals written in place.
template <const char* Name>
class Marker : public platform::di::InstallerComponent {
public:
    void InstallBindings() override { Ran().push_back(Name); }
};
constexpr char kTemplate[] = "template";
constexpr char kRoot[] = "root";
constexpr char kSkipped[] = "skipped";
using TemplateInstaller = Marker<kTemplate>;
using RootInstaller = Marker<kRoot>;
using SkippedInstaller = Marker<kSkipped>;

// Derives from the plain Installer, not from InstallerComponent: it sits on no object and is
// reached by its name in the context's "installers" list.
class AssetInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Ran().push_back("asset"); }
};

// Never calls back. If a request still reached this provider after the swap, the caller's result
// would stay empty.
class Fixed final : public level::ILevelSettingsProvider {
public:
    void GetLevelSettings(int, core::GameLevelGroup, Callback) override {}
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) override {}
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) override {}
};

class TestContextInstallerTest : public test_support::HostFixture {
protected:
    // Both kinds of installer are registered under the names used in the JSON: components with the
    // host, named ones in the registry that is moved into the project context.
    TestContextInstallerTest() {
        Ran().clear();
        host().Application().streamingAssetsPath = dataPath() / "content";
        auto& components = host().Components();
        platform::di::RegisterComponent<TemplateInstaller>(components, "TemplateInstaller");
        platform::di::RegisterComponent<RootInstaller>(components, "RootInstaller");
        platform::di::RegisterComponent<SkippedInstaller>(components, "SkippedInstaller");
        platform::di::InstallerRegistry installers;
        installers.Register<AssetInstaller>("AssetInstaller");
        project = &platform::di::ProjectContext::Create(host(), std::move(installers), {});
    }
    // Creates the missing folders first, as an ofstream does not. The stream is a temporary, so
    // the file is flushed and closed before Write returns and can be read at once.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = dataPath() / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    platform::di::ProjectContext* project = nullptr;
};

TEST_F(TestContextInstallerTest, TemplatesThenComponentsThenNamedInstallersRunButThoseLeftOut) {
    // The child's TemplateInstaller is written last yet expected first, so the expected order
    // cannot come from simply reading the file from top to bottom.
    Write("prefabs/GameSceneContext.json", R"({"objects": [{"name": "GameSceneContext",
        "components": [{"type": "SceneContext", "installers": ["AssetInstaller"]},
                       {"type": "RootInstaller"}, {"type": "SkippedInstaller"}],
        "children": [{"name": "Pools", "components": [{"type": "TemplateInstaller"}]}]}]})");
    platform::di::DiContainer container(&project->Container());
    devtools::TestContextInstaller::InstallContext(container, {std::type_index(typeid(SkippedInstaller))});
    EXPECT_EQ(Ran(), (std::vector<std::string>{"template", "root", "asset"}));
    Ran().clear();
    // A second container takes the same template with another exclusion. Now the named installer
    // is left out and the formerly skipped component runs, so the type list covers both kinds.
    platform::di::DiContainer other(&project->Container());
    devtools::TestContextInstaller::InstallContext(other, {std::type_index(typeid(AssetInstaller))});
    EXPECT_EQ(Ran(), (std::vector<std::string>{"template", "root", "skipped"}));
}

TEST_F(TestContextInstallerTest, WithoutTheTemplateNothingIsInstalled) {
    // No prefab file was written, so the load has nothing to find. The empty list shows that it
    // fails before the first installer runs.
    platform::di::DiContainer container(&project->Container());
    EXPECT_ANY_THROW(devtools::TestContextInstaller::InstallContext(container));
    EXPECT_TRUE(Ran().empty());
}

TEST_F(TestContextInstallerTest, TheLevelRecordIsSwappedForTheNamedOne) {
    Write("levelsettings/level_7.json", R"({"Level": 7, "FullTime": [60, 90]})");
    Fixed fixed;
    platform::di::DiContainer container(&project->Container());
    // The original binding is in place before the swap, and the swap comes before Build, so what
    // is resolved below shows which of the two bindings won.
    container.Bind<level::ILevelSettingsProvider>().FromInstance(fixed);
    devtools::TestContextInstaller::RebindLevelSettingsTo(container, "level_7");
    container.Build();
    auto& provider = container.Resolve<level::ILevelSettingsProvider>();
    EXPECT_NE(&provider, static_cast<level::ILevelSettingsProvider*>(&fixed));
    std::vector<int> full;
    // Level 1 is asked for while the record says level 7: the swapped provider gives the named
    // record whatever the request. The times are copied inside the callback, so the test keeps no
    // pointer to the record.
    provider.GetLevelSettings(1, core::GameLevelGroup::A,
                              [&full](const level::LevelSettings* settings) { full = settings->FullTime; });
    EXPECT_EQ(full, (std::vector<int>{60, 90}));
}

TEST_F(TestContextInstallerTest, ABadOrMissingRecordNameIsRefused) {
    platform::di::DiContainer container(&project->Container());
    // A name that holds a path is refused as an argument, while a well-formed name without a file
    // fails in the JSON layer. The container has no settings provider bound in either case, so
    // both errors concern the name or its record.
    EXPECT_THROW(devtools::TestContextInstaller::RebindLevelSettingsTo(container, "../secrets"), std::invalid_argument);
    EXPECT_THROW(devtools::TestContextInstaller::RebindLevelSettingsTo(container, "level_404"),
                 platform::json::JsonError);
}

}  // namespace
}  // namespace devtools_test
