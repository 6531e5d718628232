/*
 * Implements material ownership, world bounds and field descriptions for the renderers, including
 * SpriteRenderer. A renderer starts on a shared material and switches to a private copy when
 * material() is first called; one pointer serves both states, and _ownsMaterial tells them apart.
 * Materials are read from JSON into a new object and written back in the same shape.
 */
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace platform::engine {

Renderer::Renderer() : _sharedMaterial(std::make_shared<Material>()) {}

// A renderer with its own material hands the copy a duplicate. Sharing the pointer would leave
// both marked as owners, and a change through one's material() would show on the other. A material
// that is merely shared stays shared.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      _sortingOrder(other._sortingOrder),
      _sortingLayerName(other._sortingLayerName),
      _sharedMaterial(other._ownsMaterial ? std::make_shared<Material>(*other._sharedMaterial) : other._sharedMaterial),
      _ownsMaterial(other._ownsMaterial),
      _block(other._block) {}

// Null is replaced by a default material, which keeps the pointer valid for the code that
// dereferences it unchecked. Clearing the flag makes the next material() call copy again, so the
// caller's object is not edited through this renderer.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = material ? std::move(material) : std::make_shared<Material>();
    _ownsMaterial = false;
}

// The first call turns "Wood" into a copy named "Wood (Instance)"; later calls return that same
// copy, and sharedMaterial() then returns it too. Do not keep the reference across
// SetSharedMaterial, which may release the object.
Material& Renderer::material() {
    if (!_ownsMaterial) {
        auto copy = std::make_shared<Material>(*_sharedMaterial);
        copy->SetName(_sharedMaterial->name() + " (Instance)");
        _sharedMaterial = std::move(copy);
        _ownsMaterial = true;
    }
    return *_sharedMaterial;
}

// Without a known size the box is a point at the transform's position; SpriteRenderer overrides
// this.
Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

namespace {

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& material) {
    if (!material.is_object()) throw FieldError({}, "expected an object");
    auto text = [&](const char* name, const char* fallback) {
        auto it = material.find(name);
        if (it == material.end()) return std::string(fallback);
        if (!it->is_string()) throw FieldError(name, "expected a text");
        return it->get<std::string>();
    };
    // Unknown keys are rejected, so a misspelt "shaders" is an error instead of silently leaving
    // the default shader.
    for (const auto& [key, value] : material.items()) {
        if (key != "shader" && key != "name" && key != "properties") throw FieldError(key, "unknown field");
    }
    auto made = std::make_shared<Material>(text("shader", "Sprites/Default"), text("name", ""));
    auto properties = material.find("properties");
    if (properties == material.end()) return made;
    if (!properties->is_object()) throw FieldError("properties", "expected an object");
    for (const auto& [name, value] : properties->items()) {
        const std::string where = "properties." + name;
        // Exactly one member is required, so the kind of the property is never ambiguous.
        if (!value.is_object() || value.size() != 1)
            throw FieldError(where, "expected {\"float\"|\"color\"|\"vector\"|\"texture\": value}");
        // The one member; the library's items() proxy is a temporary, so keep the iterator.
        const auto entry = value.begin();
        const std::string& kind = entry.key();
        const nlohmann::json& item = entry.value();
        // Conversion errors and the unknown kind error are rethrown with the property's path, such
        // as "properties._Alpha", so the report names the faulty entry.
        try {
            if (kind == "float") made->SetFloat(name, scene_json::NumberOf<float>(item));
            else if (kind == "color") made->SetColor(name, item.get<Color>());
            else if (kind == "vector") made->SetVector(name, item.get<Vector4>());
            else if (kind == "texture") made->SetTexture(name, item.get<std::string>());
            else throw std::invalid_argument("unknown kind \"" + kind + "\"");
        } catch (const std::exception& error) {
            throw FieldError(where, error.what());
        }
    }
    return made;
}

// Each value is tagged with its kind, so ReadMaterial can restore the same variant alternative.
// The last branch relies on text being the only kind left; a new kind needs its own branch here
// and in ReadMaterial.
nlohmann::json WriteMaterial(const Material& material) {
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [name, value] : material.properties().values()) {
        if (const auto* number = std::get_if<float>(&value)) properties[name] = {{"float", field_detail::FloatForJson(*number)}};
        else if (const auto* color = std::get_if<Color>(&value))
            properties[name] = {{"color", field_detail::Codec<Color>::Write(*color)}};
        else if (const auto* vector = std::get_if<Vector4>(&value))
            properties[name] = {{"vector", field_detail::Codec<Vector4>::Write(*vector)}};
        else properties[name] = {{"texture", std::get<std::string>(value)}};
    }
    return {{"shader", material.shader()}, {"name", material.name()}, {"properties", properties}};
}

}  // namespace

void Renderer::DescribeFields(FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("sortingOrder", _sortingOrder);
    fields.Field("sortingLayerName", _sortingLayerName);
    // ReadMaterial finishes before SetSharedMaterial runs, so bad data throws and leaves the
    // current material in place. Writing does not record whether the material was shared or owned.
    fields.Custom(
        "material", "material {\"shader\", \"name\", \"properties\"}",
        [this](const nlohmann::json& value) { SetSharedMaterial(ReadMaterial(value)); },
        [this] { return WriteMaterial(*_sharedMaterial); });
}

// Transforms all four corners, because two opposite ones are not enough once the sprite is turned:
// a 2 x 2 sprite at 45 degrees about z needs a box about 2.83 wide. Starting from a real corner
// keeps the world origin out of the box.
Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    Vector3 half{_size.x * 0.5f, _size.y * 0.5f, 0.0f};
    Vector3 first = t.TransformPoint({-half.x, -half.y, 0.0f});
    Bounds result(first, Vector3::zero());
    result.Encapsulate(t.TransformPoint({half.x, -half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({-half.x, half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({half.x, half.y, 0.0f}));
    return result;
}

void SpriteRenderer::DescribeFields(FieldVisitor& fields) {
    Renderer::DescribeFields(fields);
    fields.Field("sprite", _sprite);
    fields.Field("color", _color);
    fields.Field("flipX", _flipX);
    fields.Field("flipY", _flipY);
    fields.Field("size", _size);
}

}  // namespace platform::engine
