/*
 * Checks how an Image takes its sprite and fill settings from setters, from JSON fields and from
 * files loaded by path. Setters and ReadFields change the same state and take effect at once, so
 * those tests read the accessors straight after the call. A load by path is answered in a later
 * frame, so its test builds a harness over a temporary content folder and steps it between request
 * and check. Callbacks collect their answers in locals of the test, which outlive the frames that
 * fill them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace platform::engine;
using platform::ui::Image;

class ImageSpriteTest : public test_support::HostFixture {};

TEST_F(ImageSpriteTest, CarriesTheSpriteRecordAndKeepsTheNameAccessors) {
    auto& image = SceneObject::Create("i").AddComponent<Image>();
    EXPECT_FALSE(image.hasSprite());

    image.SetSpriteData({"coin", "ui_atlas", Rect(0, 512, 256, 256), 1024, 1024});
    EXPECT_EQ(image.sprite(), "coin");
    EXPECT_TRUE(image.hasSprite());
    // Pixels over the texture size, as x, y, width, height: 512 / 1024 = 0.5 and 256 / 1024 =
    // 0.25.
    EXPECT_EQ(image.spriteData().NormalizedTextureRect(), Vector4(0.0f, 0.5f, 0.25f, 0.25f));

    // A bare name replaces the whole record, so the coin's rectangle must not linger and cut the
    // new sprite; the full 0 to 1 square comes back.
    image.SetSprite("gem");
    EXPECT_EQ(image.spriteData().texture, "");
    EXPECT_EQ(image.spriteData().NormalizedTextureRect(), Vector4(0, 0, 1, 1));

    image.SetSpriteData({"coin", "ui_atlas", Rect(0, 512, 256, 256), 1024, 1024});
    image.ReadFields(nlohmann::json{{"color", {1, 1, 1, 1}}});  // no "sprite": the record stays
    EXPECT_EQ(image.spriteData().texture, "ui_atlas");
    // A "sprite" key acts like SetSprite: the atlas data set above goes with the old name.
    image.ReadFields(nlohmann::json{{"sprite", "star"}});
    EXPECT_EQ(image.sprite(), "star");
    EXPECT_EQ(image.spriteData().texture, "");
}

}  // namespace

namespace {

TEST_F(ImageSpriteTest, FillAmountIsClampedFromCodeAndData) {
    auto& image = platform::engine::SceneObject::Create("bar").AddComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f);
    // NaN needs its own case because every ordering comparison with it is false, so a plain clamp
    // could let it through; here it must become 0.
    for (auto [given, expected] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.fillAmount(), expected) << given;
    }
    image.ReadFields(nlohmann::json{{"fillAmount", 0.5}});
    EXPECT_EQ(image.fillAmount(), 0.5f);
}

TEST_F(ImageSpriteTest, FillKindsReadByNameOrNumberAndRefuseOthers) {
    auto& image = platform::engine::SceneObject::Create("bar").AddComponent<Image>();
    EXPECT_EQ(image.type(), platform::ui::ImageType::Simple);
    // The type is given by name and the method by number, 1 being Vertical, so both forms are
    // covered in one read.
    image.ReadFields(nlohmann::json{{"imageType", "Filled"}, {"fillMethod", 1}, {"fillOrigin", 1}, {"fillClockwise", false}});
    EXPECT_EQ(image.type(), platform::ui::ImageType::Filled);
    EXPECT_EQ(image.fillMethod(), platform::ui::FillMethod::Vertical);
    EXPECT_EQ(image.fillOrigin(), 1);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_THROW(image.ReadFields(nlohmann::json{{"fillMethod", "Spiral"}}), std::invalid_argument);
    EXPECT_THROW(image.ReadFields(nlohmann::json{{"imageType", 9}}), std::invalid_argument);
    EXPECT_EQ(image.fillMethod(), platform::ui::FillMethod::Vertical) << "a refused value changes nothing";
}

// A sprite by path shows a frame later; later requests win; a destroyed
// image drops its answer; refused and missing paths give no sprite.
TEST(ImageSpriteLoadTest, LoadsByPathAFrameLater) {
    // Declared before the harness so that it is destroyed after it, and the folder lasts as long
    // as the host using it.
    test_support::TempDir content;
    std::filesystem::create_directories(content.path() / "resources" / "Icons");
    // Each file holds just the letters "png", so an answer of true does not depend on a decodable
    // picture. The temporary stream closes at the end of its statement, before the harness starts.
    for (const char* name : {"Wood", "Stone"}) std::ofstream(content.path() / "resources" / "Icons" / (std::string(name) + ".png")) << "png";
    test_support::HostHarness harness(content.path());
    Image& image = SceneObject::Create("Icon").AddComponent<Image>();
    std::vector<bool> answers;
    image.SetSprite("placeholder");
    image.LoadSpriteAsync("Icons/Wood", [&answers](bool found) { answers.push_back(found); });
    EXPECT_EQ(image.sprite(), "placeholder") << "not during the call";
    EXPECT_TRUE(image.spriteLoadPending());
    harness.Step();
    EXPECT_EQ(image.sprite(), "Icons/Wood");
    EXPECT_FALSE(image.spriteLoadPending());

    image.LoadSpriteAsync("Icons/Stone", [&answers](bool found) { answers.push_back(found); });
    image.LoadSpriteAsync("Icons/Wood", [&answers](bool found) { answers.push_back(found); });
    harness.Step();
    EXPECT_EQ(image.sprite(), "Icons/Wood") << "the later request wins";

    image.LoadSpriteAsync("Icons/Stone", [&answers](bool found) { answers.push_back(found); });
    image.SetSprite("chosen");  // set directly meanwhile: the load is dropped
    harness.Step();
    EXPECT_EQ(image.sprite(), "chosen");

    // A failed load also clears the sprite shown before, here "chosen".
    image.LoadSpriteAsync("Icons/Missing", [&answers](bool found) { answers.push_back(found); });
    harness.Step();
    EXPECT_FALSE(image.hasSprite());
    image.LoadSpriteAsync("../outside", [&answers](bool found) { answers.push_back(found); });
    harness.Step();
    EXPECT_FALSE(image.hasSprite());
    // Six requests give four answers: the two overtaken Stone loads never call back, not even with
    // false. The order is Wood, Wood, Missing, then the path outside.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));

    SceneObject& doomed = SceneObject::Create("Doomed");
    Image& gone = doomed.AddComponent<Image>();
    bool called = false;
    gone.LoadSpriteAsync("Icons/Wood", [&called](bool) { called = true; });
    Object::Destroy(&doomed);
    // Two frames pass so that an answer arriving late would still be caught.
    harness.Step();
    harness.Step();
    EXPECT_FALSE(called);
}

}  // namespace
