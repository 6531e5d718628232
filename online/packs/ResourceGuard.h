#pragma once
// Holds references to loaded assets on an object that outlives every scene,
// so that assets still in use stay loaded. An asset is held once however
// often it is added; RemoveReference lets it go. Created by its installer on
// a new object of its own, detached and kept across scene loads.

#include "platform/engine/objects/Behaviour.h"

#include <memory>
#include <vector>

namespace online {

class ResourceGuard final : public platform::engine::Behaviour {
public:
    void AddReference(std::shared_ptr<const void> object);
    void RemoveReference(const std::shared_ptr<const void>& object);
    const std::vector<std::shared_ptr<const void>>& ReferencedObjects() const { return _referencedObjects; }

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<const void>> _referencedObjects;
};

}  // namespace online
