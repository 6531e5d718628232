/*
 * Covers mail sent over SMTP, feedback mail posted to a web address, and socket connects with a
 * time limit. The mail tests run on the frame-stepping fixture, because a send settles on a later
 * frame, and they check the log as well as the result. The socket tests need no frames: each
 * connect blocks until it succeeds, fails or runs out of time, and leaves the result in the socket
 * it was given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/Exceptions.h"
#include "core/web/MailSender.h"
#include "core/web/SocketExtensions.h"
#include "core/web/WebMailSender.h"
#include "online/packs/EmailSettings.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/SmtpClient.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/core/LogTestSupport.h"
#include "tests/core/NetSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/IdleListener.h"
#include "tests/support/LoopbackServer.h"

namespace {

using core::MailSender;
using testing::HasSubstr;
using testing::Not;

class MailTest : public test_support::HostFixture {
protected:
    std::shared_ptr<core_test::HostRecorder> recorder = std::make_shared<core_test::HostRecorder>();
    platform::log::ScopedLogHandler scoped{recorder};
    platform::routines::RoutineRunner& runner =
        platform::engine::SceneObject::Create("AsyncManager").AddComponent<platform::routines::RoutineRunner>();
};

TEST_F(MailTest, MessagesNeedWellFormedAddresses) {
    MailSender sender = MailSender::Create("from@example.org", "Hi", "Body");
    sender.AddAddress("a@example.org").AddAddress("b@example.org");
    EXPECT_EQ(sender.To(), (std::vector<std::string>{"a@example.org", "b@example.org"}));
    // Covers missing parts, a doubled "@", a space, and a line break. SMTP commands are lines, so
    // an address with CR LF in it would be read as the start of another command.
    for (const char* bad : {"", "no-at-sign", "two@@x", "@example.org", "a@", "a b@c.d", "a@b.c>\r\nRCPT TO:<x@y.z"}) {
        EXPECT_THROW(MailSender::Create(bad, "s", "b"), core::FormatException) << bad;
        EXPECT_THROW(sender.AddAddress(bad), core::FormatException) << bad;
    }
    // Starting a new message on the same sender replaces sender and subject and drops the
    // recipients added so far.
    sender.Message("other@example.org", "New", "Text");
    EXPECT_EQ(sender.From(), "other@example.org");
    EXPECT_TRUE(sender.To().empty());
    EXPECT_EQ(sender.Subject(), "New");
}

TEST_F(MailTest, AFailedSendRejectsWithTheSendsFailureAndLogsNothing) {
    const std::string password = "s3cret-never-shown";
    const std::vector<online::EmailSettings> accounts = {
        {"127.0.0.1", "user", password},  // nothing listens on port 587 here
        {"", "user", password},           // not configured
    };
    for (const auto& account : accounts) {
        auto sent =
            MailSender::Create("from@example.org", "Hi", "Body").AddAddress("to@example.org").Send(runner, account);
        // Even the account that isn't configured gives a pending promise: the failure comes
        // through the promise, not as an exception from Send.
        EXPECT_TRUE(sent.IsPending());
        ASSERT_TRUE(core_test::StepUntil(*this, [&] { return !sent.IsPending(); }));
        ASSERT_TRUE(sent.IsRejected());
        // There is no catch-all on purpose of type checking: an exception other than SmtpError
        // leaves the test body and makes gtest fail it.
        try {
            std::rethrow_exception(sent.Error());
        } catch (const platform::net::SmtpError& error) {
            EXPECT_THAT(error.what(), Not(HasSubstr(password)));
        }
    }
    EXPECT_TRUE(recorder->Lines.empty());

    // A send that fails at once still settles on a later frame, never inside
    // Send (the worker may finish before the waiting routine starts).
    std::vector<platform::promise::Promise<std::string>> quick;
    // Whether the worker or the waiting routine comes first varies from run to run, so the send is
    // repeated 40 times to give both orders a chance.
    for (int i = 0; i < 40; ++i) {
        quick.push_back(
            MailSender::Create("from@example.org", "Hi", "Body").AddAddress("to@example.org").Send(runner, accounts[1]));
        EXPECT_TRUE(quick.back().IsPending()) << i;
    }
    // All sends run side by side, and one wait covers them: it ends when none is pending.
    ASSERT_TRUE(core_test::StepUntil(*this, [&] {
        return std::none_of(quick.begin(), quick.end(), [](const auto& sent) { return sent.IsPending(); });
    }));
}

TEST_F(MailTest, WebMailPostsSubjectAndBodyAndLogsTheOutcome) {
    test_support::LoopbackServer server;
    // With either the subject or the body empty, nothing is posted and nothing is logged. The
    // three frames give a wrongly started request time to appear.
    core::WebMailSender::SendMail(runner, server.Url("/echo"), "", "body");
    core::WebMailSender::SendMail(runner, server.Url("/echo"), "subject", "");
    Step(3);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(recorder->Lines.empty());

    core::WebMailSender::SendMail(runner, server.Url("/echo"), "Bug", "It broke");
    ASSERT_TRUE(core_test::StepUntil(*this, [&] { return !recorder->Lines.empty(); }));
    // The log line carries the server's reply. As the server echoes the form, the encoded fields
    // can be read back from it.
    EXPECT_EQ(recorder->Lines[0].Message, "[Trace] Send feedback email: subject=Bug&body=It+broke");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Method, "POST");

    recorder->Lines.clear();
    core::WebMailSender::SendMail(runner, server.Url("/status/500"), "Bug", "It broke");
    // A failure writes two warnings, so the wait is for both; stopping at the first could leave
    // index 1 unfilled.
    ASSERT_TRUE(core_test::StepUntil(*this, [&] { return recorder->Lines.size() == 2; }));
    EXPECT_EQ(recorder->Lines[0], (core_test::HostLine{platform::log::LogType::Warning,
                                                       "[Warning] Can't send feedback email, because of error."}));
    EXPECT_EQ(recorder->Lines[1], (core_test::HostLine{platform::log::LogType::Warning, "[Warning] status 500"}));
}

using test_support::IdleListener;

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(SocketExtensionsTest, ConnectsOrReturnsUnconnectedWithoutThrowing) {
    // The argument is the length of the queue for waiting connections; with room in it, a connect
    // completes although nobody accepts it.
    IdleListener listener(8);
    platform::net::TcpSocket socket;
    core::SocketExtensions::Connect(socket, "127.0.0.1", listener.Port(), seconds(2));
    EXPECT_TRUE(socket.IsConnected());

    const auto start = std::chrono::steady_clock::now();
    // The socket is still connected from the step before. After the failed attempt it is
    // unconnected, so an old connection isn't kept as a fallback.
    core::SocketExtensions::Connect(socket, "127.0.0.1", core_test::ClosedPort(), seconds(5));
    // A refusal ends the attempt early: it has to be back within 2 seconds although 5 were
    // allowed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, seconds(2));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_THAT(socket.Error(), HasSubstr("refused"));

    // 127.0.0.2 is loopback too, but nothing listens there on that port.
    core::SocketExtensions::Connect(socket, std::vector<std::string>{"127.0.0.2", "127.0.0.1"}, listener.Port(),
                                    seconds(2));
    // The first address fails and the second one has the listener, so the list is worked through
    // until a connect succeeds.
    EXPECT_TRUE(socket.IsConnected());

    // Bad arguments do throw. Only a failed connection is reported through the socket.
    EXPECT_THROW(core::SocketExtensions::Connect(socket, std::vector<std::string>{}, listener.Port(), seconds(1)),
                 std::invalid_argument);
    EXPECT_THROW(core::SocketExtensions::Connect(socket, "127.0.0.1", listener.Port(), seconds(-1)),
                 std::invalid_argument);
}

TEST(SocketExtensionsTest, GivesUpWhenTheTimeOutRunsOut) {
    // With its queue full the listener drops further connection requests, so
    // a connect can only wait.
    IdleListener listener(0);
    // These take up the queue and hold it, since the vector lives to the end of the test. Their
    // own results aren't checked because some may time out themselves.
    std::vector<platform::net::TcpSocket> fillers(3);
    for (auto& filler : fillers)
        core::SocketExtensions::Connect(filler, "127.0.0.1", listener.Port(), milliseconds(300));

    // The same expectations are run for the overload with one address and for the one with a list.
    for (bool list : {false, true}) {
        platform::net::TcpSocket socket;
        const auto start = std::chrono::steady_clock::now();
        if (list) {
            core::SocketExtensions::Connect(socket, std::vector<std::string>{"127.0.0.1", "127.0.0.1"}, listener.Port(),
                                            milliseconds(500));
        } else {
            core::SocketExtensions::Connect(socket, "127.0.0.1", listener.Port(), milliseconds(500));
        }
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_EQ(socket.Error(), "Connection timed out");
        // The lower bound allows 50 ms of timer inaccuracy. The upper one leaves room for a slow
        // machine; two full waits of 500 ms would also fit under it.
        EXPECT_GE(took, milliseconds(450));
        EXPECT_LT(took, milliseconds(1500));
    }
}

}  // namespace
