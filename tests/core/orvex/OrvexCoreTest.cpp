/*
 * Checks a set of small helpers: command line lookup, exceptions, base64, results, single
 * instances, a type registry, list formatting and certificate pinning. The tests don't build on
 * each other. The single instance and the type registry are process-wide, so their tests reset
 * that state before using it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/Exceptions.h"
#include "core/orvex/CertificateHandler.h"
#include "core/orvex/CollectionFormat.h"
#include "core/orvex/CommandLineUtils.h"
#include "core/orvex/EncodingUtils.h"
#include "core/orvex/Result.h"
#include "core/orvex/SingleInstance.h"
#include "core/orvex/StoreDetector.h"
#include "core/orvex/TypeProvider.h"
#include "core/orvex/WrapperException.h"
#include "platform/net/X509.h"

namespace orvex_test {
// Sample types for the registry test. They sit in a named namespace because that test compares
// exact qualified names.
struct Registered {};
namespace inner {
struct Nested {};
}  // namespace inner
}  // namespace orvex_test

namespace {

using namespace Orvex::Utils;

TEST(CommandLineUtilsTest, ArgumentFollowsItsFlag) {
    const std::vector<std::string> args{"game", "-level", "5", "-batchmode"};
    // The caller gives the name without its dash; the lookup adds it, so "level" matches "-level"
    // and returns the element after it.
    EXPECT_EQ(CommandLineUtils::GetArgument("level", args), "5");
    EXPECT_TRUE(CommandLineUtils::IsBatchMode(args));
    EXPECT_FALSE(CommandLineUtils::IsBatchMode(std::vector<std::string>{"game", "batchmode"}));

    const std::vector<std::string> last{"game", "-level"};
    // A flag that is present but has nothing after it fails differently from a flag that is
    // absent, which gives InvalidOperationException below.
    EXPECT_THROW(CommandLineUtils::GetArgument("level", last), std::out_of_range);
    try {
        // A bare "level" is not the flag, so the search finds nothing and the message names the
        // dashed form.
        CommandLineUtils::GetArgument("level", std::vector<std::string>{"game", "level", "5"});
        FAIL();
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Can't find argument '-level' in command line!");
    }
    // The process's own arguments: the test binary's name comes first.
    const auto own = CommandLineUtils::GetCommandLineArgs();
    ASSERT_FALSE(own.empty());
    EXPECT_NE(own.front().find("test_core"), std::string::npos);
    // Without a list the process's own arguments are used, so this check fails if the test binary
    // itself is started with -batchmode.
    EXPECT_FALSE(CommandLineUtils::IsBatchMode());
}

TEST(InvalidArgumentExceptionTest, MessagesNameArgumentReasonAndContext) {
    // An empty context leaves out the whole "for '...'" part and not just the name in it.
    EXPECT_EQ(InvalidArgumentException::FormatMessage("count", "null", ""), "Argument 'count' is null.");
    EXPECT_EQ(InvalidArgumentException::FormatMessage("count", "null", "Apply"), "Argument 'count' is null for 'Apply'.");
    EXPECT_STREQ(InvalidArgumentException::Empty("name", "Save").what(), "Argument 'name' is empty for 'Save'.");
    EXPECT_STREQ(InvalidArgumentException::Null("name").what(), "Argument 'name' is null.");
}

// Kept out of line so that making the exception happens in a call of its own, with its own stack
// frame.
[[gnu::noinline]] WrapperException MakeHere() { return WrapperException("made here"); }

TEST(WrapperExceptionTest, KeepsTheStackOfWhereItWasMade) {
    const WrapperException made = MakeHere();
    EXPECT_STREQ(made.what(), "made here");
    // The trace has to name this source file, so the test depends on stack frames that carry
    // source names. The trace is printed on failure.
    EXPECT_NE(made.StackTrace().find("OrvexCoreTest.cpp"), std::string::npos) << made.StackTrace();

    const WrapperException given = WrapperException::Wrap("m", "at somewhere");
    // A trace passed in is kept word for word and not replaced by one taken here.
    EXPECT_EQ(given.StackTrace(), "at somewhere");

    const auto inner = std::make_exception_ptr(core::FormatException("bad"));
    const WrapperException wrapped = WrapperException::Wrap(inner);
    // The type is named without its namespace, and the original text "bad" does not appear in the
    // message; it is reachable only through InnerException.
    EXPECT_STREQ(wrapped.what(), "Exception of type 'FormatException' with missing stacktrace (trace frames recorded).");
    // Exception pointers compare equal only when they refer to the same exception object, so this
    // rules out a copy.
    EXPECT_EQ(wrapped.InnerException(), inner);

    const MalformedBase64Exception malformed("save/profile", 7, "QU%D", core::FormatException("bad char"));
    EXPECT_STREQ(malformed.what(), "Invalid base64 string at 7 QU%D in 'save/profile', exception: bad char");
    // The cause is written into the message only; the exception itself is not kept as an inner
    // one.
    EXPECT_EQ(malformed.InnerException(), nullptr);
}

TEST(EncodingUtilsTest, Base64RoundTripsUtf8) {
    // Lengths 0 to 4 go through every padding case: "f" needs two "=", "fo" one and "foo" none.
    // The Russian text adds characters of more than one byte.
    for (const char* text : {"", "f", "fo", "foo", "foob", "привет, мир", "level_сompleted"}) {
        const std::string encoded = EncodingUtils::StringToBase64(text);
        const EncodingResult decoded = EncodingUtils::TryToDecodeStringFromBase64(encoded);
        ASSERT_TRUE(decoded.Success) << text;
        EXPECT_EQ(decoded.Value, text);
        // Empty text decodes without error, yet the index function reports 0 for it and not -1, so
        // the two must not be used in place of each other.
        EXPECT_EQ(EncodingUtils::GetInvalidBase64CharIndex(encoded), encoded.empty() ? 0 : -1);
    }
    EXPECT_EQ(EncodingUtils::StringToBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(EncodingUtils::StringToBase64("fo"), "Zm8=");
    // The line break inside the text is skipped, and both groups decode.
    EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64("Zm9v\nYmFy", "def"), "foobar");
}

TEST(EncodingUtilsTest, BadBase64FailsAsAValue) {
    // In turn: characters outside the alphabet, a length that is no multiple of four, padding
    // inside a group, too much padding, padding after a full group, and padding at the start.
    for (const char* bad : {"%%%%", "Zm9", "Zm=v", "Z===", "Zm9v=", "=Zm9"}) {
        const EncodingResult result = EncodingUtils::TryToDecodeStringFromBase64(bad);
        EXPECT_FALSE(result.Success) << bad;
        EXPECT_EQ(result.Value, "");
        // The failure is stored in the result and not thrown; rethrowing it here is how its type
        // is checked.
        EXPECT_THROW(std::rethrow_exception(result.Exception), core::FormatException);
        EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64(bad, "def"), "def");
    }
    // Bytes that are no UTF-8 decode to replacement characters.
    EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64("/w==", "def"), "\xEF\xBF\xBD");
    // The byte C3 starts a two-byte character, but the text ends there, so it becomes U+FFFD,
    // which is EF BF BD in UTF-8.
    EXPECT_EQ(EncodingUtils::StringFromBytes("a\xC3"), "a\xEF\xBF\xBD");
}

TEST(EncodingUtilsTest, InvalidCharIndex) {
    // Up to two "=" at the very end count as padding. In "QQ===" the last two are at 3 and 4, so
    // the one at 2 is the first bad character. Text that is empty or only padding gives 0.
    const std::pair<const char*, int> rows[] = {{"QUJD", -1}, {"QU=D", 2}, {"QQ==", -1}, {"==", 0},
                                                {"QQ===", 2}, {"", 0},     {"=", 0},     {"ab-c", 2}};
    for (const auto& [text, index] : rows) EXPECT_EQ(EncodingUtils::GetInvalidBase64CharIndex(text), index) << text;
    EXPECT_TRUE(EncodingUtils::IsValidBase64Char('+'));
    // Padding is no alphabet character; only its position at the end makes it acceptable to the
    // index function.
    EXPECT_FALSE(EncodingUtils::IsValidBase64Char('='));
}

TEST(ResultTest, ValueOrDefault) {
    const Result<int> ok = Result<int>::Of(3);
    int factoryCalls = 0;
    EXPECT_TRUE(ok.Success());
    EXPECT_EQ(ok.ValueOrDefault(9), 3);
    EXPECT_EQ(ok.ValueOrDefault([&] { return ++factoryCalls; }), 3);
    // On success the factory must not run at all, so a costly default costs nothing.
    EXPECT_EQ(factoryCalls, 0);

    const Result<int> failed = Result<int>::Of(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(failed.ValueOrDefault(9), 9);
    // The counter goes from 0 to 1 and 10 is added, so 11 also proves that the factory ran exactly
    // once.
    EXPECT_EQ(failed.ValueOrDefault([&] { return ++factoryCalls + 10; }), 11);

    const EncodingResult encoded = EncodingResult::Encoded("v");
    EXPECT_TRUE(encoded.Success);
    EXPECT_EQ(encoded.Exception, nullptr);
}

// Passing itself as the template argument gives Counter an instance separate from that of any
// other class using SingleInstance.
struct Counter : SingleInstance<Counter> {
    int value = 0;
};

TEST(SingleInstanceTest, MadeOnFirstUseAndReplacedOnlyOnRequest) {
    // Starts from a new instance, so the result doesn't depend on earlier use in the same process.
    Counter::RecreateInstance();
    Counter::Instance().value = 4;
    EXPECT_EQ(Counter::Instance().value, 4);
    Counter::RecreateInstance();
    // Back to the initial 0, so the object was really replaced. References taken before a recreate
    // should not be kept.
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST(TypeProviderTest, LooksUpRegisteredTypesByQualifiedName) {
    // Empties the process-wide registry, because the count checked below must include only the
    // types registered here.
    TypeProvider::Reset();
    const TypeInfo& registered = TypeProvider::Register<orvex_test::Registered>();
    TypeProvider::Register<orvex_test::inner::Nested>();
    // Registering a type again adds no entry: three calls leave two types.
    TypeProvider::Register<orvex_test::Registered>();
    // The reference came from the first Register call and is read after two more, so later
    // registrations must not move or replace the entry.
    EXPECT_EQ(registered.FullName, "orvex_test::Registered");
    EXPECT_EQ(registered.Name, "Registered");
    EXPECT_EQ(TypeProvider::LookupType("orvex_test::inner::Nested")->Namespace, "orvex_test::inner");
    // An unknown name gives null and no exception, so callers have to check before they use the
    // result.
    EXPECT_EQ(TypeProvider::LookupType("orvex_test::Missing"), nullptr);
    EXPECT_EQ(TypeProvider::GetTypes().size(), 2u);
    EXPECT_EQ(TypeProvider::LookupTypes([](const TypeInfo& t) { return t.Name == "Nested"; }).size(), 1u);

    // The method is joined to its type with a dot, although the type's own name uses "::".
    EXPECT_EQ(MethodInfoExtensions::GetFullName({&registered, "Apply"}), "orvex_test::Registered.Apply");
    EXPECT_EQ(MethodInfoExtensions::GetShortName({&registered, "Apply"}), "Registered.Apply");
    // A method without a type is shown with "?" in place of the type name.
    EXPECT_EQ(MethodInfoExtensions::GetFullName({nullptr, "Free"}), "?.Free");
    TypeProvider::Reset();
}

TEST(CollectionFormatTest, PrefixCountAndJoinedItems) {
    EXPECT_EQ(CollectionFormat::Write("Items", std::vector<std::string>{"a", "b"}, ", "), "Items (2):\na, b");
    // An empty list still prints its count and the line break after the colon.
    EXPECT_EQ(CollectionFormat::Write("None", std::vector<int>{}, ", "), "None (0):\n");
    EXPECT_EQ(StoreDetector::CurrentStore(), "google");
    EXPECT_EQ(StoreDetector::CurrentAndroidStore(), StoreDetector::GoogleStoreName);
}

// PEM text that ToDer converts to the binary form the validators take. It belongs together with
// kPinnedKey: replacing one without the other makes the pinning checks fail.
constexpr const char* kPinnedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBhDCCASugAwIBAgIUdbOILy1D5UdnyW9/TZV0TGZ0JO8wCgYIKoZIzj0EAwIw
FzEVMBMGA1UEAwwMcGlubmluZy50ZXN0MCAXDTI2MTIyNjA4NTMyNFoYDzIxMjYx
MjAyMDg1MzI0WjAXMRUwEwYDVQQDDAxwaW5uaW5nLnRlc3QwWTATBgcqhkjOPQIB
BggqhkjOPQMBBwNCAASYZdI32fHRM6MEnxxKEuzNG4b314vCROxzKToeIC6CCtPU
Md8yj9j//YvjZYbrY0xsqhC1q58b23Xc6EuxrnQBo1MwUTAdBgNVHQ4EFgQUvQyc
tzu7hLui8kEvZ17mgkoPG3swHwYDVR0jBBgwFoAUvQyctzu7hLui8kEvZ17mgkoP
G3swDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAYSOLGnHlfChKh
+SxRzu02uSgdsTt1BRPpRsv8iVc5bgIgKXnQqG1T8B0ip880OTaLzkVmg6NjmAPM
G6qsXJ5XFbU=
-----END CERTIFICATE-----
)";
// The public key of the certificate above, as upper-case hex without separators.
constexpr const char* kPinnedKey =
    "049865D237D9F1D133A3049F1C4A12ECCD1B86F7D78BC244EC73293A1E202E820AD3D431DF328FD8FFFD8BE36586EB634C6CAA10B5AB9F1BD"
    "B75DCE84BB1AE7401";

TEST(CertificateHandlerTest, PinningAcceptsOnlyTheExactKey) {
    const std::string der = platform::net::X509::ToDer(kPinnedCertificate);
    EXPECT_TRUE(CustomCertificateValidator(kPinnedKey).ValidateCertificate(der));
    std::string lower = kPinnedKey;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The same key in lower case is rejected, so the comparison is by exact text and pins must be
    // written in upper case.
    EXPECT_FALSE(CustomCertificateValidator(lower).ValidateCertificate(der));
    EXPECT_FALSE(CustomCertificateValidator("00").ValidateCertificate(der));
    // Data that can't be parsed throws and does not return false, so a caller has to handle both
    // outcomes.
    EXPECT_THROW(CustomCertificateValidator(kPinnedKey).ValidateCertificate("not a certificate"),
                 platform::net::CertificateError);

    // Kept in a named variable so that the validator is still alive when the check made from it is
    // called.
    const CustomCertificateValidator pinned(kPinnedKey);
    const auto check = pinned.AsCertificateCheck();
    EXPECT_TRUE(check(platform::net::PeerCertificate{der, kPinnedKey}));
    EXPECT_TRUE(AnyCertificateValidator().ValidateCertificate(der));
}

}  // namespace
