/*
 * Builds small scenes of cameras, sprites, meshes, particles, trails and interface images, draws
 * them into a 64x64 offscreen canvas and compares chosen pixels with worked-out colours. The
 * fixture writes two tiny PNG files and owns the canvas, the texture cache that reads those files
 * and the drawer that uses both. A test creates its objects, steps the host where particles or
 * trails need time to appear, calls Draw, checks the counts it returns and then reads the canvas.
 * Pixels read back are a snapshot, so a changed scene needs a new Draw and a new ReadPixels. Pixel
 * rows count from the top, while world and interface positions count upwards.
 */
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/IRenderImageHandler.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextureCache.h"
#include "platform/image/RuntimeTextures.h"
#include "tests/platform/window/GoldenImage.h"
#include "tests/support/HostFixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace platform::engine;
using platform::image::Rgba32;
using platform::window::DrawStats;
using platform::window::OffscreenCanvas;
using platform::window::SceneDrawer;
using platform::window::TextureCache;

// The sample points and interface rectangles in the tests are plain numbers worked out for this
// side, so another value would mean working them out again.
constexpr int kSide = 64;  // 16 pixels a unit with an orthographic size of 2

// A 16x8 atlas: on the left an 8x8 sprite, white on its left half and black
// on its right; on the right 8x8 of yellow.
void WriteAtlas(const std::filesystem::path& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // Paints a full-height column of the atlas, opaque, from pixel x and w pixels wide. The three
    // calls below cover columns 0..3, 4..7 and 8..15, so no pixel is left unpainted.
    const auto fill = [&](int x, int w, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Rect rect{x, 0, w, 8};
        SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, r, g, b, 255));
    };
    fill(0, 4, 255, 255, 255);
    fill(4, 4, 0, 0, 0);
    fill(8, 8, 255, 255, 0);
    // A gtest ASSERT returns from the function it stands in, which is why this helper must return
    // void. It ends only the helper: the fixture's constructor carries on after a failure here.
    // The file is later asked for as "atlas", without its extension.
    ASSERT_EQ(IMG_SavePNG(surface, (folder / "atlas.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// An 8x8 frame: a red border 2 pixels wide round a green middle.
void WriteFrame(const std::filesystem::path& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // A null rectangle fills the whole surface, so red goes down first and the green middle is
    // painted over it. The other order would leave no green.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    // Pixels 2..5 both ways: 8 less a border of 2 on either side leaves 4.
    const SDL_Rect middle{2, 2, 4, 4};
    SDL_FillRect(surface, &middle, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (folder / "frame.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// A camera effect as data: its pass carries the material's values.
class OverlayEffect : public Behaviour, public platform::render::IRenderImageHandler {
public:
    void OnRenderImage(const platform::render::RenderImage& source,
                       platform::render::RenderImage& destination) override {
        platform::render::Graphics::Blit(source, destination, &material);
    }
    // Public and held by value, so a test can change the colour between two draws and the next
    // Blit passes the new values.
    Material material{"Hidden/Effect"};
};

// Shared ground for the tests: a screen and a canvas of the same size, the picture files on disk,
// and helpers that place sprites and cameras. A main camera at the origin shows 4 units across 64
// pixels, so world point (x, y) falls on pixel (32 + 16x, 32 - 16y); for example (1, -1) is pixel
// (48, 48).
class SceneDrawerTest : public test_support::HostFixture {
protected:
    // The members are built before this body runs, so the cache already exists when the two files
    // are written. That works because the cache looks for a picture when it is asked for one, not
    // when it is constructed. The host's screen gets the canvas's size, which lets interface units
    // on an unscaled canvas equal pixels.
    SceneDrawerTest() {
        host().SetScreenSize(kSide, kSide);
        WriteAtlas(textures.path());
        WriteFrame(textures.path());
    }

    // The name serves both as the object's name and as the sprite's. No picture has such a name in
    // these tests, so the sprite is drawn as a plain box in its colour, unless the caller then
    // gives it sprite data that names a real texture. Position is the box's centre and size is in
    // world units: {1, 1} is 16 pixels square under a main camera.
    SpriteRenderer& AddSprite(const std::string& name, Vector3 position, Vector2 size, Color color) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(name);
        renderer.SetSize(size);
        renderer.SetColor(color);
        return renderer;
    }
    // The orthographic size is half the height of the view, so 2 shows 4 units from top to bottom.
    // Depth, mask, viewport and background stay at their defaults for the caller to change.
    Camera& AddCamera(const std::string& name, Vector3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(position);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(2.0f);
        return camera;
    }
    // Two cameras, the sorting rules, culling, an inactive object and a
    // flipped, tinted sprite cut from an atlas.
    void BuildScene() {
        // The two masks are complements: main sees every layer but 5 and the corner camera sees
        // layer 5 alone, so no sprite is drawn twice.
        Camera& main = AddCamera("main", {0, 0, -10});
        main.SetBackgroundColor({0.1f, 0.1f, 0.3f, 0.0f});  // its alpha does not matter: the first camera clears
        main.SetCullingMask(~(1 << 5));
        Camera& corner = AddCamera("corner", {-1.2f, -1.2f, -10});
        // The greater depth draws this camera after main, so that its viewport lands on top of
        // main's picture.
        corner.SetDepth(1);
        // A quarter of the screen each way at the top right: columns 48..63 and rows 0..15. The
        // same 4 units now fit into 16 pixels, so a one-unit sprite is only 4 pixels wide here.
        corner.SetRect({0.75f, 0.75f, 0.25f, 0.25f});
        corner.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
        corner.SetCullingMask(1 << 5);

        // Created first, drawn over: sorting, not creation, decides.
        AddSprite("green", {0, 0, 0}, {1, 1}, Color::green()).SetSortingOrder(1);
        AddSprite("red", {-0.5f, 0.5f, 0}, {1, 1}, Color::red());
        auto& back = AddSprite("back", {0, 0, 0}, {3, 3}, {0.2f, 0.6f, 0.6f, 1.0f});
        // The sorting layer is compared before the order within it. An order of 100 in
        // "Background" therefore still lies under order 0 in "Default", because the drawer lists
        // "Background" first.
        back.SetSortingLayerName("Background");
        back.SetSortingOrder(100);
        AddSprite("hidden", {1, 1, 0}, {1, 1}, Color::white()).gameObject().SetActive(false);
        // Placed at the corner camera's own centre, so it shows in the middle of that viewport,
        // round pixel (56, 8). If main failed to cull it, it would cover pixel (12, 51) instead.
        AddSprite("culled", {-1.2f, -1.2f, 0}, {1, 1}, {1, 0, 1, 1}).gameObject().SetLayer(5);

        auto& arrow = AddSprite("arrow", {1, -1, 0}, {1, 1}, {0, 1, 1, 1});
        // The rectangle picks the left 8x8 of the atlas, and the closing 16 and 8 match the
        // atlas's size in pixels. Any yellow in the picture would mean that the wrong part had
        // been cut out.
        arrow.SetSpriteData({"arrow", "atlas", Rect(0, 0, 8, 8), 16, 8});
        arrow.SetFlipX(true);
    }

    // Members are built from top to bottom and destroyed in reverse. The cache needs the folder's
    // path and the canvas's renderer, and the drawer needs the renderer and the cache, so this
    // order must stay.
    test_support::TempDir textures;
    OffscreenCanvas canvas{kSide, kSide};
    TextureCache cache{canvas.renderer(), textures.path()};
    // The list gives the sorting layers from the back to the front.
    SceneDrawer drawer{canvas.renderer(), cache, {"Background", "Default"}};
};

// Keeps the cases short. Row 0 is the top of the picture, so a point higher in the world has a
// smaller y.
Rgba32 At(const platform::image::Texture2D& image, int x, int y) { return image.GetPixel(x, y); }

// Covers camera order, viewports, culling, sorting, tint and flipping in one picture. The counts
// are summed over both cameras.
TEST_F(SceneDrawerTest, DrawsEachCameraInOrderWithSortedTintedSprites) {
    BuildScene();
    const DrawStats stats = drawer.Draw();
    EXPECT_EQ(stats.cameras, 2);
    // Only the arrow has a picture behind it. Sprites whose texture can't be found are counted as
    // placeholders instead.
    EXPECT_EQ(stats.sprites, 1);
    EXPECT_EQ(stats.placeholders, 4);  // back, red, green; culled in the corner camera

    const auto image = canvas.ReadPixels();
    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    // The tint of the back box in bytes: 0.2 * 255 = 51 and 0.6 * 255 = 153. Several cases expect
    // it where another sprite must be absent, since the box spans pixels 8..55 both ways.
    const Rgba32 back{51, 153, 153, 255};
    // Sample points are kept clear of neighbours. Red covers 16..31 and green 24..39 both ways, so
    // (20, 20) is red alone and (28, 28) is where they overlap. The inactive sprite is sampled at
    // (44, 20), since part of its place lies beneath the corner viewport. In the arrow, black
    // times any tint stays black, so only its white half turns cyan.
    const Case cases[] = {
        {"main camera's background", 2, 62, {26, 26, 77, 255}},
        {"back box under everything despite its order", 10, 40, back},
        {"red alone", 20, 20, {255, 0, 0, 255}},
        {"green over red by its order", 28, 28, {0, 255, 0, 255}},
        {"inactive object not drawn", 44, 20, back},
        {"culled from the main camera", 12, 51, back},
        {"flipped sprite: its black half on the left", 44, 48, {0, 0, 0, 255}},
        {"flipped sprite: white tinted cyan on the right", 52, 48, {0, 255, 255, 255}},
        {"corner camera's own background", 49, 1, {128, 128, 128, 255}},
        {"corner camera sees the culled object", 56, 8, {255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const Rgba32 got = At(image, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b) << " " << int(got.a);
    }
    EXPECT_TRUE(window_test::MatchesGolden(canvas, "scene_cameras_sprites"));
}

// A skeleton's mesh is a marker box, sorted with the sprites.
TEST_F(SceneDrawerTest, MeshRenderersAreMarkerBoxesAmongTheSprites) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    // Four units square, so it fills the view and turns any place where nothing else is drawn
    // blue. Its order of -1 puts it under the meshes, and "over" with order 1 goes above them,
    // which tests both sides of the sorting.
    AddSprite("under", {0, 0, 0}, {4, 4}, Color::blue()).SetSortingOrder(-1);
    SceneObject& worker = SceneObject::Create("worker");
    worker.transform().SetPosition({-1, -1, 0});
    worker.AddComponent<MeshRenderer>();
    SceneObject& hidden = SceneObject::Create("hidden worker");
    hidden.transform().SetPosition({1, 1, 0});
    // Switches off the component only and leaves its object active, which is a different case from
    // the inactive object in the scene above.
    hidden.AddComponent<MeshRenderer>().SetEnabled(false);
    AddSprite("over", {-1, -1.3f, 0}, {1, 0.2f}, Color::green()).SetSortingOrder(1);
    // One whose material names a picture: the picture fills the marker's box.
    SceneObject& pictured = SceneObject::Create("pictured worker");
    pictured.transform().SetPosition({1, -1, 0});
    // "frame" is the name of the file written by the fixture, so it is found through the same
    // cache as a sprite's texture.
    pictured.AddComponent<MeshRenderer>().material().SetTexture(SceneDrawer::kMeshPictureProperty, "frame");

    const DrawStats stats = drawer.Draw();
    // The plain marker and the pictured one; the disabled renderer is not counted.
    EXPECT_EQ(stats.meshes, 2);
    const auto image = canvas.ReadPixels();
    const Color marker = SceneDrawer::kMeshMarkerColor;
    // Worked out from the drawer's own constant, so a change of marker colour doesn't break the
    // test. Alpha is fixed at 255 because the canvas is already opaque where the box is drawn.
    const Rgba32 expected{static_cast<std::uint8_t>(std::lround(marker.r * 255)),
                          static_cast<std::uint8_t>(std::lround(marker.g * 255)),
                          static_cast<std::uint8_t>(std::lround(marker.b * 255)), 255};
    EXPECT_EQ(At(image, 16, 46), expected) << "the marker at the worker";
    // The green strip is centred at 32 + 1.3 * 16 = 52.8 and is 3.2 pixels high, so row 53 lies in
    // it while row 46, sampled above, shows the bare marker.
    EXPECT_EQ(At(image, 16, 53), (Rgba32{0, 255, 0, 255})) << "a sprite of a higher order over it";
    EXPECT_EQ(At(image, 48, 16), (Rgba32{0, 0, 255, 255})) << "a disabled mesh is not drawn";
    // The box is 0.6 x 0.9 units (16 pixels a unit) round (48, 48): the frame's
    // green middle at its centre, its red border at its edge, blue outside.
    EXPECT_EQ(At(image, 48, 48), (Rgba32{0, 255, 0, 255})) << "the picture's middle";
    // The box is 14.4 pixels high, so its top is at 48 - 7.2 = 40.8. The frame's border is a
    // quarter of that height, 3.6 pixels, and reaches down to 44.4. Row 42 is therefore red and
    // row 38 is above the box.
    EXPECT_EQ(At(image, 48, 42), (Rgba32{255, 0, 0, 255})) << "the picture's border";
    EXPECT_EQ(At(image, 48, 38), (Rgba32{0, 0, 255, 255})) << "nothing beyond the box";
}

// Live particles are squares of their system's size and colour where they
// were born, sorted with the sprites; a paused or hidden system draws nothing new.
TEST_F(SceneDrawerTest, LiveParticlesAreSquaresAmongTheSprites) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    AddSprite("under", {0, 0, 0}, {4, 4}, Color::blue()).SetSortingOrder(-1);
    AddSprite("over", {1, 1, 0}, {1, 1}, Color::green()).SetSortingOrder(1);
    SceneObject& object = SceneObject::Create("sparks");
    // Kept inactive until its fields are read, so the system starts with the burst already in
    // place.
    object.SetActive(false);
    auto& sparks = object.AddComponent<ParticleSystem>();
    // No steady rate and a single burst of one particle at time 0, so the number of live particles
    // is exact and not a matter of timing.
    sparks.ReadFields(nlohmann::json::parse(
        R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}], "startSize": 0.5, "startColor": [1, 0, 0]})"));
    object.SetActive(true);
    // Moved after activation but before the first step. The expected square at (-1, -1) shows that
    // the particle is born during the step, not when the object is switched on.
    object.transform().SetPosition({-1, -1, 0});
    Step(1);
    object.transform().SetPosition({1, 1, 0});  // the particle stays where it was born
    // Stop and Play start the system's time again, so the burst at time 0 fires a second time. The
    // first particle must survive this, as two are expected in the end.
    sparks.SetBursts({{0.0f, 1}});
    sparks.Stop();
    sparks.Play();
    Step(1);  // a second one under the green sprite
    SceneObject& hidden = SceneObject::Create("hidden sparks");
    // These five are born in the step that follows and then hidden with their object. If a hidden
    // system were still drawn, the count would be 7 and not 2.
    hidden.AddComponent<ParticleSystem>().SetBursts({{0.0f, 5}});
    Step(1);
    hidden.SetActive(false);

    const DrawStats stats = drawer.Draw();
    EXPECT_EQ(stats.particles, 2);
    const auto image = canvas.ReadPixels();
    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    // A size of 0.5 is 8 pixels, so the first square covers columns 12..19 and rows 44..51. (19,
    // 51) is its last pixel and (21, 48) lies just past it. The second particle is centred on (48,
    // 16), wholly beneath the 16 pixel green sprite, so only the count shows that it exists.
    const Case cases[] = {
        {"a red square 8 pixels wide at (-1, -1)", 16, 48, {255, 0, 0, 255}},
        {"its edge", 19, 51, {255, 0, 0, 255}},
        {"beside it", 21, 48, {0, 0, 255, 255}},
        {"the green sprite over the second particle", 48, 16, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        const Rgba32 got = At(image, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b) << " " << int(got.a);
    }
}

// A camera that draws into a render texture leaves the screen to the others;
// a trail is a line through its points.
TEST_F(SceneDrawerTest, TargetCamerasStayOffTheScreenAndTrailsAreLines) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    Camera& mask = AddCamera("mask", {0, 0, -10});
    // Drawn after main if it were drawn to the screen at all, so its white background would then
    // cover main's black one and be seen at once.
    mask.SetDepth(1);
    mask.SetBackgroundColor(Color::white());
    platform::render::CameraTarget::SetTargetTexture(mask, platform::render::RenderTexture::GetTemporary(16, 16));

    SceneObject& rocket = SceneObject::Create("rocket");
    rocket.SetActive(false);
    auto& trail = rocket.AddComponent<platform::render::TrailRenderer>();
    // With a least distance of 0, no step is too short to add a point to the trail.
    trail.ReadFields(nlohmann::json::parse(R"({"minVertexDistance": 0, "color": [1, 1, 0]})"));
    rocket.SetActive(true);
    // Each pass moves the rocket and steps once, so the trail gets a point at either place. In
    // pixels the line runs from (16, 24) to (48, 24): column 32 is its middle and column 8 lies
    // beyond its left end.
    for (float x : {-1.0f, 1.0f}) {
        rocket.transform().SetPosition({x, 0.5f, 0});
        Step(1);
    }

    const DrawStats stats = drawer.Draw();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.trails, 1);
    const auto image = canvas.ReadPixels();
    EXPECT_EQ(At(image, 8, 8), (Rgba32{0, 0, 0, 255})) << "the mask camera's white is not on the screen";
    EXPECT_EQ(At(image, 32, 24), (Rgba32{255, 255, 0, 255})) << "the trail between (-1, 0.5) and (1, 0.5)";
    EXPECT_EQ(At(image, 8, 24), (Rgba32{0, 0, 0, 255})) << "nothing past its ends";
}

// Covers how names become pictures: what is loaded, what is refused and remembered as missing,
// which folder wins, and how pictures made at run time are found.
TEST_F(SceneDrawerTest, LoadsEachTextureOnceAndRefusesPaths) {
    BuildScene();
    drawer.Draw();
    // The second draw asks for the same names again; the count must stay at 1, as the atlas is the
    // only picture the scene really has.
    drawer.Draw();
    EXPECT_EQ(cache.loadedCount(), 1);
    int width = 0, height = 0;
    EXPECT_NE(cache.Get("atlas", &width, &height), nullptr);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);
    // With no resource folder, a name that holds a path, climbs out of the folder or is empty
    // gives null. None of them may count as loaded.
    for (const char* name : {"../atlas", "sub/atlas", "", ".."}) EXPECT_EQ(cache.Get(name), nullptr) << name;
    EXPECT_EQ(cache.loadedCount(), 1);
    // The list is sorted and holds a name once, even though the scene was drawn twice. "hidden" is
    // absent because an inactive object's texture is never asked for, and "arrow" because that
    // sprite asks for "atlas".
    EXPECT_EQ(cache.missing(), (std::vector<std::string>{"", "..", "../atlas", "back", "culled", "green", "red",
                                                         "sub/atlas"}))
        << "the scene's boxes and the refused names";

    // With a resource folder, a relative path of plain names is a built-in resource.
    test_support::TempDir resources;
    std::filesystem::create_directories(resources.path() / "Icons");
    std::filesystem::copy_file(textures.path() / "frame.png", resources.path() / "Icons" / "Wood.png");
    std::filesystem::copy_file(textures.path() / "frame.png", resources.path() / "Star.png");
    // The same name in both folders but with different sizes: this copy is 8 pixels wide and the
    // one in the texture folder 16. The width therefore tells which file was taken.
    std::filesystem::copy_file(textures.path() / "frame.png", resources.path() / "atlas.png");
    TextureCache withResources{canvas.renderer(), textures.path(), resources.path()};
    EXPECT_NE(withResources.Get("Icons/Wood", &width, &height), nullptr);
    EXPECT_EQ(width, 8);
    EXPECT_NE(withResources.Get("Star", &width, &height), nullptr) << "a plain name among the resources";
    EXPECT_NE(withResources.Get("atlas", &width, &height), nullptr);
    EXPECT_EQ(width, 16) << "the texture folder comes first";
    // In turn: a step to the parent, an absolute path, a backslash, an empty last part, an empty
    // middle part, and a file that exists only in a subfolder. The last shows that a plain name is
    // not searched for below the resource folder.
    for (const char* name : {"Icons/../Icons/Wood", "/Icons/Wood", "Icons\\Wood", "Icons/", "Icons//Wood", "Wood"})
        EXPECT_EQ(withResources.Get(name), nullptr) << name;

    // A picture made at run time is found by its registered name only.
    auto made = std::make_shared<platform::image::Texture2D>();
    made->width = 3;
    made->height = 2;
    // Four bytes a pixel, 24 in all. Each is 255, alpha included, so the cache should report the
    // picture as opaque.
    made->pixels.assign(3 * 2 * 4, 255);
    // The returned name is the one to ask for. The cache used below was made before this call, so
    // it looks up registered pictures when asked and not when constructed.
    const std::string name = platform::image::RuntimeTextures::Register("sale/window.png", made);
    // Starts false so that the check below passes only if Get really sets it.
    bool opaque = false;
    EXPECT_NE(cache.Get(name, &width, &height, &opaque), nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(opaque);
    EXPECT_EQ(cache.Get("runtime:never-made"), nullptr);
}

// First turns and scales a sprite under a straight camera, then turns the camera round a straight
// sprite. The atlas's black and white halves show which way the picture has been turned.
TEST_F(SceneDrawerTest, RotatedAndScaledSpritesFollowTheirTransform) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::blue());
    auto& arrow = AddSprite("arrow", {0, 0, 0}, {1, 1}, Color::white());
    arrow.SetSpriteData({"arrow", "atlas", Rect(0, 0, 8, 8), 16, 8});
    // Twice as wide, and turned a quarter to the left: the white half ends at the bottom.
    arrow.transform().SetLocalScale({2, 2, 1});
    // Positive angles turn to the left, so the sprite's left side goes to the bottom. The square
    // is 32 pixels wide and covers 16..47 both ways: white in rows 32..47, black in rows 16..31.
    arrow.transform().SetEulerAngles({0, 0, 90});
    drawer.Draw();
    const auto image = canvas.ReadPixels();
    EXPECT_EQ(At(image, 32, 44), (Rgba32{255, 255, 255, 255}));
    EXPECT_EQ(At(image, 32, 20), (Rgba32{0, 0, 0, 255}));
    EXPECT_EQ(At(image, 2, 2), (Rgba32{0, 0, 255, 255}));
    EXPECT_TRUE(window_test::MatchesGolden(canvas, "sprite_turned"));

    // A camera turned a quarter to the left sees an unturned sprite on its
    // right below the centre, its white half on top.
    Camera& main = *Camera::allCameras().front();
    // Only one camera exists here, so the front of the list is the one made above. The sprite's
    // scale and rotation are put back next, so that what is seen comes from the camera alone.
    main.transform().SetEulerAngles({0, 0, 90});
    arrow.transform().SetLocalScale({1, 1, 1});
    arrow.transform().SetEulerAngles({0, 0, 0});
    // Seen from a camera turned to the left, the world turns to the right: a sprite at (1, 0)
    // appears at (0, -1), which is pixel (32, 48). Its white left side points up, so rows 40..47
    // are white and rows 48..55 black.
    arrow.transform().SetPosition({1, 0, 0});
    drawer.Draw();
    const auto turned = canvas.ReadPixels();
    EXPECT_EQ(At(turned, 36, 43), (Rgba32{255, 255, 255, 255}));
    EXPECT_EQ(At(turned, 28, 53), (Rgba32{0, 0, 0, 255}));
    EXPECT_EQ(At(turned, 32, 30), (Rgba32{0, 0, 255, 255})) << "nothing at the centre";
}

