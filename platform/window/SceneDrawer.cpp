/*
 * Paints one frame of the scene with SDL. Draw collects the drawable components in a single walk;
 * then, for each screen camera, it fills the camera's rectangle, sorts renderers, canvases,
 * particles and trails into one back-to-front list, paints them and lays the camera's effects on
 * top. Canvases that no drawn camera claims come last, over everything. DrawCanvas works from the
 * graphics and the frame cache that Draw gathered. The engine measures from the bottom left and
 * SDL from the top left, so y is turned over against the screen height on the way to SDL.
 */
#include "platform/window/SceneDrawer.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/render/CameraRenderer.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/TrailRenderer.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ImageGeometry.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace platform::window {

using engine::Camera;
using engine::Color;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128. The negated comparison sends NaN to 0
// along with negative values, and values above 1 stop at 255, so the cast never sees a number
// outside a byte.
Uint8 Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

// One entry of a camera's paint list. At most one of renderer, canvas, particles and trail is set,
// and the paint loop picks its branch by which one it is; sprite is only the renderer already
// cast.
struct Item {
    engine::Renderer* renderer;  // nullptr: a camera canvas
    SpriteRenderer* sprite;      // nullptr: a mesh renderer or a canvas
    int layerRank;
    int order;
    // Measured along the camera's forward axis, or the plane distance for a canvas. Larger is
    // farther away and is painted earlier.
    float distance;
    // Unique within one list; it settles ties, so that equal items keep their order from frame to
    // frame instead of flickering.
    std::size_t serial;
    ui::Canvas* canvas = nullptr;
    engine::ParticleSystem* particles = nullptr;
    render::TrailRenderer* trail = nullptr;
};

