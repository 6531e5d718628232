#include "platform/net/HttpClient.h"

#include "NetTestSupport.h"
#include "TestCertificate.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/X509.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

using platform::net::HttpClient;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::PeerCertificate;
using platform::net::X509;

class TlsTest : public testing::Test {
protected:
    test_support::TempDir temp;
    net_test::TestCertificate certificate = net_test::MakeTestCertificate(temp.path());
    test_support::LoopbackServer server{test_support::FixtureDir("http"), {certificate.CertificateFile, certificate.KeyFile}};
    platform::dispatch::MainThreadDispatcher dispatcher;
};

TEST_F(TlsTest, ACertificateCheckSeesTheLeafAndCanRefuseIt) {
    HttpClient client(dispatcher, HttpClient::Options{certificate.CertificateFile});
    EXPECT_EQ(client.SendSync(HttpRequest::Get(server.Url("/hello.txt"))).Body(), "hello, loopback\n");

    std::mutex mutex;
    std::vector<PeerCertificate> seen;
    auto pinned = [&](bool accept) {
        auto request = HttpRequest::Get(server.Url("/hello.txt"));
        request.SetCertificateCheck([&, accept](const PeerCertificate& peer) {
            std::lock_guard lock(mutex);
            seen.push_back(peer);
            return accept;
        });
        return client.SendSync(request);
    };
    auto accepted = pinned(true);
    EXPECT_EQ(accepted.Outcome(), HttpOutcome::Success);
    auto refused = pinned(false);
    EXPECT_EQ(refused.Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_THAT(refused.Error(), testing::HasSubstr("certificate check refused"));
    EXPECT_EQ(refused.Body(), "");
    ASSERT_EQ(seen.size(), 2u);  // the refused connection was made afresh, not reused
    EXPECT_EQ(seen[1].Der, X509::ToDer(certificate.CertificatePem));
    EXPECT_EQ(seen[1].PublicKeyHex, X509::PublicKeyHex(certificate.CertificatePem));
    EXPECT_EQ(server.Requests().size(), 2u);  // nothing was sent over the refused connection

    // Through the shared pool too: a connection already open to the server is not reused for a checked request.
    std::vector<platform::net::HttpResponse> responses;
    client.Send(HttpRequest::Get(server.Url("/hello.txt")), [&](const auto& r) { responses.push_back(r); });
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return responses.size() == 1; }));
    auto checked = HttpRequest::Get(server.Url("/hello.txt"));
    checked.SetCertificateCheck([](const PeerCertificate&) { return false; });
    client.Send(checked, [&](const auto& r) { responses.push_back(r); });
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[0].Outcome(), HttpOutcome::Success);
    EXPECT_EQ(responses[1].Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_EQ(server.Requests().size(), 3u);

    auto throwing = HttpRequest::Get(server.Url("/hello.txt"));
    throwing.SetCertificateCheck([](const PeerCertificate&) -> bool { throw std::runtime_error("broken check"); });
    EXPECT_EQ(client.SendSync(throwing).Outcome(), HttpOutcome::ConnectionFailure);
}

TEST_F(TlsTest, ACheckCannotAcceptWhatTheStandardValidationRefuses) {
    HttpClient client(dispatcher);  // the system's trust store does not know the test certificate
    std::atomic<int> asked{0};
    auto request = HttpRequest::Get(server.Url("/hello.txt"));
    request.SetCertificateCheck([&](const PeerCertificate&) {
        ++asked;
        return true;
    });
    auto response = client.SendSync(request);
    EXPECT_EQ(response.Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(client.SendSync(HttpRequest::Get(server.Url("/hello.txt"))).Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(X509Reader, GivesThePublicKeyAsUpperCaseHexFromPemOrDer) {
    test_support::TempDir temp;
    auto certificate = net_test::MakeTestCertificate(temp.path());
    std::string hex = X509::PublicKeyHex(certificate.CertificatePem);
    // A P-256 key: the uncompressed point 04 || X || Y, 65 bytes.
    EXPECT_EQ(hex.size(), 130u);
    EXPECT_EQ(hex.substr(0, 2), "04");
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(X509::PublicKeyHex(X509::ToDer(certificate.CertificatePem)), hex);
    for (const std::string bad : {"", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n", "\x30\x03\x02\x01"}) {
        EXPECT_THROW(X509::PublicKeyHex(bad), platform::net::CertificateError);
    }
}

}  // namespace
