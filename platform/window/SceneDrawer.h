#pragma once
// Draws the scene of the current Host onto an SDL renderer, as the host's
// cameras see it. Call Draw once a frame after the frame's logic (the host's
// Render phase); it reads the scene and changes nothing in it.
//
// Cameras: every active, enabled camera, by depth, ties in creation order.
// The first camera fills its pixel rectangle with its background colour
// (opaque); a later one blends its background over what is there by the
// colour's alpha, so a camera with a clear background draws only its objects.
// Mesh renderers (skeletons' figures, art this window cannot draw) are
// marker boxes (kMeshMarkerSize, kMeshMarkerColor) sorted among the sprites,
// or the picture their material names (kMeshPictureProperty) in that box.
// Renderers: every active, enabled SpriteRenderer with a sprite whose object
// layer is in the camera's culling mask, ordered by sorting layer (the order
// of `sortingLayers`; a name not listed sorts as "Default"), then sorting
// order, then farther from the camera first, then creation order. A sprite
// is its size times the object's world scale, centred on its position,
// turned by the object's z rotation, with its colour as tint and alpha, its
// flips (a negative scale flips too) and its texture rectangle (pixels, from
// the texture's bottom left). A sprite whose texture is missing is drawn as a
// box of its colour, so the scene still reads before its art exists.
// Sprites wholly outside a camera's rectangle are skipped (not counted in
// DrawStats). A camera turned about its view axis turns the picture: the
// sprites' places follow its WorldToScreenPoint and their turns are theirs
// less the camera's (boxes of missing textures and mesh markers stay
// upright).
//
// The interface: root canvases by sortingOrder (ties in scene order), each
// clipped to its pixel rectangle, and each graphic further to the
// rectangles of the enabled RectMask2D masks above it (intersected; a
// graphic wholly outside them is not drawn). A camera canvas is drawn by its camera:
// sorted among that camera's renderers as one of the "Default" layer at its
// sortingOrder and plane distance, under the camera's effects and under
// later cameras (its layer and the culling mask are not asked). Overlay
// canvases, and camera canvases whose camera draws nothing this frame, go
// over every camera. In each canvas, the active,
// enabled images in scene order, drawn as platform/ui's ImageGeometry gives
// them (one geometry for the toolkit and the window: simple quads, fills of
// every method cut or fanned from their origin, nine-slice borders scaled
// with the canvas, the centre left out without fillCenter), tinted by their
// colour, their alpha times the canvas groups' above them. An image without
// a texture is its geometry in its colour. Materials tint: a "_Color" of a
// sprite renderer's property block or material, or of an image's material,
// multiplies the colour. An image with the circle transition's shader is
// its colour around an elliptic opening ("_Position": centre and radii in
// viewport fractions), its alpha times "_Alpha". After a camera's sprites,
// its full-screen effects as data (platform/render CameraRenderer): a pass
// with "_Color" is that colour laid over the camera, one with "_Brightness"
// darkens it. Texts, in the same scene order, are drawn by the
// TextDrawer when one is given (none: texts are skipped). Live particles
// of active, enabled particle systems (layer in the culling mask) sort as
// one item of the "Default" layer, order 0, at their system's distance: a
// square each of the system's startSize (at least a pixel) in its
// startColor, where it was born; the window has no particle art. Trails
// (platform/render TrailRenderer) with two points or more sort the same way:
// a line a pixel wide in their colour through their points (SDL's renderer
// has no wide lines). Cameras with a target texture (platform/render
// CameraTarget) are not drawn on the screen; their pictures, and shader
// values other than "_Color" (a swirl's "_Power", a light mask), are not drawn.
// World texts (TextRenderer), when a TextDrawer is given, sort among the
// sprites: one white line at the object's place, kWorldTextUnitsPerFontSize
// world units of height per point of its font size (rich-text tags as text).

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/ui/layout/RectTransform.h"

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_FPoint;

