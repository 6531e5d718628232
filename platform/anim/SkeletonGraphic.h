#pragma once
// The interface's skeleton: the skeleton runtime of SkeletonAnimation on an
// object of a canvas (the quick-resources box), with the same fields, build
// and per-frame advance. Its own type tells it apart
// (GetComponentInChildren<SkeletonGraphic>); being a SkeletonAnimation, a
// lookup of that type finds it too. Drawing is not modelled.
//
//   auto* box = GetComponentInChildren<SkeletonGraphic>(true);
//   box->animationState()->SetAnimation(0, box->startingAnimation(), false).Complete = ...;

#include "platform/anim/SkeletonAnimation.h"

#include <string>

namespace platform::anim {

class SkeletonGraphic : public SkeletonAnimation {
public:
    // The designer's starting animation (the document's "animation").
    const std::string& startingAnimation() const { return animationName(); }
    // The material the graphic is drawn with, by name (drawing is not modelled).
    const std::string& materialName() const { return _materialName; }
    void SetMaterialName(std::string name) { _materialName = std::move(name); }

private:
    std::string _materialName;
};

// Registers "SkeletonGraphic" for scene and template documents.
void RegisterAnimInterfaceComponents(engine::ComponentRegistry& registry);

}  // namespace platform::anim
