// The purchase result and cross-promotion windows from their shipped
// templates: the outcome's content alone shows and a new show replaces it;
// OK hands the promotion's source over, the other buttons only close.
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/Paths.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/store/CrossPromoWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace ui_test {
namespace {

using ui::CrossPromoWindow;
using ui::PurchaseResultWindow;
using State = PurchaseResultWindow::WindowState;

// Keeps the sources in the order of the calls, repeats included, so an unwanted call shows up as
// an extra entry.
struct RecordedPromo final : ui::ICrossPromoActions {
    void ProcessAction(ui::CrossPromoSource source) override { sources.push_back(source); }
    std::vector<ui::CrossPromoSource> sources;
};

class StoreWindowsTest : public WindowFixture {
protected:
    StoreWindowsTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // The copies go directly below prefabs/, which is why they load by bare name. They must be
        // written before BuildProject, whose callback loads both templates.
        for (const char* name : {"PurchaseResultWindow", "CrossPromoWindow"}) {
            std::ifstream shipped(test_support::ContentDir() / "prefabs/ui/windows/store" / (std::string(name) + ".json"));
            std::stringstream text;
            text << shipped.rdbuf();
            WriteContent(std::string("prefabs/") + name + ".json", text.str());
        }
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<ui::ICrossPromoActions>().FromInstance(promo);
            // Binding the lifecycle interfaces together with the window makes the container
            // initialize and dispose the very instance that Result returns. NonLazy creates it
            // with the container rather than at the first Resolve.
            c.Bind<PurchaseResultWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("PurchaseResultWindow"))
                .AsSingle()
                .NonLazy();
            c.Bind<CrossPromoWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("CrossPromoWindow"))
                .AsSingle()
                .NonLazy();
        });
    }
    ~StoreWindowsTest() override {
        // Disposes the windows while their scene objects still exist, and skips this if the test
        // has already done it.
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }
    PurchaseResultWindow& Result() { return project->Resolve<PurchaseResultWindow>(); }
    CrossPromoWindow& Promo() { return project->Resolve<CrossPromoWindow>(); }
    static ui::UIButton2022& Button(ui::BaseWindow& window, const std::string& path) {
        return *window.gameObject().Find(path)->GetComponent<ui::UIButton2022>();
    }
    // Reads the object's own flag, which does not depend on its parents. It tells which content
    // was chosen, not whether the window is open; IsShowing answers that.
    bool Shown(ui::BaseWindow& window, const char* content) { return window.gameObject().Find(content)->activeSelf(); }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    RecordedPromo promo;
};

TEST_F(StoreWindowsTest, TheOutcomesContentAloneShowsAndOkHides) {
    // Checks the shipped template's state descriptions first; the content checks below would mean
    // little if they were invalid.
    ASSERT_TRUE(Result().IsWindowStateDescriptionsValid());
    Common().Show<PurchaseResultWindow>({std::any(PurchaseResultWindow::WindowParams{State::Success})});
    EXPECT_TRUE(Result().IsShowing());
    EXPECT_TRUE(Shown(Result(), "Window/Success"));
    for (const char* other : {"Window/NoConnect", "Window/Cancel", "Window/Duplicate"}) EXPECT_FALSE(Shown(Result(), other));

    // Shown again without closing first: the window goes straight from Success to Duplicate, and
    // the old content has to be switched off.
    Common().Show<PurchaseResultWindow>({std::any(PurchaseResultWindow::WindowParams{State::Duplicate})});
    EXPECT_EQ(Result().CurrentState(), State::Duplicate);
    EXPECT_TRUE(Shown(Result(), "Window/Duplicate"));
    EXPECT_FALSE(Shown(Result(), "Window/Success"));

    Button(Result(), "Window/Ok").onClick().Invoke();
    // The steps give the window time to finish hiding before it is checked.
    Step(60);
    EXPECT_FALSE(Result().IsShowing());
    // std::any casts only to the exact type it holds, so an int in place of WindowParams throws
    // rather than being converted.
    EXPECT_THROW(Common().Show<PurchaseResultWindow>({std::any(7)}), std::bad_any_cast);
}

// Two rounds share one recorder. Ok on the Shop promotion adds Shop; Later on the Main promotion
// must add nothing. Using a different source each time makes the culprit visible: if Later passed
// its source on, the list would read Shop, Main.
TEST_F(StoreWindowsTest, OkOfTheCrossPromotionPassesItsSourceAndCloseOnlyCloses) {
    Common().Show<CrossPromoWindow>({std::any(CrossPromoWindow::WindowParams{ui::CrossPromoSource::Shop})});
    Button(Promo(), "Window/Ok").onClick().Invoke();
    Step(60);
    EXPECT_FALSE(Promo().IsShowing());
    Common().Show<CrossPromoWindow>({std::any(CrossPromoWindow::WindowParams{ui::CrossPromoSource::Main})});
    Button(Promo(), "Window/Later").onClick().Invoke();
    Step(60);
    EXPECT_FALSE(Promo().IsShowing());
    EXPECT_EQ(promo.sources, std::vector<ui::CrossPromoSource>{ui::CrossPromoSource::Shop});
}

}  // namespace
}  // namespace ui_test