// Interface images over the sprites: canvases by order, rectangles from the
// rect transforms, group alpha, fill amount and an image's texture.
TEST_F(SceneDrawerTest, DrawsCanvasImagesOverTheSprites) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    AddSprite("sprite", {0, 0, 0}, {4, 4}, Color::red());  // fills the screen
    // Both anchors and the pivot sit at the parent's bottom left corner, so "at" is the image's
    // own bottom left corner and "size" its extent, in pixels here. The return type is spelled out
    // because a lambda's deduced type would drop the reference and hand back a copy.
    auto image = [](SceneObject& parent, const char* name, Vector2 at, Vector2 size, Color color) -> platform::ui::Image& {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetParent(&parent.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        auto& graphic = object.AddComponent<platform::ui::Image>();
        graphic.SetColor(color);
        return graphic;
    };
    SceneObject& top = SceneObject::Create("top canvas");
    top.AddComponent<platform::ui::Canvas>().SetSortingOrder(5);
    SceneObject& low = SceneObject::Create("low canvas");
    low.AddComponent<platform::ui::Canvas>();
    // Created on the top canvas first, the low canvas's box still goes under it.
    image(top, "over", {8, 8}, {16, 16}, Color::blue());
    // Covers 0..31 both ways from the bottom left, so it overlaps "over" at 8..23. That overlap is
    // where the order of the two canvases can be seen.
    image(low, "under", {0, 0}, {32, 32}, Color::green());
    auto& bar = image(low, "bar", {0, 48}, {64, 8}, Color::white());
    bar.SetType(platform::ui::ImageType::Filled);
    bar.SetFillMethod(platform::ui::FillMethod::Horizontal);
    // Half of 64 pixels: columns 0..31 are white and the rest shows the red sprite beneath. The
    // bar lies 48..55 up, which is rows 8..15 from the top.
    bar.SetFillAmount(0.5f);
    auto& textured = image(low, "textured", {40, 0}, {16, 16}, Color::white());
    textured.SetSpriteData({"arrow", "atlas", Rect(0, 0, 8, 8), 16, 8});
    SceneObject& hidden = SceneObject::Create("hidden window");
    hidden.transform().SetParent(&top.transform());
    // The group sits on the parent, so its alpha of 0 must reach the image below it, whose own
    // colour is opaque.
    hidden.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0.0f);
    image(hidden, "behind a clear group", {40, 40}, {16, 16}, Color::white());

    const DrawStats stats = drawer.Draw();
    // "over", "under", "bar" and "textured". The image in the clear group is not counted, so it is
    // skipped and not merely drawn with no alpha.
    EXPECT_EQ(stats.images, 4);
    const auto image_ = canvas.ReadPixels();
    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    // Rows from the top are 63 less the height, so "top canvas" at row 44 is 19 up, inside 8..23.
    // The clear group's image would cover rows 8..23; it is sampled at row 16, the first row below
    // the bar, where a stray white could only come from that image.
    const Case cases[] = {
        {"sprite under the interface", 60, 2, {255, 0, 0, 255}},
        {"low canvas", 2, 60, {0, 255, 0, 255}},
        {"top canvas over it", 12, 44, {0, 0, 255, 255}},
        {"bar filled on its left half", 10, 12, {255, 255, 255, 255}},
        {"bar empty on its right half", 50, 12, {255, 0, 0, 255}},
        {"image texture: white half", 42, 60, {255, 255, 255, 255}},
        {"image texture: black half", 54, 60, {0, 0, 0, 255}},
        {"a clear group hides its images", 48, 16, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Rgba32 got = At(image_, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b);
    }
    EXPECT_TRUE(window_test::MatchesGolden(canvas, "canvas_images"));
}

