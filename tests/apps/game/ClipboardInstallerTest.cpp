// The project context binds the clipboard the program hands over (the
// window's), else the recording one, so a caller finds one either way.

#include "apps/game/ClipboardInstaller.h"
#include "apps/game/GameInstallers.h"
#include "apps/game/GameServices.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/links/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ClipboardInstallerTest, BindsTheClipboardItIsGivenElseTheRecordingOne) {
    auto given = std::make_shared<platform::ui::RecordingClipboard>();
    for (bool withClipboard : {false, true}) {
        apps::game::GameServices services;
        if (withClipboard) services.clipboard = given;
        platform::di::DiContainer container;
        auto installer = apps::game::GameInstallers(services).Create("ClipboardInstaller");
        ASSERT_NE(installer, nullptr);
        container.Install(*installer);
        container.Build();
        auto& bound = container.Resolve<platform::ui::IClipboard>();
        EXPECT_EQ(&bound == given.get(), withClipboard);
        bound.SetText("player 42");
        ASSERT_NE(dynamic_cast<platform::ui::RecordingClipboard*>(&bound), nullptr);
        EXPECT_EQ(dynamic_cast<platform::ui::RecordingClipboard&>(bound).Texts().back(), "player 42");
    }
    EXPECT_EQ(given->Texts().size(), 1u);
}

}  // namespace
