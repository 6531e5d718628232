/*
 * Two subclasses of the effects managers override the drop and spend calls, append a copy of the
 * arguments to a shared journal, then forward to the base class. The rig is itself that journal:
 * Install binds it into the container, the managers receive it through Construct, and the test
 * reads it back through the inherited getters. Install needs a current engine host and has to run
 * before the managers are resolved. The rig must then stay at the same address for as long as
 * those managers can be called.
 */
#pragma once
// The real resource drops and rising amounts for tests of their callers,
// with a journal of every call (what was asked: position, stacks, gold,
// punch, sign), so a caller's test reads what it asked for while the real
// managers fly the icons. Adds what the managers need when the level lacks
// it: the shared routine runner. The icons' pools live under an object of
// their own (a level canvas, when bound, is only where the panel is found).
//
//   test_support::ResourceEffectsRig effects;   // a fixture member
//   effects.Install(container);                 // while filling the level's container
//   effects.ResourceDrops(), effects.ShownNumbers(), effects.EventItemDrops()
//
// Header only: link fx.

#include "app/async/AsyncManager.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDropResourcesInstaller.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesInstaller.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/tasks/records/ResourceStack.h"
#include "meta/events/EventEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "ui/framework/canvases/UIGameCanvas.h"

#include <utility>
#include <vector>

namespace test_support {

// Entries keep call order within one list, but the lists are separate, so the order of a drop
// against a spend can't be read back. The getters hand out the live vectors: a later call may
// reallocate them, so don't hold a reference to an element across further calls.
class ResourceEffectsJournal {
public:
    // Filled by position as {position, stacks, gold, punch}. Gold and Punch are both bool, so
    // swapping them here would still compile and record them crossed.
    struct ResourceDrop {
        platform::engine::Vector3 Position;
        level::ResourceStacks Stacks;
        bool Gold = false;
        bool Punch = false;
    };
    struct Shown {
        platform::engine::Vector3 Position;
        level::ResourceStacks Stacks;
        // True for an amount gained, false for one spent; both share a list. Two drops and then a
        // spend leave true, true, false.
        bool Plus = true;
    };
    struct Spend {
        platform::engine::Vector3 Position;
        level::ResourceStacks Stacks;
        float Time = 0.0f;
    };

    const std::vector<ResourceDrop>& ResourceDrops() const { return _drops; }
    const std::vector<std::pair<meta::EItemType, platform::engine::Vector3>>& EventItemDrops() const { return _items; }
    const std::vector<Shown>& ShownNumbers() const { return _shown; }
    const std::vector<Spend>& Spends() const { return _spends; }

    void AddDrop(ResourceDrop drop) { _drops.push_back(std::move(drop)); }
    void AddItem(meta::EItemType type, const platform::engine::Vector3& at) { _items.emplace_back(type, at); }
    void AddShown(Shown shown) { _shown.push_back(std::move(shown)); }
    void AddSpend(Spend spend) { _spends.push_back(std::move(spend)); }

private:
    std::vector<ResourceDrop> _drops;
    std::vector<std::pair<meta::EItemType, platform::engine::Vector3>> _items;
    std::vector<Shown> _shown;
    std::vector<Spend> _spends;
};

// The real managers, each call noted first.
class JournalDrops final : public fx::FXDropResourcesManager {
public:
    using FXDropResourcesManager::FXDropResourcesManager;
    // Stores the address alone. Until this has run the pointer is null and the overrides go
    // straight to the base, unrecorded.
    void Construct(ResourceEffectsJournal& journal) { _journal = &journal; }

