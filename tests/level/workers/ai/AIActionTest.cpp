// The action of a function step: held in place or on the heap by size, each
// copy with its own captures, empty when made from nothing.

#include "AIFixture.h"

#include "level/workers/ai/callbacks/AIAction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace ai_test {
namespace {

using level::AIAction;

class AIActionTest : public AIFixture {};

TEST_F(AIActionTest, SmallAndLargeCallablesRunAndCopyTheirCaptures) {
    auto count = std::make_shared<int>(0);
    std::array<int, 32> big{};  // beyond the inline room
    big[31] = 5;
    for (AIAction action : {AIAction([count](level::IAIFacade&) { ++*count; }),
                            AIAction([count, big](level::IAIFacade&) { *count += big[31]; })}) {
        *count = 0;
        AIAction copy = action;
        AIAction moved = std::move(action);
        EXPECT_FALSE(action);  // NOLINT(bugprone-use-after-move): a moved-from action is empty
        copy(*worker);
        moved(*worker);
        const int once = *count / 2;
        EXPECT_GT(once, 0);
        EXPECT_EQ(*count, 2 * once);
        copy = moved;  // assigning drops the old captures
        copy(*worker);
        EXPECT_EQ(*count, 3 * once);
    }
    EXPECT_EQ(count.use_count(), 1);  // every copy let go
}

TEST_F(AIActionTest, EmptyActionsAreFalseAndThrowWhenCalled) {
    std::function<void(level::IAIFacade&)> none;
    void (*noPointer)(level::IAIFacade&) = nullptr;
    for (const AIAction& action : {AIAction(), AIAction(nullptr), AIAction(none), AIAction(noPointer)}) {
        EXPECT_FALSE(action);
        AIAction copy = action;
        EXPECT_THROW(copy(*worker), std::bad_function_call);
    }
    EXPECT_TRUE(AIAction(std::function<void(level::IAIFacade&)>([](level::IAIFacade&) {})));
}

}  // namespace
}  // namespace ai_test
