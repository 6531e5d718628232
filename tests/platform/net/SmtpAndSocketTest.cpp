#include "platform/net/SmtpClient.h"
#include "platform/net/TcpSocket.h"

#include "NetTestSupport.h"
#include "tests/support/IdleListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using platform::net::SmtpClient;
using platform::net::SmtpError;
using testing::HasSubstr;

const std::string Password = "pa55-word-never-shown";

std::string SendError(std::string_view server, int port, std::string_view user, std::string_view from,
                      const std::vector<std::string>& to, std::string_view subject, bool useTls, int timeout = 5,
                      std::string_view password = Password) {
    try {
        SmtpClient::Send(server, port, user, password, from, to, subject, "body", useTls, timeout);
    } catch (const SmtpError& error) {
        return error.what();
    }
    return "sent";
}

TEST(SmtpClient, RefusesBadArgumentsBeforeConnecting) {
    const std::vector<std::string> one = {"to@example.org"};
    struct Case {
        std::string message;
        std::string actual;
    };
    const std::vector<Case> cases = {
        {"is not a host name", SendError("", 587, "u", "a@b.c", one, "s", true)},
        {"is not a host name", SendError("smtp.example.org/x", 587, "u", "a@b.c", one, "s", true)},
        {"port 0 is out of range", SendError("127.0.0.1", 0, "u", "a@b.c", one, "s", true)},
        {"port 70000 is out of range", SendError("127.0.0.1", 70000, "u", "a@b.c", one, "s", true)},
        {"Sender address \"no-at-sign\" is malformed", SendError("127.0.0.1", 587, "u", "no-at-sign", one, "s", true)},
        {"Sender address", SendError("127.0.0.1", 587, "u", "a@b.c>\r\nRCPT TO:<x@y.z", one, "s", true)},
        {"at least one recipient", SendError("127.0.0.1", 587, "u", "a@b.c", {}, "s", true)},
        {"Recipient address \"two@@x\" is malformed", SendError("127.0.0.1", 587, "u", "a@b.c", {"two@@x"}, "s", true)},
        {"subject holds a line break", SendError("127.0.0.1", 587, "u", "a@b.c", one, "hi\r\nBcc: x@y.z", true)},
        {"time-out -1 is negative", SendError("127.0.0.1", 587, "u", "a@b.c", one, "s", true, -1)},
        {"without TLS", SendError("127.0.0.1", 587, "u", "a@b.c", one, "s", false)},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(c.actual, HasSubstr(c.message));
        EXPECT_THAT(c.actual, testing::Not(HasSubstr(Password)));
    }
}

TEST(SmtpClient, AClosedPortFailsTheSend) {
    int port = net_test::ClosedPort();
    for (bool useTls : {true, false}) {
        std::string error = SendError("127.0.0.1", port, useTls ? "user" : "", "from@example.org", {"to@example.org"},
                                      "Subject \xC3\xA9", useTls, 5, useTls ? Password : "");
        EXPECT_THAT(error, HasSubstr("SMTP send to 127.0.0.1:" + std::to_string(port) + " failed"));
        EXPECT_THAT(error, testing::Not(HasSubstr(Password)));
    }
}

using test_support::IdleListener;

TEST(TcpConnect, ConnectsToAListenerAndReportsARefusalAtOnce) {
    IdleListener listener(8);
    auto socket = platform::net::TcpConnect("127.0.0.1", listener.Port(), 2.0);
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_EQ(socket.Error(), "");
    EXPECT_TRUE(platform::net::TcpConnect("localhost", listener.Port(), 0).IsConnected());

    auto start = std::chrono::steady_clock::now();
    auto refused = platform::net::TcpConnect("127.0.0.1", net_test::ClosedPort(), 5.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(refused.IsConnected());
    EXPECT_EQ(refused.NativeHandle(), -1);
    EXPECT_THAT(refused.Error(), HasSubstr("refused"));
}

TEST(TcpConnect, GivesUpWhenTheTimeOutRunsOut) {
    // With its queue full the listener drops further connection requests, so
    // a connect can only wait.
    IdleListener listener(0);
    std::vector<platform::net::TcpSocket> fillers;
    for (int i = 0; i < 3; ++i) fillers.push_back(platform::net::TcpConnect("127.0.0.1", listener.Port(), 0.3));
    auto start = std::chrono::steady_clock::now();
    auto socket = platform::net::TcpConnect("127.0.0.1", listener.Port(), 0.5);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.Error(), "Connection timed out");
    EXPECT_GE(took, std::chrono::milliseconds(450));
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST(TcpConnect, RefusesBadArguments) {
    EXPECT_THROW(platform::net::TcpConnect("", 80, 1), std::invalid_argument);
    EXPECT_THROW(platform::net::TcpConnect("127.0.0.1", 0, 1), std::invalid_argument);
    EXPECT_THROW(platform::net::TcpConnect("127.0.0.1", 65536, 1), std::invalid_argument);
    EXPECT_THROW(platform::net::TcpConnect("127.0.0.1", 80, -1), std::invalid_argument);
}

}  // namespace