    void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources, bool isGold,
                       bool withPunch) override {
        // The journal keeps its own copy of the stacks. It is noted ahead of the base call, so the
        // entry stays even if that call throws.
        if (_journal != nullptr) _journal->AddDrop({position, level::CopyStacks(resources), isGold, withPunch});
        // The class name turns off virtual dispatch; a plain DropResources would call this
        // override again without end.
        FXDropResourcesManager::DropResources(position, resources, isGold, withPunch);
    }
    void DropEventItem(const platform::engine::Vector3& position, meta::EItemType type) override {
        // The pair is stored type first, the reverse of the parameter order.
        if (_journal != nullptr) _journal->AddItem(type, position);
        FXDropResourcesManager::DropEventItem(position, type);
    }
    void SpendResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources,
                        float time) override {
        if (_journal != nullptr) _journal->AddSpend({position, level::CopyStacks(resources), time});
        FXDropResourcesManager::SpendResources(position, resources, time);
    }

private:
    ResourceEffectsJournal* _journal = nullptr;
};

class JournalFloating final : public fx::FXFloatingResourcesManager {
public:
    using FXFloatingResourcesManager::FXFloatingResourcesManager;
    void Construct(ResourceEffectsJournal& journal) { _journal = &journal; }

    void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources,
                       bool isGold) override {
        // isGold is passed on below but not kept, so the journal can't tell a gold number from a
        // plain one.
        if (_journal != nullptr) _journal->AddShown({position, level::CopyStacks(resources), true});
        FXFloatingResourcesManager::DropResources(position, resources, isGold);
    }
    void SpendResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources) override {
        if (_journal != nullptr) _journal->AddShown({position, level::CopyStacks(resources), false});
        FXFloatingResourcesManager::SpendResources(position, resources);
    }

private:
    ResourceEffectsJournal* _journal = nullptr;
};

class ResourceEffectsRig : public ResourceEffectsJournal {
public:
    void Install(platform::di::DiContainer& c) {
        using platform::engine::SceneObject;
        using platform::engine::Template;
        auto& registry = platform::engine::Host::Current().Components();
        platform::ui::RegisterComponents(registry);
        fx::RegisterEffectComponents(registry);
        // The icons live under an object of their own: the level may bind its HUD canvas later, or none.
        SceneObject* parent = &SceneObject::Create("ResourceEffects");
        // A suite that binds its own runner has to do so before Install; the lookup then finds it
        // and no second one is made.
        if (c.TryResolve<app::AsyncManager>() == nullptr) {
            c.Bind<app::AsyncManager>().FromInstance(
                SceneObject::Create("ResourceEffectsRunner").AddComponent<app::AsyncManager>());
        }
        // Bound under the base type because that is what both Construct methods ask for; it is
        // still this same object.
        c.Bind<ResourceEffectsJournal>().FromInstance(static_cast<ResourceEffectsJournal&>(*this));
        // At their initial sizes the three pools come to 10 + 15 + 15 = 40 icons under the one
        // parent.
        c.BindMemoryPool<fx::FXDroppableResource::Pool>()
            .WithInitialSize(10)
            .FromComponentInNewPrefab(Template::Load("fx/FXDroppableResource"))
            .UnderTransform(*parent)
            .NonLazy();
        c.BindMemoryPool<fx::FXFloatingResource::Pool>()
            .WithInitialSize(15)
            .FromComponentInNewPrefab(Template::Load("fx/FXFloatingResource"))
            .UnderTransform(*parent)
            .NonLazy();
        c.BindMemoryPool<fx::FXNegativeFloatingResource::Pool>()
            .WithInitialSize(15)
            .FromComponentInNewPrefab(Template::Load("fx/FXNegativeFloatingResource"))
            .UnderTransform(*parent)
            .NonLazy();
        // The base type is among the bound types, so code that asks for the plain manager gets the
        // journalling one.
        c.Bind<fx::FXDropResourcesManager, JournalDrops, platform::di::IDisposable>()
            .To<JournalDrops>()
            .AsSingle()
            .NonLazy();
        c.Bind<fx::FXFloatingResourcesManager, JournalFloating, platform::di::IInitializable, platform::di::IDisposable>()
            .To<JournalFloating>()
            .AsSingle()
            .NonLazy();
    }
};

}  // namespace test_support
