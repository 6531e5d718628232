// The public-address resolver: asked at once, the answer trimmed and checked,
// asked again after 60 s only when the environment changed; the environment
// checks in their order.
#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "analytics/publisher/custom/IpResolver.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace pipeline_test;

// The resolver asks a real local server while the host's clock is fake. The fixture feeds it a
// host name and an address list that tests can change, and collects each address it reports in
// `detected`.
class IpResolverTest : public test_support::HostFixture {
protected:
    std::unique_ptr<IpResolver> Resolver(std::string url) {
        IpResolver::Environment environment;
        // Both callbacks read the fixture's members at each call, so a test can change the
        // environment after the resolver is made.
        environment.HostName = [this] { return hostName; };
        environment.Addresses = [this] { return addresses; };
        return std::make_unique<IpResolver>(settings, trigger, [this](const std::string& ip) { detected.push_back(ip); },
                                            std::move(url), environment);
    }
    // The server answers in real time, so each of the up to 600 frames also sleeps 1 ms to give it
    // a chance. `done` is asked before each frame and once more at the end, so an answer in the
    // last frame still counts.
    bool FramesUntil(IpResolver& resolver, const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Step();
            resolver.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    test_support::BackendServerFixture server;
    PipelineRig rig{*this};
    CustomAnalyticsSettings settings = rig.MakeSettings(nullptr);
    AnalyticsUpdateTrigger& trigger = platform::engine::SceneObject::Create("host").AddComponent<AnalyticsUpdateTrigger>();
    std::string hostName = "device";
    // The list may also be absent, which the resolver reports apart from a changed length.
    IpResolver::AddressList addresses = std::vector<std::string>{"10.0.0.2"};
    std::vector<std::string> detected;
};

TEST_F(IpResolverTest, AsksAtOnceAndAgainOnlyAfterAChangedEnvironment) {
    auto resolver = Resolver(server.BaseUrl() + "/analytics/ip");
    ASSERT_TRUE(FramesUntil(*resolver, [&] { return !detected.empty(); }));
    EXPECT_EQ(detected, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(resolver->CurrentState(), IpResolver::State::Idle);

    // 61 * 60 frames are 61 s at 60 frames a second, just past the 60 s after which the
    // environment is checked again.
    for (int i = 0; i < 61 * 60; ++i) {
        Step();
        resolver->Update();
    }
    EXPECT_EQ(resolver->CurrentState(), IpResolver::State::Idle) << "nothing changed";
    addresses->push_back("10.0.0.3");
    // The loop stops in the first frame that leaves Idle. Running on could let the request finish
    // and hide that it was made.
    for (int i = 0; i < 61 * 60 && resolver->CurrentState() == IpResolver::State::Idle; ++i) {
        Step();
        resolver->Update();
    }
    EXPECT_NE(resolver->CurrentState(), IpResolver::State::Idle);
    EXPECT_TRUE(rig.Logged("IpResolver.IsEnvironmentChanged: addressList length: was 1, now 2"));
    // The callback runs for the second answer too, even though the server is the same.
    ASSERT_TRUE(FramesUntil(*resolver, [&] { return detected.size() == 2; }));
}

TEST_F(IpResolverTest, AnAnswerThatIsNoAddressIsRejectedAndAskedAgain) {
    auto resolver = Resolver(server.BaseUrl() + "/health");  // answers "ok"
    ASSERT_TRUE(FramesUntil(*resolver, [&] { return rig.Logged("does not contain valid IP address"); }));
    EXPECT_TRUE(detected.empty());
    ASSERT_TRUE(FramesUntil(*resolver, [&] { return resolver->CurrentState() == IpResolver::State::Idle; }));
    EXPECT_TRUE(resolver->IsEnvironmentChanged()) << "no address detected: the stored environment is the first one";
}

TEST_F(IpResolverTest, ParsesTrimmedAddresses) {
    EXPECT_EQ(IpResolver::ParseAddress("203.0.113.7\n"), "203.0.113.7");
    EXPECT_EQ(IpResolver::ParseAddress(" 2001:db8::1 "), "2001:db8::1");
    EXPECT_FALSE(IpResolver::ParseAddress("ok"));
    // Three parts are not enough, although some address parsers accept such short forms.
    EXPECT_FALSE(IpResolver::ParseAddress("203.0.113"));
    EXPECT_FALSE(IpResolver::ParseAddress(""));
}

TEST_F(IpResolverTest, TheEnvironmentChecksInTheirOrder) {
    auto resolver = Resolver(server.BaseUrl() + "/analytics/ip");
    // The environment is stored when an address is detected, so the checks below need one answer
    // first as their base.
    ASSERT_TRUE(FramesUntil(*resolver, [&] { return !detected.empty(); }));
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* line;
    };
    // Each case changes one thing from the base. "length" also brings in a new address, yet the
    // line expected is the one about the length; "new address" keeps the length at 1 so that the
    // contents decide.
    const std::vector<Case> cases = {
        {"reachability", [&] { rig.reachability = NetworkReachability::ReachableViaCarrierDataNetwork; },
         "internetReachability: was ReachableViaLocalAreaNetwork, now ReachableViaCarrierDataNetwork"},
        {"host name", [&] { hostName = "other"; }, "hostName: was device, now other"},
        {"list lost", [&] { addresses.reset(); }, "addressList is null: was False, now True"},
        {"length", [&] { addresses = std::vector<std::string>{"10.0.0.2", "10.0.0.9"}; },
         "addressList length: was 1, now 2"},
        {"new address", [&] { addresses = std::vector<std::string>{"10.0.0.9"}; }, "addressList now contains 10.0.0.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the base before each case. The check that follows also proves that asking about
        // a change does not store the changed environment as the new base.
        rig.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        hostName = "device";
        addresses = std::vector<std::string>{"10.0.0.2"};
        EXPECT_FALSE(resolver->IsEnvironmentChanged());
        c.change();
        // Without this, a line logged by an earlier case could satisfy the check.
        rig.lines.clear();
        EXPECT_TRUE(resolver->IsEnvironmentChanged());
        EXPECT_TRUE(rig.Logged(c.line)) << (rig.lines.empty() ? "" : rig.lines.back().text);
    }
}

}  // namespace
