// Custom sale art: downloaded from the content server when the sale starts,
// stored in the sales' art folder under a digest of the id, read back at the
// next start, downloaded again when the file is gone, kept in memory only
// without free space, and never fetched for an id that is no plain picture
// name.

#include "tests/meta/store/sales/SaleWorld.h"

#include "platform/image/ImageDecoder.h"

namespace sale_test {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(test_support::FixtureDir("images") / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kRect = R"({"x": 0, "y": 0, "w": 10, "h": 10})";

std::string CustomEntry(const std::string& window, const std::string& close, const std::string& language = "en") {
    const std::string pack = R"(, "custom_pack_config": {"pack_image": "pack.png", "buy_image": "buy.png",
        "premium_market_image": "store.webp", "buy_area": )" + kRect + R"(, "pack_image_area": )" + kRect + "}";
    return Entry("custom", R"("placement": "launch", "duration": "48", "is_custom_sale": true,
        "custom_sale_config": {"language": ")" + language + R"(", "window_image": ")" + window +
                               R"(", "close_image": ")" + close + R"(", "close_area": )" + kRect +
                               R"(, "window_image_area": )" + kRect + "}",
                 Product("sale_5", 5, 50, "current", pack));
}

class SaleArtTest : public SaleWorld {
protected:
    void SetUp() override {
        SaleWorld::SetUp();
        for (const char* id : {"window.png", "close.png", "pack.png", "buy.png"}) PutArt(id, Fixture("rgba_3x2.png"));
        PutArt("store.webp", Fixture("rgba_3x2.webp"));
    }
    fs::path ArtFile(const std::string& id) const { return sales->ArtPath(id); }
    bool AllLoaded() const { return sales->GetActiveSale() && sales->GetActiveSale()->IsAllCustomArtLoaded(); }
};

TEST_F(SaleArtTest, ArtIsStoredUnderItsDigestAndReadBackAfterARestart) {
    PutConfig(Config({CustomEntry("window.png", "close.png")}));
    StartRun();
    ASSERT_EQ(ActiveName(), "custom");
    ASSERT_TRUE(FramesUntil([&] { return AllLoaded(); }));
    Settle();
    const fs::path webp = ArtFile("store.webp");
    EXPECT_EQ(webp.parent_path(), dataPath() / "sale_art");
    EXPECT_NE(webp.filename().string().find(".webp"), std::string::npos);
    for (const char* id : {"window.png", "close.png", "pack.png", "buy.png", "store.webp"}) {
        EXPECT_TRUE(fs::exists(ArtFile(id))) << id;
        EXPECT_FALSE(fs::exists(dataPath() / id)) << "never under the id itself";
    }
    std::ifstream in(webp, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(platform::image::DetectImageFormat(bytes), platform::image::ImageFormat::WebP);
    EXPECT_GE(artUpdates, 5);
    EXPECT_FALSE(Stored()[0].CustomSaleSettings->WindowImage->CustomArtBase64.empty());

    const auto original = sales->GetActiveSale()->CustomSaleSettings->WindowImage->CustomArtTexture2D;
    // The server has nothing any more: the pictures come from the device.
    fs::remove_all(content.path() / kVersion / "common");
    Show();
    artUpdates = 0;
    Restart(false);
    EXPECT_EQ(artUpdates, 1) << "once, right after the start-up loads";
    EXPECT_TRUE(AllLoaded()) << "every device picture in place at once";
    EXPECT_EQ(CountLogged("custom art from device"), 5);
    EXPECT_EQ(sales->GetActiveSale()->CustomSaleSettings->WindowImage->CustomArtTexture2D->pixels, original->pixels);
}

TEST_F(SaleArtTest, AFileGoneFromTheDeviceIsDownloadedAgain) {
    PutConfig(Config({CustomEntry("window.png", "close.png")}));
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return AllLoaded(); }));
    Settle();
    fs::remove(ArtFile("pack.png"));
    Show();
    Restart(false);
    EXPECT_TRUE(Logged("[SaleManager] Fail load custom art from device"));
    EXPECT_FALSE(AllLoaded());
    ASSERT_TRUE(FramesUntil([&] { return AllLoaded(); }));
    Settle();
    EXPECT_TRUE(fs::exists(ArtFile("pack.png")));
}

// Without free space the picture is shown from memory, nothing is written
// and nothing announced; the next start downloads it again.
TEST_F(SaleArtTest, WithoutFreeSpaceArtStaysInMemoryOnly) {
    space.room = false;
    PutConfig(Config({CustomEntry("window.png", "close.png")}));
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return AllLoaded(); }));
    Settle();
    EXPECT_EQ(artUpdates, 0);
    EXPECT_FALSE(fs::exists(dataPath() / "sale_art"));
    EXPECT_TRUE(Logged("[SaleManager] No free space on device"));
    EXPECT_TRUE(Stored()[0].CustomSaleSettings->WindowImage->CustomArtBase64.empty());
    space.room = true;
    Show();
    Restart(false);
    EXPECT_TRUE(Logged("from WEB"));
    ASSERT_TRUE(FramesUntil([&] { return AllLoaded(); }));
}

// An id is a plain picture name or nothing is fetched: a name of the
// player's own files never becomes a path, a folder never a way out, and
// the path stored with the sales is never used.
TEST_F(SaleArtTest, IdsThatAreNoPlainPictureNamesAreRefused) {
    for (const char* id : {"prefs.sqlite", "../escape.png", "a/b.png", "..", "", "x.png.exe", "bad name.png"}) {
        EXPECT_FALSE(meta::SaleCustomArt::IsAllowedArtId(id)) << id;
    }
    for (const char* id : {"window.png", "Sale_01-a.webp", "v1.2.png"}) EXPECT_TRUE(meta::SaleCustomArt::IsAllowedArtId(id)) << id;

    PutArt("prefs.sqlite", Fixture("rgba_3x2.png"));
    Write(dataPath() / "prefs.sqlite", "player data");
    PutConfig(Config({CustomEntry("prefs.sqlite", "close.png")}));
    StartRun();
    Settle(60);
    EXPECT_TRUE(Logged("[SaleManager] Sale custom art id \"prefs.sqlite\" refused, not loaded"));
    std::ifstream in(dataPath() / "prefs.sqlite");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "player data");
    EXPECT_FALSE(AllLoaded());

    // A stored path pointing elsewhere is ignored: the id names the file.
    auto records = Stored();
    records[0].CustomSaleSettings->CustomCloseImage->CustomArtBase64 = (dataPath() / "prefs.sqlite").string();
    records[0].IsFirstShow = true;
    records[0].StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.local);
    saves.profile.SetSalesV2<meta::SaleV2>(records);
    fs::remove(ArtFile("close.png"));
    Restart(false);
    Settle(60);
    EXPECT_TRUE(fs::exists(ArtFile("close.png")));
}

// A close image that cannot be downloaded ("-") keeps a sale with a
// language from ever counting as loaded.
TEST_F(SaleArtTest, AMissingCloseImageKeepsTheSaleUnloaded) {
    PutConfig(Config({CustomEntry("window.png", "-")}));
    StartRun();
    Settle(60);
    ASSERT_EQ(ActiveName(), "custom");
    EXPECT_TRUE(sales->GetActiveSale()->CustomSaleSettings->IsCustomCloseArt);
    EXPECT_TRUE(sales->GetActiveSale()->CustomSaleSettings->WindowImage->IsLoaded());
    EXPECT_FALSE(AllLoaded());
}

}  // namespace
}  // namespace sale_test
