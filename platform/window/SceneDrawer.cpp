#include "platform/window/SceneDrawer.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::window {

using engine::Camera;
using engine::Color;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

Uint8 Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

struct Item {
    SpriteRenderer* renderer;
    int layerRank;
    int order;
    float distance;
    std::size_t serial;
};

// The product of the enabled canvas groups' alphas from the object up to the
// first that ignores its parents.
float GroupAlpha(const engine::SceneObject& object) {
    float alpha = 1.0f;
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        const auto* group = at->GetComponent<ui::CanvasGroup>();
        if (group == nullptr || !group->enabled()) continue;
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, TextureCache& textures, std::vector<std::string> sortingLayers)
    : _renderer(renderer), _textures(textures), _sortingLayers(std::move(sortingLayers)) {}

int SceneDrawer::LayerRank(const std::string& name) const {
    auto found = std::find(_sortingLayers.begin(), _sortingLayers.end(), name);
    if (found == _sortingLayers.end()) found = std::find(_sortingLayers.begin(), _sortingLayers.end(), "Default");
    return found == _sortingLayers.end() ? 0 : static_cast<int>(found - _sortingLayers.begin());
}

DrawStats SceneDrawer::Draw() {
    DrawStats stats;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);

    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    const std::vector<SpriteRenderer*> renderers = engine::Object::FindObjectsOfType<SpriteRenderer>();
    const float screenHeight = static_cast<float>(engine::Screen::height());

    std::vector<Item> items;
    items.reserve(renderers.size());
    bool first = true;
    for (Camera* camera : cameras) {
        ++stats.cameras;
        const engine::Rect pixels = camera->pixelRect();
        const SDL_Rect clip{static_cast<int>(std::lround(pixels.x)),
                            static_cast<int>(std::lround(screenHeight - pixels.y - pixels.height)),
                            static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
        SDL_RenderSetClipRect(_renderer, &clip);
        const Color& background = camera->backgroundColor();
        SDL_SetRenderDrawBlendMode(_renderer, first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(background.r), Channel(background.g), Channel(background.b),
                               first ? 255 : Channel(background.a));
        SDL_RenderFillRect(_renderer, &clip);
        first = false;

        const Vector3 cameraPosition = camera->transform().position();
        const Vector3 forward = camera->transform().forward();
        items.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            SpriteRenderer* renderer = renderers[i];
            if (!renderer->isActiveAndEnabled() || !renderer->hasSprite()) continue;
            const int layer = renderer->gameObject().layer();
            if (layer < 0 || layer > 31 || ((camera->cullingMask() >> layer) & 1) == 0) continue;
            const float distance = Vector3::Dot(renderer->transform().position() - cameraPosition, forward);
            items.push_back({renderer, LayerRank(renderer->sortingLayerName()), renderer->sortingOrder(), distance, i});
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.serial < b.serial;
        });

        const float unitPixels = camera->orthographicSize() > 0.0f
                                     ? pixels.height / (2.0f * camera->orthographicSize())
                                     : 0.0f;
        for (const Item& item : items) {
            SpriteRenderer& renderer = *item.renderer;
            const engine::Transform& transform = renderer.transform();
            const Vector3 scale = transform.lossyScale();
            const Vector3 centre = camera->WorldToScreenPoint(transform.position());
            const float width = std::fabs(renderer.size().x * scale.x) * unitPixels;
            const float height = std::fabs(renderer.size().y * scale.y) * unitPixels;
            if (!(width > 0.0f) || !(height > 0.0f)) continue;
            const SDL_FRect destination{centre.x - width / 2.0f, screenHeight - centre.y - height / 2.0f, width,
                                        height};
            // Outside the camera's rectangle (with room for any turn): nothing to draw.
            const float reach = std::max(width, height);
            if (destination.x - reach > clip.x + clip.w || destination.x + width + reach < clip.x ||
                destination.y - reach > clip.y + clip.h || destination.y + height + reach < clip.y)
                continue;
            const double angle = -static_cast<double>(transform.eulerAngles().z);
            const Color& color = renderer.color();

            const engine::Sprite sprite = renderer.spriteData();
            const std::string& textureName = sprite.texture.empty() ? sprite.name : sprite.texture;
            int textureWidth = 0, textureHeight = 0;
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
            const engine::Vector4 uv = sprite.NormalizedTextureRect();
            const SDL_Rect source{
                static_cast<int>(std::lround(uv.x * textureWidth)),
                static_cast<int>(std::lround((1.0f - uv.y - uv.w) * textureHeight)),
                static_cast<int>(std::lround(uv.z * textureWidth)), static_cast<int>(std::lround(uv.w * textureHeight))};
            int flip = SDL_FLIP_NONE;
            if (renderer.flipX() != (scale.x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
            if (renderer.flipY() != (scale.y < 0.0f)) flip |= SDL_FLIP_VERTICAL;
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
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DrawCanvases(stats);
    return stats;
}

void SceneDrawer::DrawCanvases(DrawStats& stats) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    std::vector<ui::Canvas*> roots;
    for (ui::Canvas* canvas : engine::Object::FindObjectsOfType<ui::Canvas>()) {
        if (canvas->isActiveAndEnabled() && &canvas->rootCanvas() == canvas) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    const std::vector<ui::Graphic*> graphics = engine::Object::FindObjectsOfType<ui::Graphic>();
    for (ui::Canvas* root : roots) {
        const engine::Rect area = root->pixelRect();
        const SDL_Rect clip{static_cast<int>(std::lround(area.x)),
                            static_cast<int>(std::lround(screenHeight - area.y - area.height)),
                            static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
        SDL_RenderSetClipRect(_renderer, &clip);
        for (ui::Graphic* graphic : graphics) {
            if (!graphic->isActiveAndEnabled()) continue;
            ui::Canvas* owner = graphic->canvas();
            if (owner == nullptr || &owner->rootCanvas() != root) continue;
            const std::optional<engine::Rect> rect = graphic->screenRect();
            if (!rect || !(rect->width > 0.0f) || !(rect->height > 0.0f)) continue;
            if (auto* text = dynamic_cast<ui::Text*>(graphic)) {
                if (_texts == nullptr) continue;
                const SDL_FRect area{rect->x, screenHeight - rect->y - rect->height, rect->width, rect->height};
                if (_texts->Draw(*text, area, GroupAlpha(text->gameObject()))) ++stats.texts;
                continue;
            }
            auto* image = dynamic_cast<ui::Image*>(graphic);
            if (image == nullptr) continue;
            const Color& color = image->color();
            const float alpha = color.a * GroupAlpha(image->gameObject());
            if (!(alpha > 0.0f)) continue;
            // A filled image shows its left part, as a bar fills.
            const float fill = image->fillAmount();
            if (!(fill > 0.0f)) continue;
            const SDL_FRect destination{rect->x, screenHeight - rect->y - rect->height, rect->width * fill,
                                        rect->height};
            SDL_Texture* texture = nullptr;
            int textureWidth = 0, textureHeight = 0;
            if (image->hasSprite()) {
                const engine::Sprite& sprite = image->spriteData();
                texture = _textures.Get(sprite.texture.empty() ? sprite.name : sprite.texture, &textureWidth,
                                        &textureHeight);
            }
            if (texture == nullptr) {
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                                       Channel(alpha));
                SDL_RenderFillRectF(_renderer, &destination);
            } else {
                const engine::Vector4 uv = image->spriteData().NormalizedTextureRect();
                const SDL_Rect source{static_cast<int>(std::lround(uv.x * textureWidth)),
                                      static_cast<int>(std::lround((1.0f - uv.y - uv.w) * textureHeight)),
                                      static_cast<int>(std::lround(uv.z * fill * textureWidth)),
                                      static_cast<int>(std::lround(uv.w * textureHeight))};
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
                SDL_SetTextureAlphaMod(texture, Channel(alpha));
                SDL_RenderCopyF(_renderer, texture, &source, &destination);
            }
            ++stats.images;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_texts != nullptr) _texts->EndFrame();
}

}  // namespace platform::window