// The product of the enabled canvas groups' alphas from the object up to the
// first that ignores its parents.
float GroupAlpha(const engine::SceneObject& object) {
    float alpha = 1.0f;
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        const auto* group = at->GetComponent<ui::CanvasGroup>();
        // A disabled group is passed over entirely: neither its alpha nor its wish to ignore its
        // parents counts.
        if (group == nullptr || !group->enabled()) continue;
        // The group's own alpha is multiplied in before the walk may stop. A group of 0.5 under
        // one of 0.8 gives 0.4, but 0.5 if the inner one ignores its parents.
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

// The "_Color" a material gives (a property block's over the material's),
// white when neither has one.
Color Tint(const engine::Material* material, const engine::MaterialPropertyBlock* block) {
    // The block's colour replaces the material's; the two are not multiplied.
    if (block != nullptr && block->HasProperty("_Color")) return block->GetColor("_Color");
    if (material != nullptr && material->HasProperty("_Color")) return material->GetColor("_Color");
    return Color::white();
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void FillBlended(SDL_Renderer* renderer, const SDL_Rect& area, const Color& color) {
    if (!(color.a > 0.0f)) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRect(renderer, &area);
}

// The camera's full-screen effects as far as SDL's renderer shows them: a
// pass with "_Color" lays that colour over the camera's rectangle by its
// alpha; one with "_Brightness" below 1 darkens it by that much.
void DrawEffects(SDL_Renderer* renderer, const Camera& camera, const SDL_Rect& area) {
    // The passes are laid on in the order the camera renderer lists them, each blending over the
    // result of the one before.
    const platform::render::RenderImage image = platform::render::CameraRenderer::Render(camera);
    for (const platform::render::RenderPass& pass : image.passes) {
        const engine::MaterialProperties& values = pass.properties;
        if (values.Has("_Color")) FillBlended(renderer, area, values.GetColor("_Color"));
        if (values.Has("_Brightness")) {
            // Black with alpha 1 - brightness leaves that share of the picture: 0.7 blends black
            // at 0.3 and keeps 70 percent of each channel. The clamp makes values above 1 lay on
            // nothing, so this can darken but not brighten.
            const float brightness = std::clamp(values.GetFloat("_Brightness"), 0.0f, 1.0f);
            FillBlended(renderer, area, {0.0f, 0.0f, 0.0f, 1.0f - brightness});
        }
    }
}

// The circle transition's overlay: its colour everywhere in `area` but an
// ellipse given in viewport fractions of the screen (centre x, y; radii x, y).
// An ellipse in viewport units (0..1 from the bottom left): centre and radii.
struct Opening {
    float x, y, rx, ry;
};

// Fills `area` with `color` but for the openings (the rows left and right
// of them, and between two that do not meet).
void DrawWithOpenings(SDL_Renderer* renderer, const SDL_FRect& area, const Opening* openings, int count,
                      const Color& color, float screenWidth, float screenHeight) {
    // A colour of no alpha covers nothing, so the row work is skipped.
    if (!(color.a > 0.0f)) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const int top = static_cast<int>(std::floor(area.y));
    const int bottom = static_cast<int>(std::ceil(area.y + area.h));
    const float areaRight = area.x + area.w;
    std::vector<SDL_FRect> rows;
    // A row has at most three pieces: left of the first opening, between the two, and right of the
    // last.
    rows.reserve(static_cast<std::size_t>(std::max(0, bottom - top)) * 3);
    for (int y = top; y < bottom; ++y) {
        // There is room for two spans, so count must not exceed 2.
        std::array<std::pair<float, float>, 2> spans{};  // the openings on this row, left to right
        int spanCount = 0;
        for (int i = 0; i < count; ++i) {
            // Centres and radii are fractions of the whole screen, not of the area, so moving the
            // area does not move the openings.
            const float cx = openings[i].x * screenWidth;
            const float cy = (1.0f - openings[i].y) * screenHeight;  // rows from the top
            const float rx = std::fabs(openings[i].rx) * screenWidth;
            const float ry = std::fabs(openings[i].ry) * screenHeight;
            // An opening with no radius on either axis is no opening, and the division below would
            // fail on it; the colour then covers the row completely.
            if (!(rx > 0.0f) || !(ry > 0.0f)) continue;
            // Sampled at the middle of the pixel row, as a fraction of the vertical radius. At 0.6
            // of the radius from the centre the half width is sqrt(1 - 0.36) = 0.8 of rx, so 40
            // pixels for an rx of 50.
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (!(dy * dy < 1.0f)) continue;
            const float half = rx * std::sqrt(1.0f - dy * dy);
            // Clamping to the area turns an opening that lies off to one side into an empty span
            // at that edge, which leaves the row whole.
            spans[static_cast<std::size_t>(spanCount++)] = {std::clamp(cx - half, area.x, areaRight),
                                                            std::clamp(cx + half, area.x, areaRight)};
        }
        if (spanCount == 2) {
            // The pieces are laid from left to right below, so the spans must be in that order;
            // otherwise a piece would come out with a negative width.
            if (spans[1].first < spans[0].first) std::swap(spans[0], spans[1]);
            if (spans[1].first <= spans[0].second) {  // they meet: one opening
                // The larger right end is kept because the second opening can lie wholly inside
                // the first.
                spans[0].second = std::max(spans[0].second, spans[1].second);
                spanCount = 1;
            }
        }
        // From is the right end of the last opening passed. In an area from 0 to 100 with one span
        // from 30 to 70, the pieces are 0 to 30 and 70 to 100.
        float from = area.x;
        for (int i = 0; i < spanCount; ++i) {
            rows.push_back({from, static_cast<float>(y), spans[static_cast<std::size_t>(i)].first - from, 1.0f});
            from = spans[static_cast<std::size_t>(i)].second;
        }
        rows.push_back({from, static_cast<float>(y), areaRight - from, 1.0f});
    }
    // Pieces of zero width arise where an opening touches the area's edge; they are dropped before
    // the rows go to SDL in one call.
    std::erase_if(rows, [](const SDL_FRect& r) { return !(r.w > 0.0f); });
    SDL_RenderFillRectsF(renderer, rows.data(), static_cast<int>(rows.size()));
}

// An image as platform/ui's ImageGeometry gives it: its quads (screen
// pixels from the bottom left, texture coordinates from the texture's bottom
// left) and its fan, textured when a texture is given, tinted by `color`.
void DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                  const ui::ImageGeometry& geometry, const SDL_Color& color, float screenHeight) {
    // SDL keeps blend mode and modulation on the texture itself, so what an earlier draw left
    // there must be overwritten before copying.
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    }
    for (int i = 0; i < geometry.quadCount; ++i) {
        const ui::ImageGeometry::Quad& quad = geometry.quads[static_cast<std::size_t>(i)];
        // SDL wants the top edge, hence yMax: on a screen 960 high, a quad from y 100 to 300
        // starts at row 660.
        const SDL_FRect to{quad.screen.x, screenHeight - quad.screen.yMax(), quad.screen.width, quad.screen.height};
        if (texture == nullptr) {
            SDL_RenderFillRectF(renderer, &to);
            continue;
        }
        // Both edges are rounded and the size is taken from their difference, so neighbouring
        // slices of one image share their border without a gap or overlap of texels.
        const int x0 = static_cast<int>(std::lround(quad.uv.xMin() * static_cast<float>(textureWidth)));
        const int x1 = static_cast<int>(std::lround(quad.uv.xMax() * static_cast<float>(textureWidth)));
        const int y0 = static_cast<int>(std::lround((1.0f - quad.uv.yMax()) * static_cast<float>(textureHeight)));
        const int y1 = static_cast<int>(std::lround((1.0f - quad.uv.yMin()) * static_cast<float>(textureHeight)));
        // A slice thinner than a texel can round to nothing; it has no source pixels to copy.
        if (x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopyF(renderer, texture, &from, &to);
    }
    // Fewer than three vertices make no triangle.
    if (geometry.fanCount < 3) return;
    // The fan as triangles round its first vertex.
    std::array<SDL_Vertex, 3 * 8> vertices{};
    int count = 0;
    auto vertex = [&](const ui::ImageGeometry::Vertex& v) {
        SDL_Vertex out{};
        out.position = {v.screen.x, screenHeight - v.screen.y};
        out.color = color;
        out.tex_coord = {v.uv.x, 1.0f - v.uv.y};
        return out;
    };
    // A fan of n vertices gives n - 2 triangles, each of the first vertex and two neighbours: five
    // vertices give (0,1,2), (0,2,3) and (0,3,4). The second condition stops at the array's 8
    // triangles.
    for (int i = 1; i + 1 < geometry.fanCount && count + 3 <= static_cast<int>(vertices.size()); ++i) {
        vertices[static_cast<std::size_t>(count++)] = vertex(geometry.fan[0]);
        vertices[static_cast<std::size_t>(count++)] = vertex(geometry.fan[static_cast<std::size_t>(i)]);
        vertices[static_cast<std::size_t>(count++)] = vertex(geometry.fan[static_cast<std::size_t>(i + 1)]);
    }
    if (texture != nullptr) {
        // The vertices' colour tints a geometry's texture.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), count, nullptr, 0);
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, TextureCache& textures, std::vector<std::string> sortingLayers)
    : _renderer(renderer), _textures(textures), _sortingLayers(std::move(sortingLayers)) {}

SceneDrawer::~SceneDrawer() = default;

// Returns the bit set of drawable kinds a component belongs to; a type may have several bits, or
// none. The casts run once per concrete type, and the answer stays in _kinds across frames,
// including the 0 of types that are not drawn.
unsigned SceneDrawer::Kinds(const engine::Component& component) {
    const std::type_index type(typeid(component));
    auto found = _kinds.find(type);
    if (found != _kinds.end()) return found->second;
    unsigned kinds = 0;
    if (dynamic_cast<const engine::Renderer*>(&component)) kinds |= kRendererKind;
    if (dynamic_cast<const engine::ParticleSystem*>(&component)) kinds |= kParticlesKind;
    if (dynamic_cast<const render::TrailRenderer*>(&component)) kinds |= kTrailKind;
    if (dynamic_cast<const ui::Canvas*>(&component)) kinds |= kCanvasKind;
    if (dynamic_cast<const ui::Graphic*>(&component)) kinds |= kGraphicKind;
    _kinds.emplace(type, kinds);
    return kinds;
}

// Draws a text renderer's line centred on its projected position and returns 1 if the text drawer
// drew it, else 0. It uses _texts unchecked: Draw lists text renderers only when a text drawer is
// set.
int SceneDrawer::DrawWorldText(const engine::TextRenderer& text, const engine::Camera& camera, float unitPixels,
                               float screenHeight) {
    const float scale = std::fabs(text.transform().lossyScale().y);
    // World size becomes a pixel size: font size times units per font size, the vertical scale and
    // the camera's pixels per unit. Doubling the object's scale or halving the camera's
    // orthographic size doubles it, apart from rounding.
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * kWorldTextUnitsPerFontSize * scale * unitPixels));
    const Vector3 centre = camera.WorldToScreenPoint(text.transform().position());
    // Gives the reference below an empty name to bind to when the text has no material.
    static const std::string kNoMaterial;
    const std::string& material = text.sharedMaterial() ? text.sharedMaterial()->name() : kNoMaterial;
    return _texts->DrawLine(text.text(), material, pixelSize, centre.x, screenHeight - centre.y,
                            0xffffffffu)
               ? 1
               : 0;
}