// Material tints, straight fills from either side, a sliced frame, the
// circle transition's opening and a camera's colour overlay.
TEST_F(SceneDrawerTest, DrawsMaterialsSlicesFillsTheCircleWipeAndOverlays) {
    Camera& camera = AddCamera("main", {0, 0, -10});
    camera.SetBackgroundColor(Color::black());
    auto& left = AddSprite("left", {-1, 1, 0}, {2, 2}, Color::white());  // top-left quarter
    left.sharedMaterial()->SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    auto& right = AddSprite("right", {1, 1, 0}, {2, 2}, Color::white());  // top-right quarter
    // Both renderers now share one material, so without the block below the right sprite would be
    // orange too. The block must change the right one alone and leave the shared material
    // untouched.
    right.SetSharedMaterial(left.sharedMaterial());
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0.0f, 0.0f, 1.0f, 1.0f});  // the block's colour wins over the material's
    right.SetPropertyBlock(block);

    SceneObject& root = SceneObject::Create("canvas");
    root.AddComponent<platform::ui::Canvas>();
    // Takes the place as one Rect: x and y are the image's bottom left corner in pixels, width and
    // height its size. An image is added to the canvas after the earlier ones and so is drawn over
    // them.
    auto image = [&root](const char* name, Rect at) -> platform::ui::Image& {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetParent(&root.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({at.x, at.y});
        rect.SetSizeDelta({at.width, at.height});
        return object.AddComponent<platform::ui::Image>();
    };
    // Bottom left: a frame sliced to 24x24, its border staying 2 pixels.
    auto& frame = image("frame", Rect(0, 0, 24, 24));
    Sprite frameSprite{"frame", "frame", Rect(0, 0, 8, 8), 8, 8};
    // Without slicing, the 8 pixel frame would be stretched three times and its border would be 6
    // pixels wide. Column 4, expected green below, would then be red.
    frameSprite.border = {2, 2, 2, 2};
    frame.SetSpriteData(frameSprite);
    frame.SetType(platform::ui::ImageType::Sliced);
    // Bottom right: fills from the right and from the top.
    auto fill = [&](const char* name, Rect at, platform::ui::FillMethod method) {
        auto& bar = image(name, at);
        bar.SetColor(Color::white());
        bar.SetType(platform::ui::ImageType::Filled);
        bar.SetFillMethod(method);
        // Origin 1 is the right end for a horizontal fill and the top for a vertical one. A
        // quarter of 32 pixels fills columns 56..63 of the first bar, and a quarter of 24 fills
        // rows 32..37 of the second.
        bar.SetFillOrigin(1);
        bar.SetFillAmount(0.25f);
    };
    fill("from the right", Rect(32, 0, 32, 8), platform::ui::FillMethod::Horizontal);
    fill("from the top", Rect(56, 8, 8, 24), platform::ui::FillMethod::Vertical);
    // A quarter of a full-circle fill from the bottom, clockwise: the bottom-left quarter.
    auto& dial = image("dial", Rect(40, 40, 16, 16));
    dial.SetColor(Color::white());
    dial.SetType(platform::ui::ImageType::Filled);
    dial.SetFillMethod(platform::ui::FillMethod::Radial360);
    dial.SetFillOrigin(0);
    dial.SetFillAmount(0.25f);
    // A simple image ignores its fill amount.
    image("simple", Rect(32, 24, 8, 8)).SetFillAmount(0.0f);

    const DrawStats stats = drawer.Draw();
    // The frame, the two bars, the dial and the simple image. The simple one counts although its
    // fill amount is 0.
    EXPECT_EQ(stats.images, 5);
    auto pixels = canvas.ReadPixels();
    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    // The dial covers columns 40..55 and rows 8..23 with its centre at (48, 16), so the swept
    // quarter is columns 40..47 and rows 16..23. Where it is not swept, the blue of the right
    // sprite shows. In the tint, 0.5 * 255 = 127.5 is rounded to 128.
    const Case cases[] = {
        {"material tint", 10, 10, {255, 128, 0, 255}},
        {"property block tint", 50, 10, {0, 0, 255, 255}},
        {"sliced: border kept thin", 1, 50, {255, 0, 0, 255}},
        {"sliced: middle stretched", 4, 50, {0, 255, 0, 255}},
        {"sliced: far border", 22, 50, {255, 0, 0, 255}},
        {"filled from the right", 60, 60, {255, 255, 255, 255}},
        {"empty on the left", 40, 60, {0, 0, 0, 255}},
        {"filled from the top", 60, 33, {255, 255, 255, 255}},
        {"empty at the bottom", 60, 50, {0, 0, 0, 255}},
        {"a simple image is whole", 33, 39, {255, 255, 255, 255}},
        {"radial fill: the swept quarter", 43, 20, {255, 255, 255, 255}},
        {"radial fill: not yet swept", 52, 20, {0, 0, 255, 255}},
        {"radial fill: nor above", 43, 13, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const Rgba32 got = At(pixels, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b);
    }
    EXPECT_TRUE(window_test::MatchesGolden(canvas, "materials_slices_fills"));

    // The circle wipe: black but for an opening round the centre.
    auto& wipe = image("wipe", Rect(0, 0, kSide, kSide));
    // Added last to the canvas, so it lies over the other images. Its rectangle covers the whole
    // screen, and the shader name on its material is what makes the drawer treat it as a wipe.
    wipe.SetColor(Color::black());
    wipe.material().SetShader(SceneDrawer::kCircleWipeShader);
    wipe.material().SetVector("_Position", {0.5f, 0.5f, 0.25f, 0.25f});
    wipe.material().SetFloat("_Alpha", 1.0f);
    // The camera's overlay: half blue over the sprites, under the interface.
    auto& effect = camera.gameObject().AddComponent<OverlayEffect>();
    effect.material.SetColor("_Color", {0.0f, 0.0f, 1.0f, 0.5f});
    drawer.Draw();
    pixels = canvas.ReadPixels();
    EXPECT_EQ(At(pixels, 1, 1), (Rgba32{0, 0, 0, 255})) << "outside the opening";
    EXPECT_EQ(At(pixels, 62, 62), (Rgba32{0, 0, 0, 255}));
    const Rgba32 open = At(pixels, 30, 30);  // the tinted sprite, half covered by blue
    // Half of the orange (255, 128, 0) plus half of the blue (0, 0, 255) is about (128, 64, 128).
    // The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(open.r, 128, 2);
    EXPECT_NEAR(open.g, 64, 2);
    EXPECT_NEAR(open.b, 128, 2);
    wipe.material().SetFloat("_Alpha", 0.0f);  // a clear wipe hides nothing
    // Both layers must be cleared before the draw: the check below expects the plain tint of the
    // first picture, which a leftover of either the wipe or the overlay would change.
    effect.material.SetColor("_Color", {0.0f, 0.0f, 0.0f, 0.0f});
    drawer.Draw();
    EXPECT_EQ(At(canvas.ReadPixels(), 10, 10), (Rgba32{255, 128, 0, 255}));
}

// The tutorial's darkening: two elliptical holes by viewport centre and
// radii, opaque elsewhere, and one hole when both centres agree.
TEST_F(SceneDrawerTest, TheTutorialOverlayDarkensAllButItsTwoHoles) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::white());
    SceneObject& root = SceneObject::Create("canvas");
    root.AddComponent<platform::ui::Canvas>();
    SceneObject& object = SceneObject::Create("hole");
    object.transform().SetParent(&root.transform());
    // Stretched over the whole canvas, so viewport fractions are also fractions of the 64 pixel
    // screen.
    object.AddComponent<platform::ui::RectTransform>().SetFullStretch();
    auto& overlay = object.AddComponent<platform::ui::Image>();
    overlay.SetColor(Color::black());
    overlay.material().SetShader(SceneDrawer::kTutorialHoleShader);
    overlay.material().SetFloat("_Alpha", 1.0f);
    // The first and third numbers make one centre and the second and fourth the other: (0.25,
    // 0.25) and (0.75, 0.75). Read as two (x, y) pairs in a row, both holes would be at (0.25,
    // 0.75), which is pixel (16, 16), and that one is expected to be black.
    overlay.material().SetVector("_Hole1", {0.25f, 0.75f, 0.25f, 0.75f});  // bottom left, top right
    // An eighth of 64 is a radius of 8 pixels, so the first hole spans columns 8..23 at its
    // widest. Column 2 on the same row must stay dark.
    overlay.material().SetFloat("_Width", 0.125f);
    overlay.material().SetFloat("_Height", 0.125f);
    drawer.Draw();
    auto pixels = canvas.ReadPixels();
    const Rgba32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(At(pixels, 16, 48), white) << "hole 1 (rows from the top)";
    EXPECT_EQ(At(pixels, 48, 16), white) << "hole 2";
    EXPECT_EQ(At(pixels, 32, 32), black) << "between them";
    EXPECT_EQ(At(pixels, 16, 16), black);
    EXPECT_EQ(At(pixels, 2, 48), black) << "left of hole 1";

    // Both centres now fall on the middle of the screen, which was black in the first picture. The
    // clear overlay is tried first, and its alpha must go back to 1 before the single hole can be
    // checked.
    overlay.material().SetVector("_Hole1", {0.5f, 0.5f, 0.5f, 0.5f});
    overlay.material().SetFloat("_Alpha", 0.0f);
    drawer.Draw();
    EXPECT_EQ(At(canvas.ReadPixels(), 2, 2), white) << "a clear overlay hides nothing";
    overlay.material().SetFloat("_Alpha", 1.0f);
    drawer.Draw();
    pixels = canvas.ReadPixels();
    EXPECT_EQ(At(pixels, 32, 32), white);
    EXPECT_EQ(At(pixels, 2, 2), black);
}

