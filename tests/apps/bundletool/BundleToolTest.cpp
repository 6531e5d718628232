/*
 * Runs the bundle tool in-process through its argument list and judges it by exit status, output
 * text and the files or uploads it leaves behind. The upload test sends bundles to a local backend
 * and fetches them again over its content route, comparing them with a separate build. The atlas
 * test packs real icons and checks the written list against the decoded pages. Status 2 stands for
 * a command line or environment the tool can't work with, and 1 for work that was started and
 * failed. Credentials come from environment variables, which must be set before an upload.
 */
#include "apps/bundletool/BundleTool.h"
#include "online/packs/bundling/PackBundles.h"
#include "platform/assets/Catalog.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged on every platform. A file that can't be opened reads as an
// empty string, so it shows up as a failed comparison or parse.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status;
    std::string out, err;
};

// Captures both streams as text, so a failing check can print what the tool reported.
Outcome RunTool(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    // The waits between upload attempts pass at once.
    const int status = bundletool::Run(arguments, out, err, [](std::chrono::milliseconds) {});
    return {status, out.str(), err.str()};
}

TEST(BundleTool, UploadsTheContentBundlesForTheContentServer) {
    test_support::TempDir served;
    server::BackendServerOptions options;
    options.contentDir = served.path();
    test_support::BackendServerFixture server(options);
    test_support::BackendHttpClient http(server.Port());
    // The server must know the key pair and bucket before the upload; the same values then go into
    // the environment for the tool.
    ASSERT_EQ(http.Send("POST", "/test/objects/keys",
                        R"({"accessKey": "AKBUNDLETOOL0000TEST", "secretKey": "tool-secret-0123456789", "bucket": "game"})")
                  .status,
              200);
    ::setenv("BUNDLE_STORE_ACCESS_KEY", "AKBUNDLETOOL0000TEST", 1);
    ::setenv("BUNDLE_STORE_SECRET_KEY", "tool-secret-0123456789", 1);
    ::setenv("BUNDLE_STORE_BUCKET", "game", 1);

    // Version and platform together form the upload prefix 7.0/windows/, which is also the path
    // under /cdn/ that is read back below.
    const auto outcome = RunTool({"upload", "--content", test_support::ContentDir().string(), "--version", "7.0", "--platform",
                              "windows", "--url", server.BaseUrl() + "/objects"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("uploaded to 7.0/windows/"), std::string::npos) << outcome.out;

    // Every bundle the content build makes is served, byte for byte as built.
    test_support::TempDir built;
    // A second build in its own folder supplies the expected bytes, so this comparison relies on
    // the same content giving the same bundles each time.
    const auto catalog = online::BuildPackBundles(test_support::ContentDir(), built.path());
    // An empty catalog would let the loop below pass without checking anything.
    ASSERT_FALSE(catalog.Bundles().empty());
    for (const auto& bundle : catalog.Bundles()) {
        auto reply = http.Send("GET", "/cdn/7.0/windows/" + bundle.File);
        ASSERT_EQ(reply.status, 200) << bundle.File;
        EXPECT_EQ(reply.body, ReadAll(built.path() / bundle.File)) << bundle.File;
    }

    ::setenv("BUNDLE_STORE_SECRET_KEY", "a-wrong-secret", 1);
    // A wrong secret passes the argument checks and fails at the server, hence 1 and a message on
    // the error stream.
    const auto refused = RunTool({"upload", "--dir", built.path().string(), "--version", "7.1", "--url", server.BaseUrl() + "/objects"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Can't upload bundles."), std::string::npos) << refused.err;
    ::unsetenv("BUNDLE_STORE_ACCESS_KEY");
    ::unsetenv("BUNDLE_STORE_SECRET_KEY");
    ::unsetenv("BUNDLE_STORE_BUCKET");
    // With the variables removed, the tool stops with 2 although a folder, version and address are
    // given.
    EXPECT_EQ(RunTool({"upload", "--dir", built.path().string(), "--version", "7.1", "--url", server.BaseUrl()}).status, 2)
        << "no keys in the environment";
}

TEST(BundleTool, PacksTheGoalIconsIntoAnAtlas) {
    test_support::TempDir out;
    const fs::path icons = test_support::ContentDir() / "resources" / "Icons" / "Goals";
    const auto outcome = RunTool({"atlas", "--out", out.path().string(), "--name", "Goals", "--max", "512", icons.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The atlas list is JSON, named after the --name argument.
    const auto list = nlohmann::json::parse(ReadAll(out.path() / "Goals.spriteatlas"));
    ASSERT_TRUE(list["sprites"].contains("Wood"));
    // Pages have to be square and no wider than the --max value of 512.
    for (const auto& page : list["pages"]) {
        const auto decoded = platform::image::DecodeImage(ReadAll(out.path() / page.get<std::string>()));
        EXPECT_LE(decoded.width, 512);
        EXPECT_EQ(decoded.width, decoded.height);
    }
    // A sprite's "page" is an index into the "pages" array, whose entries are file names.
    const auto wood = list["sprites"]["Wood"];
    const auto source = platform::image::DecodeImage(ReadAll(icons / "Wood.png"));
    EXPECT_EQ(wood["width"], source.width);
    const auto page = platform::image::DecodeImage(
        ReadAll(out.path() / list["pages"][wood["page"].get<int>()].get<std::string>()));
    // Compares the middle pixel of the icon with its place on the page. A sprite 64 wide at x = 10
    // would be read at 10 + 32 = 42, so a wrong offset or page is likely to show.
    EXPECT_EQ(page.GetPixel(wood["x"].get<int>() + source.width / 2, wood["y"].get<int>() + source.height / 2),
              source.GetPixel(source.width / 2, source.height / 2));
}

// Separates the two failure codes: the unreadable picture is the one case with a well-formed
// command line, and so the one that gives 1.
TEST(BundleTool, BadArgumentsAndBadImagesAreRefused) {
    test_support::TempDir folder;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the tool opens the file.
    std::ofstream(folder.path() / "broken.png") << "not a picture";
    struct Case {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{}, 2},
        {{"pack"}, 2},
        {{"atlas", "--out", folder.path().string()}, 2},
        {{"atlas", "--out", folder.path().string(), "--name", "A", "--max", "big", "x.png"}, 2},
        {{"atlas", "--out", folder.path().string(), "--name", "A", (folder.path() / "broken.png").string()}, 1},
        {{"upload", "--version", "1"}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(RunTool(c.arguments).status, c.status) << ::testing::PrintToString(c.arguments);
}

}  // namespace
