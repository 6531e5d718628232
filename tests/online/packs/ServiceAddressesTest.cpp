// The service addresses as the pack manager's installer asset gives them:
// content server addresses refused at load unless https (or http to this
// machine) ending with "/", and the mail account read but never written.

#include "online/packs/PackManagerInstaller.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

// Each address goes into both server fields, so a refusal has to empty both. The accepted rows
// include the empty address, meaning no server is set. The refused rows break one rule each: plain
// http to another host, no final slash, another scheme, and a user name before the host.
TEST(ServiceAddressesTest, AContentServerAddressIsKeptOnlyWhenSecureOrLocalAndEndingWithASlash) {
    struct Case {
        const char* address;
        bool kept;
    };
    const Case cases[] = {
        {"https://cdn.example.test/game/", true}, {"http://127.0.0.1:8640/cdn/", true},
        {"http://localhost/cdn/", true},          {"", true},
        {"http://cdn.example.test/game/", false}, {"https://cdn.example.test/game", false},
        {"ftp://cdn.example.test/", false},       {"https://user@cdn.example.test/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto log = std::make_shared<test_support::LogRecorder>();
        platform::log::ScopedLogHandler scope(log);
        online::UrlSettings settings;
        settings.UrlGcdnPackServer = c.address;
        settings.UrlPackServer = c.address;
        // Plain http to a remote host would be refused in a server field, so its survival shows
        // that links are left out of the check.
        settings.UrlPrivacy = "http://anything.example.test/privacy";
        const online::UrlSettings checked = online::UrlSettings::CheckedAddresses(settings);
        EXPECT_EQ(checked.UrlGcdnPackServer, c.kept ? c.address : "");
        EXPECT_EQ(checked.UrlPackServer, c.kept ? c.address : "");
        EXPECT_EQ(checked.UrlPrivacy, settings.UrlPrivacy) << "links are not server addresses";
        // A refused address is logged once for each of the two fields, while a kept one, empty
        // included, logs nothing.
        EXPECT_EQ(log->entries.size(), c.kept ? 0u : 2u);
        if (!c.kept) {
            EXPECT_NE(log->entries[0].message.find("field \"URLSettings.UrlGcdnPackServer\""), std::string::npos);
        }
    }
    // With only the Gcdn field set, GetPackServer answers with that field.
    EXPECT_EQ(online::UrlSettings{.UrlGcdnPackServer = "x"}.GetPackServer(), "x");
}

TEST(ServiceAddressesTest, TheAssetGivesTheMailAccountAndTheLinkHostsButWritesNoPassword) {
    const auto settings = platform::json::FromJsonText<online::PackManagerSettings>(
        R"({"URLSettings": {"S3CommonDirectory": "shared", "PromoLinkHosts": ["games.example.test"]},
            "EmailSettings": {"Smtp": "smtp.example.test", "Login": "game", "Password": "secret-7"}})",
        "PackManagerInstaller.json");
    EXPECT_EQ(settings.URLSettings.S3CommonDirectory, "shared");
    EXPECT_EQ(settings.URLSettings.PromoLinkHosts, std::vector<std::string>{"games.example.test"});
    EXPECT_EQ(settings.EmailSettings.Smtp, "smtp.example.test");
    EXPECT_EQ(settings.EmailSettings.Password, "secret-7");
    // The password is read from the asset but left out when the settings are written back, so
    // saving them cannot copy it into another file.
    EXPECT_EQ(platform::json::ToJsonText(settings).find("secret-7"), std::string::npos);
    // The default is "common", so the "shared" above can only have come from the JSON.
    EXPECT_EQ(online::PackManagerSettings{}.URLSettings.S3CommonDirectory, "common");
}

}  // namespace
