/*
 * Manages the material of a renderer, loads its scene fields and computes world bounds. A material
 * is shared between renderers until material() is called, which swaps in a private copy and marks
 * it as owned. Copying a renderer and setting a new shared material both depend on that ownership
 * mark.
 */
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform::engine {

// Other methods dereference _sharedMaterial without a check, so it must hold a material from the
// start.
Renderer::Renderer() : _sharedMaterial(std::make_shared<Material>()) {}

// An owned material is duplicated, so edits through one renderer do not show on its copy; a shared
// one stays shared.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      _sortingOrder(other._sortingOrder),
      _sortingLayerName(other._sortingLayerName),
      _sharedMaterial(other._ownsMaterial ? std::make_shared<Material>(*other._sharedMaterial) : other._sharedMaterial),
      _ownsMaterial(other._ownsMaterial),
      _block(other._block) {}

// Null is replaced by a default material. Dropping ownership makes the next material() call copy
// again, which keeps the caller's material unchanged.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = material ? std::move(material) : std::make_shared<Material>();
    _ownsMaterial = false;
}

Material& Renderer::material() {
    if (!_ownsMaterial) {
        auto copy = std::make_shared<Material>(*_sharedMaterial);
        // "Wood" becomes "Wood (Instance)"; later calls return this same copy and add no second
        // suffix.
        copy->SetName(_sharedMaterial->name() + " (Instance)");
        _sharedMaterial = std::move(copy);
        _ownsMaterial = true;
    }
    return *_sharedMaterial;
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

void Renderer::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "sortingOrder", _sortingOrder);
    ReadField(fields, "sortingLayerName", _sortingLayerName);
    auto material = fields.find("material");
    if (material == fields.end()) return;
    if (!material->is_object()) throw std::invalid_argument("field \"material\": expected an object");
    // Built apart and installed at the end, so a bad property throws with the previous material
    // still in place.
    auto made = std::make_shared<Material>(material->value("shader", std::string("Sprites/Default")),
                                           material->value("name", std::string()));
    auto properties = material->find("properties");
    if (properties != material->end()) {
        if (!properties->is_object()) throw std::invalid_argument("field \"material.properties\": expected an object");
        for (const auto& [name, value] : properties->items()) {
            // The single key selects the setter, as in {"float": 0.5}; two kinds for one property
            // would be ambiguous.
            if (!value.is_object() || value.size() != 1)
                throw std::invalid_argument("material property \"" + name + "\": expected {\"float\"|\"color\"|\"vector\"|\"texture\": value}");
            const auto& [kind, item] = *value.items().begin();
            try {
                if (kind == "float") made->SetFloat(name, item.get<float>());
                else if (kind == "color") made->SetColor(name, item.get<Color>());
                else if (kind == "vector") made->SetVector(name, item.get<Vector4>());
                else if (kind == "texture") made->SetTexture(name, item.get<std::string>());
                else throw std::invalid_argument("unknown kind \"" + kind + "\"");
            } catch (const std::exception& error) {
                throw std::invalid_argument("material property \"" + name + "\": " + error.what());
            }
        }
    }
    SetSharedMaterial(std::move(made));
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    Vector3 half{_size.x * 0.5f, _size.y * 0.5f, 0.0f};
    // All four corners are needed because rotation moves them off the axes: at unit scale, a 2 by
    // 2 sprite turned 45 degrees about z spans about 2.83 on x and y. Starting from a real corner
    // keeps the world origin out of the box.
    Vector3 first = t.TransformPoint({-half.x, -half.y, 0.0f});
    Bounds result(first, Vector3::zero());
    result.Encapsulate(t.TransformPoint({half.x, -half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({-half.x, half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({half.x, half.y, 0.0f}));
    return result;
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields) {
    Renderer::ReadFields(fields);
    ReadField(fields, "sprite", _sprite);
    ReadField(fields, "color", _color);
    ReadField(fields, "flipX", _flipX);
    ReadField(fields, "flipY", _flipY);
    ReadField(fields, "size", _size);
}

}  // namespace platform::engine
