// Installers: nested installs, overridden bind steps, the registry by name.

#include "DiTestSupport.h"

#include "platform/di/InstallerRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace platform::di;
using di_test::DiTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class IController {
public:
    virtual ~IController() = default;
    virtual std::string Kind() const = 0;
};
class PlainController final : public IController {
public:
    std::string Kind() const override { return "plain"; }
};
class DropController final : public IController {
public:
    std::string Kind() const override { return "drop"; }
};

// Wraps the string in its own type, so it can be bound and resolved without clashing with other
// strings.
struct Tag {
    std::string text;
};

class TagInstaller : public Installer {
public:
    explicit TagInstaller(std::string text) : text(std::move(text)) {}
    void InstallBindings() override { Container().BindInstance(Tag{text}); }
    std::string text;
};

class InteractableInstaller : public Installer {
public:
    // Fixes the order of the steps and leaves only the controller to be replaced. A derived
    // installer changes what BindController does and still gets the note and the Tag.
    void InstallBindings() override {
        di_test::Note("install base");
        BindController();
        // The argument goes to TagInstaller's constructor. The nested installer binds into this
        // same container, so Tag can be resolved from it directly.
        Container().Install<TagInstaller>(std::string("from base"));
    }

protected:
    virtual void BindController() { Container().Bind<IController>().To<PlainController>().AsSingle(); }
};

// Overrides one step only. Binding its own controller in addition to the base one would leave two
// matches for IController.
class DropInstaller final : public InteractableInstaller {
protected:
    void BindController() override { Container().Bind<IController>().To<DropController>().AsSingle(); }
};

TEST_F(DiTest, DerivedInstallersReplaceBindStepsAndInstallersInstallOthers) {
    DiContainer plain;
    plain.Install<InteractableInstaller>();
    plain.Build();
    EXPECT_EQ(plain.Resolve<IController>().Kind(), "plain");
    EXPECT_EQ(plain.Resolve<Tag>().text, "from base");

    DiContainer drop;
    drop.Install<DropInstaller>();
    drop.Build();
    EXPECT_EQ(drop.Resolve<IController>().Kind(), "drop");
    // Both containers ran the same base InstallBindings, so the note appears twice, once for each
    // install.
    EXPECT_THAT(journal, ElementsAre("install base", "install base"));
}

TEST_F(DiTest, RegistryNamesInstallersAndReportsUnknownOnes) {
    InstallerRegistry registry;
    registry.Register<InteractableInstaller>("InteractableInstaller");
    EXPECT_TRUE(registry.Contains("InteractableInstaller"));
    // A name can be taken only once. Registering another type under it throws and doesn't silently
    // replace the first.
    EXPECT_THAT([&] { registry.Register<DropInstaller>("InteractableInstaller"); },
                ::testing::ThrowsMessage<DiException>(HasSubstr("already registered")));
    EXPECT_THAT([&] { registry.Create("Missing"); },
                ::testing::ThrowsMessage<DiException>(HasSubstr("Unknown installer \"Missing\"")));

    DiContainer container;  // made without a project context: no registry to name installers from
    EXPECT_THAT([&] { container.Install("InteractableInstaller"); },
                ::testing::ThrowsMessage<DiException>(HasSubstr("no installer registry")));
}

TEST_F(DiTest, InstallingIntoABuiltContainerFails) {
    DiContainer container;
    container.Build();
    // Installing by type needs no registry, as the first test shows, so what is refused here is
    // adding bindings after Build.
    EXPECT_THROW(container.Install<InteractableInstaller>(), DiException);
}

}  // namespace
