/*
 * Exercises a callback list whose subscriptions live as long as their tokens. Callbacks run in
 * order of subscription, and the tests change the list both between passes and from inside a
 * running callback. An ended subscription is skipped at once, while a new one first runs in the
 * following pass. Tokens and lists may die in either order, and a throwing callback is logged
 * without stopping the others.
 */
#include "platform/engine/objects/CallbackList.h"

#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::engine::CallbackList;
using platform::engine::CallbackToken;
using test_support::LogRecorder;

TEST(CallbackListTest, AddsAndRemovesDuringAPassFollowTheirRules) {
    CallbackList<int> list("list");
    std::vector<std::string> calls;
    CallbackToken second;
    CallbackToken added;
    CallbackToken first = list.Add([&](int pass) {
        calls.push_back("first" + std::to_string(pass));
        if (pass == 1) {
            second.Reset();  // not called again, even later in this pass
            added = list.Add([&](int p) { calls.push_back("added" + std::to_string(p)); });
        }
    });
    second = list.Add([&](int pass) { calls.push_back("second" + std::to_string(pass)); });

    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "added2"}));
    // "first" and "added" remain; "second" ended before its turn in pass 1 and was never called.
    EXPECT_EQ(list.size(), 2u);
}

TEST(CallbackListTest, AnEntryFreedByAnEndedSubscriptionIsReusedWithoutFiringTwiceOrLosingACallback) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    const auto note = [&calls](const char* name) {
        return [&calls, name](int pass) { calls.push_back(name + std::to_string(pass)); };
    };
    CallbackToken once;
    CallbackToken next;
    // Removes itself while it runs and subscribes another: the new one waits for the next pass.
    once = list.Add([&](int pass) {
        calls.push_back("once" + std::to_string(pass));
        // The lambda goes on using its captures after this reset, so the list must keep a running
        // callable alive until it returns.
        once.Reset();
        next = list.Add(note("next"));
    });
    CallbackToken kept = list.Add(note("kept"));
    list.Invoke(1);
    list.Invoke(2);

    // Outside a pass: the last entry ends (too few dead ones to sweep) and a
    // new subscription takes its place.
    CallbackToken last = list.Add(note("last"));
    // Ending it before any pass means "last" appears nowhere in the expected calls.
    last.Reset();
    CallbackToken reused = list.Add(note("reused"));
    list.Invoke(3);

    // Cleared: the old tokens still hold ids; ending them later spares the new callbacks.
    list.Clear();
    CallbackToken fresh = list.Add(note("fresh"));
    CallbackToken fresher = list.Add(note("fresher"));
    // These three tokens belong to cleared entries. If a stale token matched by position alone, it
    // could end "fresh" or "fresher", and pass 4 would miss a call.
    kept.Reset();
    next.Reset();
    reused.Reset();
    list.Invoke(4);

    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "kept1", "kept2", "next2", "kept3", "next3", "reused3", "fresh4",
                                               "fresher4"}));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(once.active());
    EXPECT_TRUE(fresh.active());
}

TEST(CallbackListTest, RemovingInAnyOrderLeavesTheRestCalledAndAnEmptyListAtTheEnd) {
    CallbackList<> list;
    constexpr int kCount = 200;
    std::vector<int> calls(kCount, 0);
    std::vector<CallbackToken> tokens;
    for (int i = 0; i < kCount; ++i) tokens.push_back(list.Add([&calls, i] { ++calls[i]; }));

    // Odd ones from the back, then the even ones from the front.
    for (int i = kCount - 1; i >= 0; i -= 2) tokens[i].Reset();
    tokens[1].Reset();  // a second removal is harmless
    list.Invoke();
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(calls[i], i % 2 == 0 ? 1 : 0) << i;
    // Of 200 entries, the 100 with even indexes are left.
    EXPECT_EQ(list.size(), static_cast<std::size_t>(kCount / 2));

    for (int i = 0; i < kCount; i += 2) tokens[i].Reset();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.MayHaveCallbacks());
    auto again = list.Add([&calls] { ++calls[0]; });
    list.Invoke();
    // One call came from the pass over the even entries and one from the new subscription.
    EXPECT_EQ(calls[0], 2);
}

TEST(CallbackListTest, AThrowingCallbackIsLoggedAndTheRestRun) {
    auto recorder = std::make_shared<LogRecorder>();
    platform::log::ScopedLogHandler scoped(recorder);
    CallbackList<> list("the list");
    int after = 0;
    auto a = list.Add([] { throw std::runtime_error("broken"); });
    auto b = list.Add([&] { ++after; });
    list.Invoke();
    EXPECT_EQ(after, 1);
    // The list's name, given to its constructor, is logged as the context beside the exception's
    // message.
    EXPECT_EQ(recorder->Exceptions(), (std::vector<std::pair<std::string, std::string>>{{"broken", "the list"}}));
}

TEST(CallbackListTest, ATokenMayOutliveItsListAndAListMayDieInItsOwnCallback) {
    CallbackToken survivor;
    {
        CallbackList<> list;
        survivor = list.Add([] {});
        EXPECT_TRUE(survivor.active());
    }
    // The token has to notice that its list is gone, and resetting it afterwards must do nothing.
    EXPECT_FALSE(survivor.active());
    survivor.Reset();

    auto owned = std::make_unique<CallbackList<>>();
    int later = 0;
    // Destroys the list while its Invoke is still walking. The pass must therefore hold what it
    // needs by itself; the next callback still runs, so later ends at 1.
    auto killer = owned->Add([&] { owned.reset(); });
    auto next = owned->Add([&] { ++later; });
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 1);
}

}  // namespace
