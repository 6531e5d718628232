#pragma once
// The base of every object placed on a level map: interactables, the
// worker's view, teleporters and decorations.
//
// Protocol: the container injects it (Construct) when its context is built:
// the entity takes the sub-level of its position as both its current and its
// construction-time sub-level, and with VisibleBlankSprite and a BlankSprite
// hides its other pictures. Initialize (the container's hook) registers it
// for depth sorting (without an AlignManager in reach it logs an error and
// stays unsorted); destruction unregisters it. Subclasses put their
// per-frame work in Tick, which the per-frame hook calls. The injected
// services' headers come with this one, as every subclass's injection needs them.

#include "level/tasks/entities/EVirtualLayer.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/decoration/depth/AlignManager.h"
#include "level/decoration/depth/IAlignableEntity.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>

namespace platform::engine {
class Transform;
}

namespace level {

class MapEntity : public platform::engine::Behaviour, public platform::di::IInitializable, public IAlignableEntity {
public:
    // A placeholder picture (asset name).
    std::string BlankSprite;
    // With BlankSprite set, the entity hides its other pictures at construction.
    bool VisibleBlankSprite = false;
    // The tag by which goal definitions name this object.
    std::string GoalTag;
    EVirtualLayer Layer = EVirtualLayer::Layer5;

    void Construct(SubLevelManager& subLevelManager, AlignManager* alignManager);

    platform::engine::Transform& GetTransform() override;
    int GetVirtualSortingLayer() override;
    void Initialize() override;
    virtual ESubLevelType GetSubLevelType() { return _subLevelType; }
    virtual ESubLevelType GetInitSubLevelType() { return _initSubLevelType; }

    // Sorts this entity again; movers call it after moving the object.
    void Realign();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // The entity's own hooks: set-up, creation, first frame, every frame.
    virtual void OnInitialize() {}
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override { Tick(); }
    void OnDestroy() override;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void Tick() {}
    virtual void OnDestroyed() {}

    void SetSubLevelType(ESubLevelType type) { _subLevelType = type; }

private:
    AlignManager* _alignManager = nullptr;
    ESubLevelType _subLevelType = ESubLevelType::Main;
    ESubLevelType _initSubLevelType = ESubLevelType::Main;
};

}  // namespace level