namespace platform::ui {
class Canvas;
class Graphic;
}  // namespace platform::ui

namespace platform::engine {
class Camera;
class Component;
class ParticleSystem;
class TextRenderer;
}  // namespace platform::engine

namespace platform::render {
class TrailRenderer;
}  // namespace platform::render

namespace platform::window {

class TextDrawer;
class TextureCache;

struct DrawStats {
    int cameras = 0;
    int sprites = 0;          // drawn with their texture
    int placeholders = 0;     // drawn as boxes, texture missing
    int images = 0;           // interface images
    int texts = 0;            // interface texts with something drawn
    int meshes = 0;           // mesh renderers, drawn as marker boxes
    int particles = 0;        // live particles, drawn as squares
    int trails = 0;           // trails, drawn as lines
    int worldTexts = 0;       // texts in the world, drawn with a text drawer
};

class SceneDrawer {
public:
    // A mesh renderer (a skeleton's figure) is drawn as a box this size in
    // world units (times its object's scale) and colour (times a "_Color").
    static constexpr engine::Vector2 kMeshMarkerSize{0.6f, 0.9f};
    static constexpr engine::Color kMeshMarkerColor{0.95f, 0.55f, 0.2f, 1.0f};
    // A mesh renderer whose shared material names a texture under this
    // property is drawn as that picture in the marker's box (tinted by the
    // material's "_Color", mirrored by a negative x scale).
    static constexpr const char* kMeshPictureProperty = "_MainTex";
    // The shader of the circle transition's overlay ("_Position", "_Alpha").
    static constexpr const char* kCircleWipeShader = "UI/CircleWipe";
    // The tutorial's darkening with two elliptical holes: "_Alpha", "_Hole1"
    // (x of hole 1, x of hole 2, y of hole 1, y of hole 2, viewport units),
    // "_Width" and "_Height" (both holes' radii, viewport units).
    static constexpr const char* kTutorialHoleShader = "UI/TutorialHole";
    // A world text's font size is this many world units of glyph height per point.
    static constexpr float kWorldTextUnitsPerFontSize = 0.1f;

    SceneDrawer(SDL_Renderer* renderer, TextureCache& textures,
                std::vector<std::string> sortingLayers = {"Default"});
    ~SceneDrawer();

    // Draws into the renderer's whole output; the host's Screen size should
    // match it (the window keeps them equal).
    DrawStats Draw();
    void SetTextDrawer(TextDrawer* texts) { _texts = texts; }

private:
    // What the canvases of one frame share: the root canvases in drawing
    // order, every graphic, and the layout of their parents.
    struct Interface {
        std::vector<ui::Canvas*> roots;
        std::vector<ui::Graphic*> graphics;
        ui::RectTransform::FrameCache frames;
    };
    void DrawCanvas(ui::Canvas& root, Interface& interface, DrawStats& stats);
    int LayerRank(const std::string& name) const;
    // Which of the drawn kinds a component is (bits below), by its concrete type.
    static constexpr unsigned kRendererKind = 1, kParticlesKind = 2, kTrailKind = 4, kCanvasKind = 8,
                              kGraphicKind = 16;
    unsigned Kinds(const engine::Component& component);
    // The squares drawn.
    int DrawParticles(const engine::ParticleSystem& system, const engine::Camera& camera, float unitPixels,
                      float screenHeight);
    // 1 when the text was drawn.
    int DrawWorldText(const engine::TextRenderer& text, const engine::Camera& camera, float unitPixels,
                      float screenHeight);
    // 1 when a line was drawn.
    int DrawTrail(const render::TrailRenderer& trail, const engine::Camera& camera, float screenHeight);

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    std::vector<std::string> _sortingLayers;
    TextDrawer* _texts = nullptr;
    std::vector<SDL_FRect> _particleRects;  // kept between frames: no allocation once warm
    std::vector<SDL_FPoint> _trailPoints;
    std::unordered_map<std::type_index, unsigned> _kinds;
};

}  // namespace platform::window