// The window draws what the interface's ImageGeometry gives: quarter and
// half radial fills, and sliced borders that scale with their canvas and
// leave the centre out when asked.
TEST_F(SceneDrawerTest, ImagesAreDrawnAsTheirGeometry) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    auto image = [](SceneObject& root, const char* name, Rect at) -> platform::ui::Image& {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetParent(&root.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({at.x, at.y});
        rect.SetSizeDelta({at.width, at.height});
        return object.AddComponent<platform::ui::Image>();
    };
    SceneObject& plain = SceneObject::Create("canvas");
    plain.AddComponent<platform::ui::Canvas>();
    // A half-swept dial from origin 0. The method alone decides the pivot and the full turn: half
    // of 90 degrees round a corner, or half of 180 round the middle of an edge.
    auto radial = [&](const char* name, Rect at, platform::ui::FillMethod method) {
        auto& dial = image(plain, name, at);
        dial.SetColor(Color::white());
        dial.SetType(platform::ui::ImageType::Filled);
        dial.SetFillMethod(method);
        dial.SetFillOrigin(0);
        dial.SetFillAmount(0.5f);
    };
    // Top left: half of a quarter turn round the bottom-left corner, from the left edge.
    radial("quarter", Rect(0, 32, 32, 32), platform::ui::FillMethod::Radial90);
    // Top right: half of a half turn round the bottom middle, from the left.
    radial("half", Rect(32, 32, 32, 32), platform::ui::FillMethod::Radial180);
    // Bottom: a canvas at two pixels a unit with two sliced frames, one without its centre.
    SceneObject& scaled = SceneObject::Create("scaled canvas");
    scaled.AddComponent<platform::ui::Canvas>();
    // The reference is half the screen's side, which gives a scale of 64 / 32 = 2. A 16 unit frame
    // then covers 32 pixels and its 2 pixel border becomes 4.
    scaled.AddComponent<platform::ui::CanvasScaler>().SetReferenceResolution({kSide / 2.0f, kSide / 2.0f});
    Sprite frameSprite{"frame", "frame", Rect(0, 0, 8, 8), 8, 8};
    frameSprite.border = {2, 2, 2, 2};
    for (const char* name : {"sliced", "hollow"}) {
        // The first letter tells the two frames apart: "sliced" goes on the left and keeps its
        // centre, "hollow" goes 16 units, or 32 pixels, to the right and loses it.
        auto& frame = image(scaled, name, Rect(name[0] == 's' ? 0 : 16, 0, 16, 16));
        frame.SetSpriteData(frameSprite);
        frame.SetType(platform::ui::ImageType::Sliced);
        frame.SetFillCenter(name[0] == 's');
    }

    EXPECT_EQ(drawer.Draw().images, 4);
    const auto pixels = canvas.ReadPixels();
    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    // The quarter turns round pixel (0, 32) and is white where a point is further up than across.
    // (4, 4) is 28 up and 4 across, so it is white; (12, 26) is 6 up and 12 across, so it is black
    // though near the corner. The half turns round (48, 32), and half of its sweep is the part
    // left of column 48.
    const Case cases[] = {
        {"quarter: swept beside the left edge", 4, 4, {255, 255, 255, 255}},
        {"quarter: past the diagonal", 28, 28, {0, 0, 0, 255}},
        {"quarter: near the corner, past the diagonal", 12, 26, {0, 0, 0, 255}},
        {"half: the left half", 36, 16, {255, 255, 255, 255}},
        {"half: not the right", 60, 16, {0, 0, 0, 255}},
        {"sliced: its border two sprite pixels, four screen pixels", 3, 50, {255, 0, 0, 255}},
        {"sliced: the middle past them", 5, 50, {0, 255, 0, 255}},
        {"sliced: the top border scaled too", 16, 35, {255, 0, 0, 255}},
        {"hollow: its border", 34, 48, {255, 0, 0, 255}},
        {"hollow: no centre", 48, 48, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Rgba32 got = At(pixels, c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b);
    }
}

// A camera canvas is drawn by its camera, sorted among its sprites by order,
// and under later cameras; an overlay canvas goes over every camera.
TEST_F(SceneDrawerTest, CameraCanvasesAreDrawnAmongTheirCamerasSprites) {
    Camera& main = AddCamera("main", {0, 0, -10});
    main.SetCullingMask(~(1 << 5));
    Camera& later = AddCamera("later", {0, 0, -10});
    later.SetDepth(1);
    // No alpha, so this later camera leaves main's picture standing underneath. An opaque
    // background would wipe out the red, white and green that the cases look for.
    later.SetBackgroundColor({0, 0, 0, 0});
    later.SetCullingMask(1 << 5);
    AddSprite("under", {0, 0, 0}, {4, 4}, Color::red()).SetSortingOrder(-1);
    AddSprite("over", {-1.5f, 0, 0}, {1, 1}, Color::white()).SetSortingOrder(5);
    AddSprite("on the later camera", {-0.5f, 1.5f, 0}, {1, 1}, {1, 1, 0, 1}).gameObject().SetLayer(5);
    auto canvasWith = [](const char* name, Rect at, Color color) -> platform::ui::Canvas& {
        SceneObject& root = SceneObject::Create(name);
        // Hides the fixture's member of the same name inside this lambda. The lambda captures
        // nothing, so it could not reach the fixture's canvas anyway.
        auto& canvas = root.AddComponent<platform::ui::Canvas>();
        SceneObject& object = SceneObject::Create("image");
        object.transform().SetParent(&root.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({at.x, at.y});
        rect.SetSizeDelta({at.width, at.height});
        object.AddComponent<platform::ui::Image>().SetColor(color);
        return canvas;
    };
    auto& hud = canvasWith("camera canvas", Rect(0, 0, 32, 64), Color::green());  // the left half
    hud.SetRenderMode(platform::ui::RenderMode::ScreenSpaceCamera);
    // The mode alone doesn't say which camera draws the canvas. Tied to main, it goes under
    // whatever the later camera draws.
    hud.SetWorldCamera(&main);
    // An order far below the others shows that order sorts an overlay canvas only against its like
    // and never puts it beneath a camera's picture.
    canvasWith("overlay", Rect(0, 0, 64, 8), Color::blue()).SetSortingOrder(-100);  // the bottom rows

    struct Case {
        const char* what;
        int x, y;
        Rgba32 expected;
    };
    const Rgba32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255}, yellow{255, 255, 0, 255},
        blue{0, 0, 255, 255};
    // The two values lie on either side of the white sprite's order of 5. At 0 the canvas is above
    // the red sprite (-1) but below the white one; at 10 it is above both.
    for (int canvasOrder : {0, 10}) {
        hud.SetSortingOrder(canvasOrder);
        EXPECT_EQ(drawer.Draw().images, 2);
        const auto pixels = canvas.ReadPixels();
        // The canvas covers columns 0..31 and the white sprite columns 0..15, rows 24..39, so (8,
        // 32) is the pixel that changes with the order. (24, 32) is clear of the white sprite and
        // stays green in both rounds.
        const Case cases[] = {
            {"the canvas over the sprite ordered below it", 24, 32, green},
            {"a sprite ordered above the canvas over it", 8, 32, canvasOrder < 5 ? white : green},
            {"no canvas on the right half", 48, 32, red},
            {"a later camera's sprite over the canvas", 24, 8, yellow},
            {"the overlay over every camera, whatever its order", 8, 60, blue},
        };
        for (const Case& c : cases) {
            const Rgba32 got = At(pixels, c.x, c.y);
            EXPECT_EQ(got, c.expected) << "canvas order " << canvasOrder << ": " << c.what << " at " << c.x << ","
                                       << c.y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
        }
    }
    // Its camera gone from the drawing, the canvas is drawn over everything.
    main.gameObject().SetActive(false);
    drawer.Draw();
    // The same pixel was yellow while main was drawing. Green here means that the canvas is no
    // longer under the later camera's sprite.
    EXPECT_EQ(At(canvas.ReadPixels(), 24, 8), green);
}

// A scroll view's viewport mask: its images show only inside it (nested
// masks intersect), one wholly outside is not drawn, and what follows the
// masked images is drawn unclipped again.
TEST_F(SceneDrawerTest, RectangularMasksClipTheImagesBelowThem) {
    AddCamera("main", {0, 0, -10}).SetBackgroundColor(Color::black());
    // Screen pixels from the bottom left; the images' places are their parents'.
    auto place = [](SceneObject& object, SceneObject& parent, Vector2 at, Vector2 size) {
        object.transform().SetParent(&parent.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
    };
    auto image = [&](SceneObject& parent, const char* name, Vector2 at, Vector2 size, Color color) {
        SceneObject& object = SceneObject::Create(name);
        place(object, parent, at, size);
        object.AddComponent<platform::ui::Image>().SetColor(color);
    };
    SceneObject& root = SceneObject::Create("canvas");
    root.AddComponent<platform::ui::Canvas>();
    SceneObject& viewport = SceneObject::Create("viewport");
    place(viewport, root, {16, 16}, {32, 32});  // 16..48 both ways
    viewport.AddComponent<platform::ui::RectMask2D>();
    image(viewport, "row", {-8, 24}, {48, 16}, Color::red());  // 8..56 across, 40..56 up: past three edges
    SceneObject& inner = SceneObject::Create("inner");
    place(inner, viewport, {16, 0}, {32, 32});  // 32..64 across: the two masks share 32..48
    inner.AddComponent<platform::ui::RectMask2D>();
    image(inner, "badge", {-16, 0}, {32, 8}, Color::green());  // 16..48 across, 16..24 up
    image(viewport, "away", {40, 0}, {8, 8}, Color::blue());   // 56..64: wholly outside
    // Made last, as a child of the unmasked root and outside the viewport's area. If the clip of
    // the images before it were still set, nothing of it would show.
    image(root, "after", {0, 0}, {8, 8}, Color::white());

    const DrawStats stats = drawer.Draw();
    EXPECT_EQ(stats.images, 3) << "the one outside its mask is not drawn";
    const auto pixels = canvas.ReadPixels();
    const Rgba32 black{0, 0, 0, 255};
    struct Case {
        const char* what;
        int x, y;  // screen pixels from the bottom left
        Rgba32 expected;
    };
    const Case cases[] = {
        {"row inside the viewport", 30, 44, {255, 0, 0, 255}},
        {"row above the viewport", 30, 52, black},
        {"row left of the viewport", 10, 44, black},
        {"row right of the viewport", 52, 44, black},
        {"badge outside the inner mask", 20, 20, black},
        {"badge inside both masks", 40, 20, {0, 255, 0, 255}},
        {"nothing of the image outside", 60, 4, black},
        {"an unmasked image after them", 4, 4, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // The cases here count rows from the bottom, unlike those of the other tests, so the row
        // is turned round for the picture: 44 up is row 64 - 1 - 44 = 19 from the top.
        const Rgba32 got = At(pixels, c.x, kSide - 1 - c.y);
        EXPECT_EQ(got, c.expected) << c.what << " at " << c.x << "," << c.y << ": " << int(got.r) << " " << int(got.g)
                                   << " " << int(got.b);
    }
    // The edges: the viewport's last row of pixels shows the row, the next does not.
    EXPECT_EQ(At(pixels, 30, kSide - 1 - 47), (Rgba32{255, 0, 0, 255}));
    EXPECT_EQ(At(pixels, 30, kSide - 1 - 48), black);
}

}  // namespace
