// The menu tutorial queue without its window (a context whose installer had
// no window template): requests are queued, nothing is shown, an error is
// logged, and nothing throws.

#include "meta/rewards/tutorials/MenuTutorialManager.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestWindows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MenuTutorialManagerTest, WithoutAWindowRequestsWaitAndAnErrorIsLogged) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
    platform::signals::SignalBus bus;
    bus.DeclareSignal<story::TutorialCompleteSignal>();
    test_support::StandaloneWindows windows;
    meta::MenuTutorialManager queue(bus, windows.common);
    queue.Initialize();
    auto record = std::make_shared<story::MenuTutorialWindowParams>();
    record->IdTutorial = "tutorial.play";
    EXPECT_NO_THROW(queue.AddTutorialToOrder(record));
    EXPECT_EQ(queue.Order().size(), 1u);
    EXPECT_FALSE(windows.common.IsShowingAny()) << "nothing is shown in its place";
    std::size_t errors = 0;
    for (const auto& entry : log->entries) errors += entry.message.find("No menu tutorial window") != std::string::npos;
    EXPECT_EQ(errors, 1u);
    bus.Fire(story::TutorialCompleteSignal{record});
    EXPECT_TRUE(queue.Order().empty());
    queue.Dispose();
}

}  // namespace
