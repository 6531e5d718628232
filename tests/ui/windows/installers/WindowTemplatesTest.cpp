// The shipped window templates (content/prefabs/ui/windows/): each loads with
// its designer references complete, shows and hides.
#include "app/input/InputSignals.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/BaseLogHandler.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/Paths.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/LoadingLevelWindow.h"

#include <gtest/gtest.h>

#include <optional>

namespace ui_test {
namespace {

// Satisfies the hint dependency with an empty string, so showing the loading windows needs no hint
// content; neither test here reads a hint.
class NoHints final : public ui::IHintManager {
public:
    std::string GetNextHint() override { return {}; }
};

// Binds T together with its lifecycle interfaces to one instance made from the template, so
// Resolve<T>() hands a test the same window the container initializes and disposes. The name is
// joined to ui/windows/, so it must match a shipped template.
template <class T>
void BindTemplate(DiContainer& c, const char* name) {
    c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(std::string("ui/windows/") + name))
        .AsSingle()
        .NonLazy();
}

class WindowTemplatesTest : public WindowFixture {
protected:
    // The content path and both component registrations come before BuildProject, because
    // BindTemplate calls Template::Load while the callback is still binding.
    WindowTemplatesTest() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        // The log system is an optional so that it can be built here in the body; it has to hold a
        // value before the callback dereferences it for FromInstance.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<ui::IHintManager>().FromInstance(hints);
            BindTemplate<ui::GenericDialogWindow>(c, "GenericDialogWindow");
            BindTemplate<ui::GenericDialogBigWindow>(c, "GenericDialogBigWindow");
            BindTemplate<ui::FastMessageWindow>(c, "FastMessageWindow");
            BindTemplate<ui::InfinityLoadingWindow>(c, "InfinityLoadingWindow");
            BindTemplate<ui::LoadingLevelWindow>(c, "LoadingLevelWindow");
        });
    }
    // The body runs before the members are destroyed, so the log system and the hints bound by
    // reference still exist while the project is disposed. The check avoids a second Dispose.
    ~WindowTemplatesTest() override {
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    // Declared ahead of logSystem, which is constructed with it; members are destroyed in reverse
    // order, so the handler outlives the system.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    NoHints hints;
};

TEST_F(WindowTemplatesTest, EveryShippedWindowLoadsCompleteAndShowsAndHides) {
    // The cast gives both list entries the same pointer type, without which the braced list could
    // not be deduced.
    for (ui::GenericDialogWindow* dialog :
         {&project->Resolve<ui::GenericDialogWindow>(),
          static_cast<ui::GenericDialogWindow*>(&project->Resolve<ui::GenericDialogBigWindow>())}) {
        EXPECT_TRUE(dialog->IsButtonDescriptionsValid()) << dialog->name();
        EXPECT_TRUE(dialog->IsButtonStateDescriptionsValid()) << dialog->name();
    }
    ui::GenericDialogWindow::WindowParams params;
    params.Buttons.resize(3);
    Common().Show<ui::GenericDialogWindow>({params});
    Common().Show<ui::GenericDialogBigWindow>({params});
    Common().Show<ui::InfinityLoadingWindow>();
    Common().Show<ui::LoadingLevelWindow>({ui::LoadingLevelWindow::WindowParams{}});
    Step(30);
    // Two dialogs and two loading windows are open together; the toast is bound but not shown in
    // this test.
    EXPECT_EQ(Common().GetShowingWindows().size(), 4u);
    Common().HideAll();
    Step(30);
    EXPECT_FALSE(Common().IsShowingAny());
}

TEST_F(WindowTemplatesTest, TheShippedToastRisesByItsLayoutRectangle) {
    auto& toast = project->Resolve<ui::FastMessageWindow>();
    auto* rect = toast.gameObject().Find("Window")->GetComponent<platform::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Read before the show, since the toast moves this same rectangle.
    const float restY = rect->anchoredPosition().y;
    Common().Show<ui::FastMessageWindow>({std::string("ui.common.copied")});
    StepSeconds(1.0f, 0.05f);
    EXPECT_NEAR(rect->anchoredPosition().y, restY + ui::FastMessageWindow::kRise, 0.01f);
    // At about 1.7 seconds in total the toast has switched itself off and put its rectangle back,
    // so a later show would rise from the same place.
    StepSeconds(0.7f, 0.05f);
    EXPECT_FALSE(toast.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, restY);
}

}  // namespace
}  // namespace ui_test