// A layer's rank is its position in _sortingLayers, and lower ranks are painted first. With the
// layers "Back", "Default", "Front", the name "Front" gives 2 and an unknown name gives 1, the
// rank of "Default". If "Default" is not listed either, the rank is 0.
int SceneDrawer::LayerRank(const std::string& name) const {
    auto found = std::find(_sortingLayers.begin(), _sortingLayers.end(), name);
    if (found == _sortingLayers.end()) found = std::find(_sortingLayers.begin(), _sortingLayers.end(), "Default");
    return found == _sortingLayers.end() ? 0 : static_cast<int>(found - _sortingLayers.begin());
}

// Paints a whole frame and returns counts of what was drawn. The order of the steps matters: the
// camera list must be final before canvases are matched to cameras, and the overlays must wait
// until the last camera has painted, since a later camera's fill would cover them.
DrawStats SceneDrawer::Draw() {
    DrawStats stats;
    std::vector<Camera*> cameras = Camera::allCameras();
    // A camera that draws into a render texture does not draw on the screen.
    std::erase_if(cameras, [](const Camera* camera) { return render::CameraTarget::TargetTexture(*camera) != nullptr; });
    // Lower depth paints first, so higher cameras lie on top. The sort is stable: cameras of equal
    // depth keep the order in which the engine lists them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // One walk of the scene sorts out what is drawn: a busy level has thousands
    // of components, nearly all of none of these kinds, so each concrete type
    // is classified once and only the matches are cast.
    std::vector<engine::Renderer*> renderers;
    std::vector<engine::ParticleSystem*> particleSystems;
    std::vector<render::TrailRenderer*> trails;
    std::vector<ui::Canvas*> canvases;
    // Holds the graphics, root canvases and frame cache for this call only; the cached frames must
    // not outlive it, because transforms may move before the next one.
    Interface interface;
    for (engine::Component* each : engine::Object::FindObjectsOfType<engine::Component>()) {
        engine::Component& component = *each;
        const unsigned kinds = Kinds(component);
        if (kinds == 0) continue;
        // These are independent tests rather than a chain, because one component may belong in
        // several lists.
        if (kinds & kRendererKind) renderers.push_back(dynamic_cast<engine::Renderer*>(&component));
        if (kinds & kParticlesKind) particleSystems.push_back(dynamic_cast<engine::ParticleSystem*>(&component));
        if (kinds & kTrailKind) trails.push_back(dynamic_cast<render::TrailRenderer*>(&component));
        if (kinds & kCanvasKind) canvases.push_back(dynamic_cast<ui::Canvas*>(&component));
        if (kinds & kGraphicKind) interface.graphics.push_back(dynamic_cast<ui::Graphic*>(&component));
    }
    const float screenHeight = static_cast<float>(engine::Screen::height());
    for (ui::Canvas* canvas : canvases) {
        // Nested canvases are left out here; DrawCanvas reaches their graphics through the root
        // they belong to.
        if (canvas->isActiveAndEnabled() && &canvas->rootCanvas() == canvas) interface.roots.push_back(canvas);
    }
    std::stable_sort(interface.roots.begin(), interface.roots.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    // A camera canvas whose camera draws nothing this frame is drawn with the overlays.
    auto drawnBy = [&cameras](const ui::Canvas& canvas) -> Camera* {
        // Looking the camera up in the list also sorts out cameras that draw into a texture: they
        // were erased above, so their canvases count as overlays.
        Camera* camera = canvas.drawingCamera();
        return std::find(cameras.begin(), cameras.end(), camera) != cameras.end() ? camera : nullptr;
    };

    // Black where no camera draws; the first camera's own fill covers it
    // when it spans the whole output (a full-screen fill less per frame).
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The whole output is cleared unless the first camera's rounded rectangle spans it. On an
    // output 540 wide, a rectangle from 0 to 540 needs no clear for its width, while one from 0 to
    // 270 would leave the right half with old pixels.
    if (cameras.empty() || [&] {
            const engine::Rect r = cameras.front()->pixelRect();
            return std::lround(r.x) > 0 || std::lround(r.y) > 0 || std::lround(r.x + r.width) < outputWidth ||
                   std::lround(r.y + r.height) < outputHeight;
        }()) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }

    std::vector<Item> items;
    items.reserve(renderers.size());
    bool first = true;
    for (Camera* camera : cameras) {
        ++stats.cameras;
        const engine::Rect pixels = camera->pixelRect();
        // The top row is the screen height less the rectangle's upper edge: a camera on the lower
        // half of a 960 high screen (y 0, height 480) starts at row 480.
        const SDL_Rect clip{static_cast<int>(std::lround(pixels.x)),
                            static_cast<int>(std::lround(screenHeight - pixels.y - pixels.height)),
                            static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
        SDL_RenderSetClipRect(_renderer, &clip);
        const Color& background = camera->backgroundColor();
        // The first camera overwrites its rectangle with an opaque colour, whatever its
        // background's alpha, so nothing of the previous frame shows through. Later ones blend,
        // which leaves the cameras below visible under a translucent background.
        SDL_SetRenderDrawBlendMode(_renderer, first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(background.r), Channel(background.g), Channel(background.b),
                               first ? 255 : Channel(background.a));
        // A clear background blends to nothing: skip its full-screen pass.
        if (first || Channel(background.a) > 0) SDL_RenderFillRect(_renderer, &clip);
        first = false;

        const Vector3 cameraPosition = camera->transform().position();
        const float cameraTurn = camera->transform().eulerAngles().z;
        const Vector3 forward = camera->transform().forward();
        // The list is rebuilt for each camera, since culling and distances depend on it; clearing
        // keeps the memory.
        items.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            engine::Renderer* renderer = renderers[i];
            if (!renderer->isActiveAndEnabled()) continue;
            auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
            // A sprite renderer without a sprite has nothing to show. Of the other renderers, only
            // meshes are taken, and texts when a text drawer is set; the paint loop treats
            // whatever is neither sprite nor text as a mesh, so no other kind may get through.
            if (sprite != nullptr ? !sprite->hasSprite()
                                  : dynamic_cast<engine::MeshRenderer*>(renderer) == nullptr &&
                                        (_texts == nullptr || dynamic_cast<engine::TextRenderer*>(renderer) == nullptr))
                continue;
            const int layer = renderer->gameObject().layer();
            // Bit n of the mask stands for layer n: a mask of 5 (bits 0 and 2) shows layers 0 and
            // 2. The range test comes first because a shift by a negative count or by more than 31
            // is undefined.
            if (layer < 0 || layer > 31 || ((camera->cullingMask() >> layer) & 1) == 0) continue;
            const float distance = Vector3::Dot(renderer->transform().position() - cameraPosition, forward);
            items.push_back(
                {renderer, sprite, LayerRank(renderer->sortingLayerName()), renderer->sortingOrder(), distance, i});
        }
        // Its canvases sort among its renderers, on the default layer, at their plane distance.
        for (std::size_t i = 0; i < interface.roots.size(); ++i) {
            ui::Canvas* canvas = interface.roots[i];
            // Each camera takes only its own canvases. The camera's culling mask is not applied to
            // them.
            if (drawnBy(*canvas) != camera) continue;
            // Serials go on after the renderers', and the particles' and trails' after these, so
            // no two items of the list share one.
            items.push_back({nullptr, nullptr, LayerRank("Default"), canvas->sortingOrder(), canvas->planeDistance(),
                             renderers.size() + i, canvas});
        }
        // Live particles sort on the default layer at their system's distance.
        for (std::size_t i = 0; i < particleSystems.size(); ++i) {
            engine::ParticleSystem* system = particleSystems[i];
            if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
            const int layer = system->gameObject().layer();
            if (layer < 0 || layer > 31 || ((camera->cullingMask() >> layer) & 1) == 0) continue;
            const float distance = Vector3::Dot(system->transform().position() - cameraPosition, forward);
            items.push_back({nullptr, nullptr, LayerRank("Default"), 0, distance,
                             renderers.size() + interface.roots.size() + i, nullptr, system});
        }
        for (std::size_t i = 0; i < trails.size(); ++i) {
            render::TrailRenderer* trail = trails[i];
            // A line needs two points.
            if (!trail->isActiveAndEnabled() || trail->positionCount() < 2) continue;
            const int layer = trail->gameObject().layer();
            if (layer < 0 || layer > 31 || ((camera->cullingMask() >> layer) & 1) == 0) continue;
            const float distance = Vector3::Dot(trail->transform().position() - cameraPosition, forward);
            items.push_back({nullptr, nullptr, LayerRank("Default"), 0, distance,
                             renderers.size() + interface.roots.size() + particleSystems.size() + i, nullptr, nullptr,
                             trail});
        }
        // Layer rank decides first, then sorting order, then distance with the farthest first. On
        // one layer, (order 0, distance 10) is painted before (order 0, distance 5), and both
        // before (order 1, distance 20): a higher order wins over depth.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.serial < b.serial;
        });

        // The orthographic size is half the visible height in units: with size 5, a rectangle 960
        // pixels high shows 10 units at 96 pixels each. Without a positive size the scale is 0,
        // and sprites and meshes drop out at the size test below.
        const float unitPixels = camera->orthographicSize() > 0.0f
                                     ? pixels.height / (2.0f * camera->orthographicSize())
                                     : 0.0f;
        for (const Item& item : items) {
            if (item.canvas != nullptr) {
                DrawCanvas(*item.canvas, interface, stats);
                // DrawCanvas leaves its own clip rectangle set; the items that follow need the
                // camera's again.
                SDL_RenderSetClipRect(_renderer, &clip);
                continue;
            }
            if (item.trail != nullptr) {
                stats.trails += DrawTrail(*item.trail, *camera, screenHeight);
                continue;
            }
            if (item.particles != nullptr) {
                stats.particles += DrawParticles(*item.particles, *camera, unitPixels, screenHeight);
                continue;
            }
            engine::Renderer& renderer = *item.renderer;
            if (item.sprite == nullptr) {
                // Texts are handled before the box computation, as they take their size from the
                // font and not from a sprite or marker.
                if (auto* text = dynamic_cast<engine::TextRenderer*>(&renderer)) {
                    stats.worldTexts += DrawWorldText(*text, *camera, unitPixels, screenHeight);
                    continue;
                }
            }
            const engine::Transform& transform = renderer.transform();
            const Vector3 scale = transform.lossyScale();
            const Vector3 centre = camera->WorldToScreenPoint(transform.position());
            const engine::Vector2 size = item.sprite != nullptr ? item.sprite->size() : kMeshMarkerSize;
            // The sign of the scale is dropped here and comes back as a flip when a picture is
            // copied.
            const float width = std::fabs(size.x * scale.x) * unitPixels;
            const float height = std::fabs(size.y * scale.y) * unitPixels;
            // Also catches NaN, which would pass a plain test for zero or less.
            if (!(width > 0.0f) || !(height > 0.0f)) continue;
            const SDL_FRect destination{centre.x - width / 2.0f, screenHeight - centre.y - height / 2.0f, width,
                                        height};
            // Outside the camera's rectangle (with room for any turn): nothing to draw.
            const float reach = std::max(width, height);
            // A box of 100 by 20 turned about its centre reaches at most 51 pixels from it. The
            // test allows 150 sideways and 110 up and down, so it can keep a hidden box but not
            // drop a visible one.
            if (destination.x - reach > clip.x + clip.w || destination.x + width + reach < clip.x ||
                destination.y - reach > clip.y + clip.h || destination.y + height + reach < clip.y)
                continue;
            // Turned on screen by its own turn less the camera's (about the view axis).
            const double angle =
                -static_cast<double>(transform.eulerAngles().z) + static_cast<double>(cameraTurn);
            // Tints multiply: a sprite colour of alpha 0.5 under a material colour of alpha 0.5 is
            // drawn at 0.25.
            Color color = item.sprite != nullptr ? item.sprite->color() : kMeshMarkerColor;
            if (renderer.HasPropertyBlock()) {
                engine::MaterialPropertyBlock block;
                renderer.GetPropertyBlock(block);
                color = Times(color, Tint(renderer.sharedMaterial().get(), &block));
            } else if (renderer.sharedMaterial()->HasProperty("_Color")) {
                color = Times(color, Tint(renderer.sharedMaterial().get(), nullptr));
            }

            if (item.sprite == nullptr) {
                // A mesh (a skeleton's figure) is art this window cannot draw: its material's
                // picture ("_MainTex") in the marker's box, else the marker box itself.
                const std::string picture = renderer.sharedMaterial()->GetTexture(kMeshPictureProperty);
                // A mesh without a picture name, or whose picture the cache cannot give, falls
                // through to the coloured box below.
                SDL_Texture* texture = picture.empty() ? nullptr : _textures.Get(picture);
                if (texture != nullptr) {
                    const Color tint = Times(engine::Color::white(), Tint(renderer.sharedMaterial().get(), nullptr));
                    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
                    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    const bool flipped = scale.x < 0.0f;
                    // An unturned, unmirrored picture takes the plain copy, which costs the
                    // software renderer much less.
                    if (angle == 0.0 && !flipped) {
                        SDL_RenderCopyF(_renderer, texture, nullptr, &destination);
                    } else {
                        SDL_RenderCopyExF(_renderer, texture, nullptr, &destination, angle, nullptr,
                                          flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    }
                    ++stats.meshes;
                    continue;
                }
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                                       Channel(color.a));
                SDL_RenderFillRectF(_renderer, &destination);
                ++stats.meshes;
                continue;
            }
            SpriteRenderer& spriteRenderer = *item.sprite;
            const engine::Sprite sprite = spriteRenderer.spriteData();
            // A sprite that names no texture is looked up by its own name.
            const std::string& textureName = sprite.texture.empty() ? sprite.name : sprite.texture;
            int textureWidth = 0, textureHeight = 0;
            // Blending is switched off below only if the cache reports the texture as opaque and
            // the colour's alpha is at least 1. Without blending the alpha is written rather than
            // applied, so a fading sprite would stay solid.
            bool opaque = false;
            SDL_Texture* texture = _textures.Get(textureName, &textureWidth, &textureHeight, &opaque);
            if (!texture) {
                // A box of its colour: no rotation, enough to tell things apart.
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                                       Channel(color.a));
                SDL_RenderFillRectF(_renderer, &destination);
                ++stats.placeholders;
                continue;
            }
            // The rectangle holds x, y, width and height as fractions from the bottom left. In a
            // texture 256 high, y 0.25 and height 0.5 give a source starting at row (1 - 0.25 -
            // 0.5) * 256 = 64, with 128 rows.
            const engine::Vector4 uv = sprite.NormalizedTextureRect();
            const SDL_Rect source{
                static_cast<int>(std::lround(uv.x * textureWidth)),
                static_cast<int>(std::lround((1.0f - uv.y - uv.w) * textureHeight)),
                static_cast<int>(std::lround(uv.z * textureWidth)), static_cast<int>(std::lround(uv.w * textureHeight))};
            int flip = SDL_FLIP_NONE;
            // Two mirrorings cancel out: a flipped sprite under a negative scale is drawn the
            // right way round.
            if (spriteRenderer.flipX() != (scale.x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
            if (spriteRenderer.flipY() != (scale.y < 0.0f)) flip |= SDL_FLIP_VERTICAL;
            // Set before every copy, because sprites that share a texture also share the
            // modulation SDL stores on it.
            SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
            SDL_SetTextureAlphaMod(texture, Channel(color.a));
            // Blending costs the software renderer most of its time.
            SDL_SetTextureBlendMode(texture, opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The software renderer's turned and flipped copy goes through a
            // scratch surface: several times slower than the plain copy.
            if (angle == 0.0 && flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(_renderer, texture, &source, &destination);
            } else {
                SDL_RenderCopyExF(_renderer, texture, &source, &destination, angle, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            ++stats.sprites;
        }
        // Comes after the camera's items, so the effects also cover its canvases, but neither
        // later cameras nor the overlays.
        DrawEffects(_renderer, *camera, clip);
    }
    // The overlays over every camera.
    for (ui::Canvas* root : interface.roots) {
        if (drawnBy(*root) == nullptr) DrawCanvas(*root, interface, stats);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Called once per frame, and only after the overlays, whose texts go through the same text
    // drawer.
    if (_texts != nullptr) _texts->EndFrame();
    return stats;
}

// Draws the live particles of one system with a single SDL call and returns how many were sent, or
// 0 when the start colour is fully transparent. Colour and size are the system's start values, the
// same for every particle.
int SceneDrawer::DrawParticles(const engine::ParticleSystem& system, const Camera& camera, float unitPixels,
                               float screenHeight) {
    const Color& color = system.startColor();
    // No alpha means nothing to see, so the positions are not even projected.
    if (!(color.a > 0.0f)) return 0;
    // Squares of the system's colour, at least a pixel wide: the window has no particle art.
    const float side = std::max(1.0f, system.startSize() * unitPixels);
    // The member buffer is reused from system to system to spare an allocation for each.
    _particleRects.clear();
    for (const engine::ParticleSystem::Particle& particle : system.particles()) {
        const Vector3 at = camera.WorldToScreenPoint(particle.position);
        _particleRects.push_back({at.x - side / 2.0f, screenHeight - at.y - side / 2.0f, side, side});
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRectsF(_renderer, _particleRects.data(), static_cast<int>(_particleRects.size()));
    return static_cast<int>(_particleRects.size());
}

// Draws one trail as a connected line and returns 1 for the trail as a whole, not a count of its
// points; a transparent trail returns 0.
int SceneDrawer::DrawTrail(const render::TrailRenderer& trail, const Camera& camera, float screenHeight) {
    const Color& color = trail.color();
    if (!(color.a > 0.0f)) return 0;
    // A line a pixel wide through its points: SDL's renderer has no wide lines.
    _trailPoints.clear();
    for (const render::TrailRenderer::Point& point : trail.points()) {
        const Vector3 at = camera.WorldToScreenPoint(point.position);
        _trailPoints.push_back({at.x, screenHeight - at.y});
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderDrawLinesF(_renderer, _trailPoints.data(), static_cast<int>(_trailPoints.size()));
    return 1;
}

// Draws the graphics of a root canvas and of the canvases nested in it, in the order of the
// collected list, later ones over earlier ones. Each is clipped to the canvas and its masks. On
// return the clip rectangle is whatever the last graphic needed, so the caller has to set its own
// again.
void SceneDrawer::DrawCanvas(ui::Canvas& root, Interface& interface, DrawStats& stats) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const std::vector<ui::Graphic*>& graphics = interface.graphics;
    // Shared by the mask lookup and the image geometry, and by all canvases of the frame, so a
    // transform met again need not be worked out anew.
    ui::RectTransform::FrameCache& frames = interface.frames;
    const engine::Rect pixels = root.pixelRect();
    const SDL_Rect clip{static_cast<int>(std::lround(pixels.x)),
                        static_cast<int>(std::lround(screenHeight - pixels.y - pixels.height)),
                        static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_Rect clipped = clip;  // the renderer's clip rectangle now
    for (ui::Graphic* graphic : graphics) {
        if (!graphic->isActiveAndEnabled()) continue;
        ui::Canvas* owner = graphic->canvas();
        // Compares roots rather than owners, so a graphic on a nested canvas is drawn with its
        // root.
        if (owner == nullptr || &owner->rootCanvas() != &root) continue;
        const std::optional<engine::Rect> rect = graphic->screenRect();
        if (!rect || !(rect->width > 0.0f) || !(rect->height > 0.0f)) continue;
        // Inside the canvas and every rectangular mask above the graphic.
        SDL_Rect wanted = clip;
        if (const std::optional<engine::Rect> mask = ui::RectMask2D::ClipRectOf(graphic->gameObject(), &frames)) {
            if (!rect->Overlaps(*mask)) continue;  // scrolled out of view
            // For a mask from y 100 to 300 on a screen 960 high, the top is 660 and the bottom
            // 860. Rounding the edges instead of the size keeps masks that touch free of a gap
            // between them.
            const int left = static_cast<int>(std::lround(mask->xMin()));
            const int right = static_cast<int>(std::lround(mask->xMax()));
            const int top = static_cast<int>(std::lround(screenHeight - mask->yMax()));
            const int bottom = static_cast<int>(std::lround(screenHeight - mask->yMin()));
            const SDL_Rect masked{left, top, right - left, bottom - top};
            // Nothing of it shows (and an empty clip rectangle would switch clipping off).
            if (!SDL_IntersectRect(&clip, &masked, &wanted)) continue;
        }
        // The clip is changed only when it differs from the current one; neighbouring graphics
        // often share a mask, which saves calls to SDL.
        if (!SDL_RectEquals(&wanted, &clipped)) {
            SDL_RenderSetClipRect(_renderer, &wanted);
            clipped = wanted;
        }
        if (auto* text = dynamic_cast<ui::Text*>(graphic)) {
            if (_texts == nullptr) continue;
            if (_texts->Draw(*text, GroupAlpha(text->gameObject()), screenHeight)) ++stats.texts;
            continue;
        }
        auto* image = dynamic_cast<ui::Image*>(graphic);
        if (image == nullptr) continue;
        const Color color = Times(image->color(), Tint(&image->material(), nullptr));
        // Only the alpha is scaled by the canvas groups; the colour channels stay as they are.
        float alpha = color.a * GroupAlpha(image->gameObject());
        const engine::Material& material = image->material();
        const bool wipe = material.shader() == kCircleWipeShader;
        // These two shaders are imitated: the image becomes a plain fill of its colour with one or
        // two elliptical openings, and its sprite is not used.
        if (wipe || material.shader() == kTutorialHoleShader) {
            if (material.HasProperty("_Alpha")) alpha *= material.GetFloat("_Alpha");
            const SDL_FRect area{rect->x, screenHeight - rect->y - rect->height, rect->width, rect->height};
            std::array<Opening, 2> openings{};
            int count = 1;
            if (wipe) {
                // X and y are the centre, z and w the radii, in fractions of the screen.
                const engine::Vector4 circle = material.GetVector("_Position");
                openings[0] = {circle.x, circle.y, circle.z, circle.w};
            } else {
                const engine::Vector4 holes = material.GetVector("_Hole1");  // x1, x2, y1, y2
                const float rx = material.GetFloat("_Width"), ry = material.GetFloat("_Height");
                // The vector lists both x values before both y values, so the first centre is (x,
                // z) and the second (y, w). Both ellipses share the same radii.
                openings = {Opening{holes.x, holes.z, rx, ry}, Opening{holes.y, holes.w, rx, ry}};
                count = 2;
            }
            DrawWithOpenings(_renderer, area, openings.data(), count, {color.r, color.g, color.b, alpha},
                             static_cast<float>(engine::Screen::width()), screenHeight);
            ++stats.images;
            continue;
        }
        if (!(alpha > 0.0f)) continue;
        // Without a sprite, or when its texture cannot be had, this stays null and DrawGeometry
        // fills the same shape with the plain colour.
        SDL_Texture* texture = nullptr;
        int textureWidth = 0, textureHeight = 0;
        if (image->hasSprite()) {
            const engine::Sprite& sprite = image->spriteData();
            texture = _textures.Get(sprite.texture.empty() ? sprite.name : sprite.texture, &textureWidth,
                                    &textureHeight);
        }
        // The texture's size has to be known by now, so the lookup comes before this; without a
        // texture it is passed as 0 by 0.
        const ui::ImageGeometry geometry = ui::ImageGeometry::Of(
            *image, {static_cast<float>(textureWidth), static_cast<float>(textureHeight)}, &frames);
        if (geometry.empty()) continue;
        DrawGeometry(_renderer, texture, textureWidth, textureHeight, geometry,
                     {Channel(color.r), Channel(color.g), Channel(color.b), Channel(alpha)}, screenHeight);
        ++stats.images;
    }
}

}  // namespace platform::window
