#pragma once
// Base of the drawing components, as data for the headless host: sorting,
// the material (shared, or the renderer's own copy) and a property block.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Bounds.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>

namespace platform::engine {

class Renderer : public Behaviour {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }

    // Shared with other renderers; never null.
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy, made from the shared material on first use.
    Material& material();
    bool hasOwnMaterial() const { return _sharedMaterial && _ownsMaterial; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }

    // World-space box of what it draws.
    virtual Bounds bounds() const;

    // "material" is {"shader", "name", "properties": {"_Name": {"float": 1} |
    // {"color": [r, g, b, a]} | {"vector": [x, y, z, w]} | {"texture": "name"}}}.
    void DescribeFields(FieldVisitor& fields) override;

protected:
    Renderer();
    Renderer(const Renderer& other);

private:
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
};

}  // namespace platform::engine
