/*
 * Runs a tree of dependency containers through the phases Installing, Built, Started and Disposed.
 * Bindings are added while installing, BuildCore checks them and makes the eager objects, Start
 * initializes and begins ticking, and Dispose winds down. A request enters ResolveRaw or
 * ResolveAllRaw, which search the index of one container after another up the parents and call
 * Instances, where providers run and lifecycle entries are recorded. Containers of one tree share
 * a TreeState with the resolve stack and the pending component injections. The ContainerState is
 * held by shared_ptr, so a frame handler can keep it after its container is gone.
 */
#include "platform/di/DiContainer.h"

#include "platform/di/InstallerRegistry.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/di/detail/ContainerState.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <exception>
#include <set>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace platform::di {

using detail::Binding;
using detail::ContainerAccess;
using detail::ContainerState;
using detail::DependencyKind;
using detail::IndexEntry;
using detail::InjectSite;
using detail::Instance;
using detail::LifecycleEntry;
using detail::Phase;
using detail::Requirements;

namespace {

std::string Quoted(meta::TypeId type) { return "'" + std::string(type.Name()) + "'"; }

// An id with generation 0 counts as alive without asking the engine. Callers test this before they
// touch an instance or a lifecycle target, since a component can be destroyed while the container
// still holds its pointer.
bool Alive(const engine::ObjectId& id) { return id.generation == 0 || engine::detail::IsAlive(id); }

// A binding without conditions serves every consumer. Otherwise one listed type has to equal
// either the consumer or the object being built, so a condition on the built type also covers a
// request whose consumer is another type.
bool ConditionMatches(const Binding& binding, meta::TypeId consumer, meta::TypeId built) {
    if (binding.whenInjectedInto.empty()) return true;
    for (meta::TypeId type : binding.whenInjectedInto) {
        if (type == consumer || type == built) return true;
    }
    return false;
}

// The entries bound under `contract` in one container, its index brought up to date; nullptr when none.
const std::vector<IndexEntry>* EntriesFor(ContainerState& state, meta::TypeId contract) {
    // The pointer returned below leads into the index, so it goes stale when the index is next
    // rebuilt or cleared.
    state.EnsureIndex();
    auto it = state.index.find(contract);
    return it == state.index.end() ? nullptr : &it->second;
}

std::string IdText(std::string_view id) { return id.empty() ? std::string() : " (id \"" + std::string(id) + "\")"; }

// A type of void stands for "not known". With consumer A and built B the text is " needed by 'A'
// (building 'B')", with B alone it is " (for 'B')", and when both are the same type the second
// part is left out.
std::string NeededBy(meta::TypeId consumer, meta::TypeId built) {
    const auto none = meta::TypeId::Of<void>();
    std::string text;
    if (consumer != none) text += " needed by " + Quoted(consumer);
    if (built != none && built != consumer) text += (consumer != none ? " (building " : " (for ") + Quoted(built) + ")";
    return text;
}

std::string MissingText(meta::TypeId contract, std::string_view id, meta::TypeId consumer, meta::TypeId built) {
    return "No binding for " + Quoted(contract) + IdText(id) + NeededBy(consumer, built);
}

// Result of a nearest-container search. The owner stays null when nothing matched, and more than
// one entry means that the request is ambiguous.
struct Found {
    DiContainer* owner = nullptr;
    std::vector<IndexEntry> entries;
};

// Call this from inside a catch handler: the bare throw raises the current exception again so that
// it can be sorted by type, and with none in flight it would terminate the program.
void LogFailure(std::string_view context) {
    try {
        throw;
    } catch (const std::exception& error) {
        log::Debug::LogException(error, context);
    } catch (...) {
        log::Debug::LogException(std::current_exception(), context);
    }
}

// Contexts and installers do the wiring themselves, so Collect leaves them out of injection even
// if an injector is registered for their type.
bool IsContextOrInstaller(engine::Component& component) {
    return dynamic_cast<ObjectContext*>(&component) != nullptr || dynamic_cast<SceneContext*>(&component) != nullptr ||
           dynamic_cast<ProjectContext*>(&component) != nullptr || dynamic_cast<Installer*>(&component) != nullptr;
}

// Depth first, an object before its children. isBase exempts the starting object from the activity
// test, so a search from an inactive object still looks below it, while an inactive object further
// down hides its whole subtree unless includeInactive is set. The test reads the object's own
// flag, not one derived from its parents.
void WalkComponents(engine::SceneObject& object, bool includeInactive, bool isBase,
                    std::vector<engine::Component*>& out) {
    if (!isBase && !includeInactive && !object.activeSelf()) return;
    for (engine::Component* component : object.GetAllComponents()) out.push_back(component);
    for (int i = 0; i < object.childCount(); ++i) WalkComponents(object.GetChild(i), includeInactive, false, out);
}

}  // namespace

// --- detail helpers used by the templates ----------------------------------

namespace detail {

// One pair of quotes surrounds the whole list: contracts A and B give 'A, B', followed by the id
// text if there is one.
std::string Binding::ContractNames() const {
    std::string text;
    for (const Contract& contract : contracts) {
        if (!text.empty()) text += ", ";
        text += std::string(contract.type.Name());
    }
    return "'" + text + "'" + IdText(id);
}

// Covers a state whose last holder lets go before its objects were freed. After an earlier FreeAll
// the lists are empty and this does nothing more.
ContainerState::~ContainerState() { FreeAll(); }

// Rebuilt from scratch, because UnbindContract can remove bindings as well. A binding with three
// contracts gets three entries, and the stored position later picks the matching cast. Entries
// under a contract follow the order of the bindings, which is therefore also the order in which
// ResolveAllRaw yields objects within one container.
void ContainerState::EnsureIndex() {
    if (!indexDirty) return;
    index.clear();
    for (auto& binding : bindings) {
        for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
            index[binding->contracts[i].type].push_back(IndexEntry{binding.get(), i});
        }
    }
    indexDirty = false;
}

void ContainerState::AddTick(bool late, LifecycleEntry entry) {
    auto& list = late ? lateTicks : ticks;
    // An insert during a walk could move the entries RunTicks is standing on, so additions are
    // parked until the outermost walk ends. An object made by a Tick therefore does not join the
    // walk that is under way.
    if (tickDepth > 0) {
        (late ? lateTickAdds : tickAdds).push_back(entry);
        return;
    }
    // Keeps the list sorted by binding order, then by creation serial, even when objects are made
    // in another sequence. For example, an entry with order 1 and serial 9 goes after (1, 4) and
    // before (2, 3).
    auto position = std::upper_bound(list.begin(), list.end(), entry, [](const LifecycleEntry& a, const LifecycleEntry& b) {
        return std::tie(a.order, a.serial) < std::tie(b.order, b.serial);
    });
    list.insert(position, entry);
}

void ContainerState::RunTicks(bool late) {
    // Ticks run between Start and Dispose only. While tickDepth is above zero, destructors put off
    // freeing objects, because the object whose Tick is running may be one of them.
    if (phase != Phase::Started) return;
    auto& list = late ? lateTicks : ticks;
    ++tickDepth;
    bool sawDead = false;
    // The list keeps its length during the walk, since additions are parked and removals wait. The
    // phase is tested on each round, so the walk ends as soon as a Tick disposes the container.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && phase == Phase::Started; ++i) {
        LifecycleEntry& entry = list[i];
        if (entry.dead) {
            sawDead = true;
            continue;
        }
        if (!Alive(entry.component)) {
            // Only marked here: erasing the entry now would shift those still to be visited.
            entry.dead = sawDead = true;
            continue;
        }
        void* target = entry.target;
        std::string_view typeName = entry.typeName;
        // A failing object is logged and the walk goes on with the next one. It stays in the list
        // and is ticked again next time.
        try {
            if (late) {
                static_cast<ILateTickable*>(target)->LateTick();
            } else {
                static_cast<ITickable*>(target)->Tick();
            }
        } catch (...) {
            LogFailure(typeName);
        }
    }
    --tickDepth;
    // A walk nested inside another leaves the cleanup to the outer one, which may still be using
    // the lists.
    if (tickDepth > 0) return;
    // The other list's dead entries go when its own walk meets them.
    if (sawDead) std::erase_if(list, [](const LifecycleEntry& e) { return e.dead; });
    if (!tickAdds.empty()) {
        // The exchange empties the parked list first. The depth is zero by now, so AddTick sorts
        // the entries into the real list instead of parking them again.
        for (auto& entry : std::exchange(tickAdds, {})) AddTick(false, entry);
    }
    if (!lateTickAdds.empty()) {
        for (auto& entry : std::exchange(lateTickAdds, {})) AddTick(true, entry);
    }
    // The container was destroyed during the walk and left its objects in place for the Tick that
    // was running. This comes last, when no entry or target is needed any more.
    if (freePending) FreeAll();
}

// Objects go newest first, since a later one may point to an earlier one; bindings follow, and the
// installers go last. The owned objects and the installers are moved into locals beforehand, so a
// destructor that reaches back into this state finds empty lists instead of half-destroyed ones.
void ContainerState::FreeAll() {
    freePending = false;
    std::vector<std::unique_ptr<OwnedBase>> objects = std::move(owned);
    owned.clear();
    while (!objects.empty()) objects.pop_back();
    bindings.clear();
    index.clear();
    indexDirty = true;
    std::vector<std::unique_ptr<Installer>> runInstallers = std::move(installers);
    installers.clear();
    while (!runInstallers.empty()) runInstallers.pop_back();
}

std::string ShortTypeName(std::string_view typeName) {
    // Drop namespaces, but not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // For a::Box<b::Item> the first colon sets start to 3. The colons inside the brackets are
        // met at depth 1 and passed over, so the result is Box<b::Item>.
        if (depth == 0 && c == ':' && i + 1 < typeName.size() && typeName[i + 1] == ':') start = i + 2;
    }
    return std::string(typeName.substr(start));
}

std::string DescribeSearch(SearchScope scope, bool many) {
    (void)many;
    switch (scope) {
        case SearchScope::On: return "on the object";
        case SearchScope::InChildren: return "in the context object and its children";
        case SearchScope::InParents: return "in the context object and its parents";
        case SearchScope::InHierarchy: return "in the scene hierarchy";
    }
    return {};
}

// Appends to out without clearing it. With no object given, the search starts at the owner's
// context object.
void FindComponents(DiContainer& owner, engine::SceneObject* object, SearchScope scope, bool includeInactive,
                    std::vector<engine::Component*>& out) {
    engine::SceneObject* base = object != nullptr ? object : owner.ContextObject();
    if (scope == SearchScope::InHierarchy) {
        // A hierarchy search still has somewhere to look when there is no base object: it takes
        // the active scene. The other scopes need a base and throw without one.
        engine::Scene scene = base != nullptr ? base->scene() : engine::Scenes::GetActiveScene();
        for (engine::SceneObject* root : scene.GetRootGameObjects()) WalkComponents(*root, includeInactive, false, out);
        return;
    }
    if (base == nullptr) {
        throw DiException("cannot search components " + DescribeSearch(scope, false) + ": " + owner.ContextName() +
                          " sits on no scene object");
    }
    switch (scope) {
        case SearchScope::On:
            // includeInactive plays no part here: the components of the one object are taken
            // whether it is active or not.
            for (engine::Component* component : base->GetAllComponents()) out.push_back(component);
            break;
        case SearchScope::InChildren:
            WalkComponents(*base, includeInactive, true, out);
            break;
        case SearchScope::InParents:
            for (engine::SceneObject* current = base; current != nullptr; current = current->parent()) {
                // An inactive ancestor is left out, but the climb goes on past it, unlike the
                // downward walk, which drops everything below an inactive object. The base itself
                // counts even when inactive.
                if (current != base && !includeInactive && !current->activeSelf()) continue;
                for (engine::Component* component : current->GetAllComponents()) out.push_back(component);
            }
            break;
        case SearchScope::InHierarchy:
            break;
    }
}

engine::SceneObject& NewInactiveObject(DiContainer& owner, const ObjectOptions* options, std::string_view fallbackName) {
    // Worked out before anything is created, because ParentFor throws when the given parent is
    // gone, and then no stray object is left behind.
    engine::SceneObject* parent = ContainerAccess::ParentFor(owner, options);
    std::string name = options != nullptr && !options->name.empty() ? options->name : std::string(fallbackName);
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
    // The object is handed back inactive, so components can be added and injected before it is
    // switched on. Activation is up to the caller, for instance through InjectNewTree.
    object.SetActive(false);
    if (parent != nullptr) object.SetParent(parent, false);
    return object;
}

// The pointer that comes back was cast to the contract before it became void*. The caller has to
// turn it back into exactly that type, because another base class of the same object can lie at a
// different address.
void* ContainerAccess::ResolveOne(const InjectSite& site, meta::TypeId contract, std::string_view id, bool optional) {
    return site.container->ResolveRaw(site, contract, id, optional);
}

void ContainerAccess::ResolveAll(const InjectSite& site, meta::TypeId contract, std::string_view id,
                                 std::vector<void*>& out) {
    site.container->ResolveAllRaw(site, contract, id, out);
}

signals::SignalBus& ContainerAccess::Bus(DiContainer& container) { return container.Bus(); }

Binding& ContainerAccess::NewBinding(DiContainer& container) { return container.AddBinding(); }

// Passes ownership to the container, which destroys its objects in the reverse of the order in
// which they arrive here.
void ContainerAccess::Own(DiContainer& container, std::unique_ptr<OwnedBase> object) {
    container._state->owned.push_back(std::move(object));
}

void ContainerAccess::OwnInstaller(DiContainer& container, std::unique_ptr<Installer> installer) {
    container.OwnInstaller(std::move(installer));
}

// Replaces an entry already pending for this component. The map is shared by the container tree,
// and Collect may later point the entry at the context that really injects the component, which is
// why the function takes the container as an argument.
void ContainerAccess::SetCustomInjection(DiContainer& container, engine::Component& component,
                                         std::function<void(DiContainer&)> inject) {
    container._state->tree->pending[&component] = PendingInjection{&container, std::move(inject)};
}

void ContainerAccess::InjectNewTree(DiContainer& container, engine::SceneObject& root, bool activate) {
    container.InjectNewTree(root, activate);
}

void ContainerAccess::EnsureInjected(DiContainer& container, engine::Component& component) {
    TreeState& tree = *container._state->tree;
    auto it = tree.pending.find(&component);
    // No entry means there is nothing left to do, for example because the component was already
    // injected on an earlier request.
    if (it == tree.pending.end()) return;
    // The entry leaves the map before the injection runs. An injection that leads back to this
    // component then finds nothing and returns instead of recursing, and other injections are free
    // to change the map, which could make the iterator invalid.
    PendingInjection pending = std::move(it->second);
    tree.pending.erase(it);
    // Uses the container stored in the entry rather than the one passed in, since the component
    // may belong to another context than the one asking for it.
    if (pending.custom) {
        pending.custom(*pending.container);
    } else if (const ComponentInjector* injector = ComponentInjectors::Find(typeid(component))) {
        injector->inject(*pending.container, component);
    }
}

// Tries the getter, then a given parent, then a named group, and finally the container's default
// parent. The result may be null, in which case NewInactiveObject leaves the new object without a
// parent.
engine::SceneObject* ContainerAccess::ParentFor(DiContainer& container, const ObjectOptions* options) {
    if (options != nullptr) {
        if (options->parentGetter) return options->parentGetter(container);
        if (options->hasParent) {
            engine::SceneObject* parent = options->parent.Get();
            // hasParent is kept apart from the handle, so a parent that has been destroyed is
            // reported instead of being mistaken for "no parent given" and replaced by the
            // default.
            if (parent == nullptr) throw DiException("the parent object given for new objects is gone");
            return parent;
        }
        // A group is looked up by name and made on first use, so later objects with the same group
        // name share it. Only the direct children of the default parent are compared or, without
        // one, the roots of the active scene.
        if (!options->group.empty()) {
            engine::SceneObject* base = container.DefaultParent();
            if (base != nullptr) {
                for (int i = 0; i < base->childCount(); ++i) {
                    if (base->GetChild(i).name() == options->group) return &base->GetChild(i);
                }
            } else {
                for (engine::SceneObject* root : engine::Scenes::GetActiveScene().GetRootGameObjects()) {
                    if (root->name() == options->group) return root;
                }
            }
            engine::SceneObject& group = engine::SceneObject::Create(options->group);
            if (base != nullptr) group.SetParent(base, false);
            return &group;
        }
    }
    return container.DefaultParent();
}

engine::SceneObject* ContainerAccess::ContextObject(DiContainer& container) { return container.ContextObject(); }

ObjectContext& ContainerAccess::AttachObjectContext(engine::SceneObject& root, std::unique_ptr<Installer> installer) {
    ObjectContext* context = root.GetComponent<ObjectContext>();
    // An existing context is reused, so its installers add up on one context. Nothing is built
    // here: Collect can find the context later, when the new tree is injected.
    if (context == nullptr) context = &root.AddComponent<ObjectContext>();
    context->AddInstaller(std::move(installer));
    return *context;
}

DiContainer& ContainerAccess::MakeSubContainer(DiContainer& container, std::unique_ptr<Installer> installer,
                                               std::string_view installerName) {
    auto sub = std::make_unique<DiContainer>(&container);
    DiContainer& made = *sub;
    // The parent container owns the new one before anything is installed. If installing or
    // building fails, it is disposed below but stays in the parent's list until that is freed.
    Own(container, std::move(sub));
    made.Configure(nullptr, container.DefaultParent(),
                   "sub-container of " + container.ContextName() + " (" + std::string(installerName) + ")");
    try {
        // The reference is taken before the pointer moves. The sub-container then keeps the
        // installer until its own objects and bindings are gone, so bindings may refer to it.
        Installer& run = *installer;
        made.OwnInstaller(std::move(installer));
        made.RunInstaller(run);
        made.BuildCore({}, nullptr);
        // Made before the parent starts, the sub-container stays at Built, and the parent's Start
        // reaches it through the child list. Made later, it has to be started here, because that
        // pass may already be over.
        if (container._state->phase == Phase::Started) made.Start();
    } catch (...) {
        made.Dispose();
        throw;
    }
    return made;
}

DiContainer& ContainerAccess::ContainerOf(ObjectContext& context) {
    if (context.Container() == nullptr) {
        throw DiException("the object context of '" + context.gameObject().name() + "' was not built");
    }
    return *context.Container();
}

}  // namespace detail

// --- validation ---------------------------------------------------------------

namespace {

// The bindings matching a request in the nearest container that has any.
Found FindNearest(const DiContainer* from, meta::TypeId contract, std::string_view id, meta::TypeId consumer,
                  meta::TypeId built);

// Plays through the lookups that making an object would need, without making one, and appends a
// text for each problem. The search starts at owner, which has to be the container that holds the
// binding or injects the component.
void CheckRequirements(const DiContainer& owner, const Requirements& requirements, const std::string& what,
                       std::vector<std::string>& problems) {
    if (!requirements.problem.empty()) problems.push_back(what + ": " + requirements.problem);
    for (const auto& consumer : requirements.consumers) {
        for (const auto& dependency : consumer.dependencies) {
            // Builtin dependencies need no binding, and a request for all matches accepts none or
            // many.
            if (dependency.kind == DependencyKind::Builtin || dependency.kind == DependencyKind::All) continue;
            Found found = FindNearest(&owner, dependency.contract, dependency.id, consumer.consumer, requirements.built);
            if (found.entries.empty()) {
                // Optional excuses a missing binding but not an ambiguous one. A lazy dependency
                // is treated like a required one here.
                if (dependency.kind == DependencyKind::Optional) continue;
                problems.push_back(MissingText(dependency.contract, dependency.id, consumer.consumer, requirements.built));
            } else if (found.entries.size() > 1) {
                std::string text = "Ambiguous binding for " + Quoted(dependency.contract) + IdText(dependency.id) +
                                   NeededBy(consumer.consumer, requirements.built) + ": " +
                                   std::to_string(found.entries.size()) + " bindings match (";
                for (std::size_t i = 0; i < found.entries.size(); ++i) {
                    if (i > 0) text += "; ";
                    text += found.entries[i].binding->provider->Describe();
                }
                problems.push_back(text + ")");
            }
        }
    }
}

}  // namespace

// --- DiContainer --------------------------------------------------------------

namespace {
// Goes down to the deepest containers first. One that is in the middle of a tick walk is only
// flagged, and RunTicks frees its objects when the walk ends.
void FreeTree(ContainerState& state) {
    for (auto it = state.children.rbegin(); it != state.children.rend(); ++it) {
        FreeTree(*ContainerAccess::StateOf(**it));
    }
    if (state.tickDepth > 0) {
        state.freePending = true;
    } else {
        state.FreeAll();
    }
}
}  // namespace

// A child takes over its parent's host and TreeState, so the resolve stack and the pending
// injections are common to the whole tree. The parent lists the child without owning it through
// that list. A root looks for a current host and may find none, which becomes an error only when
// something has to tick.
DiContainer::DiContainer(DiContainer* parent) : _state(std::make_shared<ContainerState>()) {
    ContainerState& state = *_state;
    state.self = this;
    state.parent = parent;
    if (parent != nullptr) {
        parent->CheckUsable();
        state.host = parent->host();
        state.tree = parent->_state->tree;
        state.parentState = parent->_state;
        parent->_state->children.push_back(this);
        state.name = "sub-container of " + parent->ContextName();
    } else {
        state.host = engine::Host::TryCurrent();
        state.tree = std::make_shared<detail::TreeState>();
    }
    state.bus = std::make_unique<signals::SignalBus>(parent != nullptr ? &parent->Bus() : nullptr);
}

DiContainer::~DiContainer() {
    // Disposing comes before freeing, so the objects' own Dispose calls can still use one another.
    Dispose();
    ContainerState& state = *_state;
    // What the descendants own may use what this container owns: it goes first.
    for (auto it = state.children.rbegin(); it != state.children.rend(); ++it) {
        (*it)->_state->parent = nullptr;
        FreeTree(*(*it)->_state);
    }
    // The child containers themselves may live on. Their parent link was cut above, so their
    // destructors will not look for themselves in this list.
    state.children.clear();
    if (state.parent != nullptr) {
        std::erase(state.parent->_state->children, this);
        state.parent = nullptr;
    }
    if (state.tickDepth > 0) {
        state.freePending = true;
    } else {
        state.FreeAll();
    }
    state.self = nullptr;
}

DiContainer* DiContainer::Parent() const { return _state->parent; }
signals::SignalBus& DiContainer::Bus() const { return *_state->bus; }
engine::Host* DiContainer::host() const { return _state->host; }
engine::SceneObject* DiContainer::ContextObject() const { return _state->contextObject.Get(); }
engine::SceneObject* DiContainer::DefaultParent() const { return _state->defaultParent.Get(); }
const std::string& DiContainer::ContextName() const { return _state->name; }
// Turns true once the checks in BuildCore have passed, before its objects are made, and false
// again after disposal.
bool DiContainer::IsBuilt() const { return _state->phase == Phase::Built || _state->phase == Phase::Started; }
bool DiContainer::IsDisposed() const { return _state->phase == Phase::Disposed; }

void DiContainer::Configure(engine::SceneObject* contextObject, engine::SceneObject* defaultParent, std::string name) {
    _state->contextObject = contextObject;
    _state->defaultParent = defaultParent;
    _state->name = std::move(name);
    // The host of the context object replaces the one found by the constructor. With a null
    // context object, as in MakeSubContainer, the earlier host stays.
    if (contextObject != nullptr) _state->host = &contextObject->host();
}

void DiContainer::CheckUsable() const {
    if (_state->phase == Phase::Disposed) throw DiException(_state->name + " is disposed");
}

Binding& DiContainer::AddBinding() {
    ContainerState& state = *_state;
    if (state.phase != Phase::Installing) {
        throw DiException("cannot bind in " + state.name + ": it is already built");
    }
    auto binding = std::make_unique<Binding>();
    // The position at the time of binding later sorts the Initialize and Tick calls. The returned
    // reference stays good while further bindings are added, because the vector holds pointers and
    // the bindings themselves do not move.
    binding->order = state.bindings.size();
    state.bindings.push_back(std::move(binding));
    state.indexDirty = true;
    return *state.bindings.back();
}

void DiContainer::RunInstaller(Installer& installer) {
    if (_state->phase != Phase::Installing) {
        throw DiException("cannot install into " + _state->name + ": it is already built");
    }
    // Set first, so the installer can reach this container during both calls that follow. The
    // installer is not owned here: the caller keeps it alive or hands it to OwnInstaller.
    installer._container = this;
    installer.PrepareInstall();
    installer.InstallBindings();
}

// Removes a whole binding when one of its contracts matches: unbinding A from a binding of A and B
// takes B away too. The id has to be equal, parent containers are left alone, and finding nothing
// returns 0 without an error.
int DiContainer::UnbindContract(meta::TypeId contract, std::string_view id) {
    if (_state->phase != Phase::Installing) {
        throw DiException("cannot unbind in " + _state->name + ": it is already built");
    }
    const std::size_t before = _state->bindings.size();
    std::erase_if(_state->bindings, [&](const std::unique_ptr<Binding>& binding) {
        return binding->id == id && binding->FindContract(contract) != nullptr;
    });
    _state->indexDirty = true;
    return static_cast<int>(before - _state->bindings.size());
}

void DiContainer::OwnInstaller(std::unique_ptr<Installer> installer) { _state->installers.push_back(std::move(installer)); }

void DiContainer::Install(Installer& installer) { RunInstaller(installer); }

void DiContainer::Install(std::string_view registeredName) {
    const InstallerRegistry* registry = _state->tree->installers;
    if (registry == nullptr) {
        throw DiException("cannot install \"" + std::string(registeredName) + "\" into " + _state->name +
                          ": no installer registry (ProjectContext::Create gives one)");
    }
    std::unique_ptr<Installer> installer = registry->Create(registeredName);
    Installer& run = *installer;
    // Owned before it runs, so if InstallBindings throws, the installer still lives as long as the
    // bindings it has already added.
    OwnInstaller(std::move(installer));
    RunInstaller(run);
}

namespace {

Found FindNearest(const DiContainer* from, meta::TypeId contract, std::string_view id, meta::TypeId consumer,
                  meta::TypeId built) {
    Found found;
    for (const DiContainer* container = from; container != nullptr; container = container->Parent()) {
        ContainerState& state = *ContainerAccess::StateOf(*container);
        if (state.phase == Phase::Disposed) break;
        const std::vector<IndexEntry>* entries = EntriesFor(state, contract);
        if (entries == nullptr) continue;
        for (const IndexEntry& entry : *entries) {
            // A container that knows the contract but has no entry with the right id and condition
            // is passed over. If a child binds A under id "x" and the request asks for id "y", the
            // search goes on in the parent.
            if (entry.binding->id == id && ConditionMatches(*entry.binding, consumer, built)) found.entries.push_back(entry);
        }
        // The nearest container with a match hides those further up, even when it has several
        // matches; the caller decides whether that is an error.
        if (!found.entries.empty()) {
            found.owner = state.self;
            return found;
        }
    }
    return found;
}

}  // namespace

// --- resolution ---------------------------------------------------------------

namespace {

// Frames run from the outermost object inwards, so an error raised while B is made for A ends with
// (while making 'A' -> 'B').
std::string ChainText(const detail::TreeState& tree) {
    if (tree.stack.empty()) return {};
    std::string text = " (while making ";
    for (std::size_t i = 0; i < tree.stack.size(); ++i) {
        if (i > 0) text += " -> ";
        text += Quoted(tree.stack[i].built);
    }
    return text + ")";
}

// Marks a binding as under construction for as long as the guard lives. The stack feeds the error
// texts, and the count lets Instances notice a cycle. The destructor takes both back even when the
// provider throws, so a failed attempt is not mistaken for a cycle later.
struct FrameGuard {
    FrameGuard(detail::TreeState& tree, Binding& binding) : tree(tree), binding(binding) {
        tree.stack.push_back(detail::ResolveFrame{&binding, binding.concrete});
        ++binding.building;
    }
    ~FrameGuard() {
        --binding.building;
        tree.stack.pop_back();
    }
    detail::TreeState& tree;
    Binding& binding;
};

}  // namespace

// The nearest container with a matching entry answers the request, and it has to give exactly one
// live object. The checks made at build time are repeated here in part, because a request can also
// come while bindings are still being added.
void* DiContainer::ResolveRaw(const InjectSite& site, meta::TypeId contract, std::string_view id, bool optional) {
    CheckUsable();
    for (DiContainer* container = this; container != nullptr; container = container->Parent()) {
        ContainerState& state = *container->_state;
        if (state.phase == Phase::Disposed) break;
        const std::vector<IndexEntry>* entries = EntriesFor(state, contract);
        if (entries == nullptr) continue;
        const IndexEntry* match = nullptr;
        std::size_t count = 0;
        for (const IndexEntry& entry : *entries) {
            if (entry.binding->id == id && ConditionMatches(*entry.binding, site.consumer, site.built)) {
                if (match == nullptr) match = &entry;
                ++count;
            }
        }
        if (count == 0) continue;
        if (count > 1) {
            // Runs the validation check for this single request to get the same message, with the
            // competing providers listed. Its search starts at this container again, not at the
            // one where the matches were found.
            std::vector<std::string> problems;
            Requirements wanted;
            wanted.built = site.built;
            wanted.consumers.push_back(detail::ConsumerInfo{site.consumer, {detail::DependencyInfo{contract, id, DependencyKind::Required}}});
            CheckRequirements(*this, wanted, {}, problems);
            throw DiException((problems.empty() ? "Ambiguous binding for " + Quoted(contract) : problems.front()) +
                              ChainText(*_state->tree));
        }
        // The match points into the index, which can be rebuilt while Instances makes objects, so
        // what is needed later is taken out first. The binding itself stays at its address.
        Binding& binding = *match->binding;
        const std::size_t contractIndex = match->contract;
        std::vector<Instance> scratch;
        // The provider is run by the container that holds the binding, not by the one that was
        // asked. Validation looks up the binding's dependencies from that same container.
        const std::vector<Instance>& instances = container->Instances(binding, scratch);
        const Instance* chosen = nullptr;
        std::size_t alive = 0;
        for (const Instance& instance : instances) {
            // A destroyed component stays in the binding's cached list, so it is filtered out on
            // each request.
            if (!Alive(instance.component)) continue;
            if (chosen == nullptr) chosen = &instance;
            ++alive;
        }
        if (alive == 0) {
            // Optional covers an object that is gone as well as a missing binding. Ambiguous
            // bindings and several live objects still throw.
            if (optional) return nullptr;
            throw DiException("The object bound for " + Quoted(contract) + IdText(id) + " (" +
                              binding.provider->Describe() + ") is gone" + NeededBy(site.consumer, site.built));
        }
        if (alive > 1) {
            throw DiException("The binding of " + Quoted(contract) + IdText(id) + " (" + binding.provider->Describe() +
                              ") yields " + std::to_string(alive) + " objects, but one is wanted" +
                              NeededBy(site.consumer, site.built));
        }
        auto cast = binding.contracts[contractIndex].cast;
        // CollectProblems reports a null cast when the container is built, but a request made
        // while still installing gets here without that check.
        if (cast == nullptr) {
            throw DiException(Quoted(binding.concrete) + " does not implement " + Quoted(contract));
        }
        return cast(chosen->object);
    }
    if (optional) return nullptr;
    throw DiException(MissingText(contract, id, site.consumer, site.built) + " in " + _state->name +
                      ChainText(*_state->tree));
}

// Collects from this container and then from its parents, nearest first, where ResolveRaw stops at
// the first match. Objects that are gone are left out, and adding nothing is a normal result.
void DiContainer::ResolveAllRaw(const InjectSite& site, meta::TypeId contract, std::string_view id,
                                std::vector<void*>& out) {
    CheckUsable();
    for (DiContainer* container = this; container != nullptr; container = container->Parent()) {
        ContainerState& state = *container->_state;
        if (state.phase == Phase::Disposed) break;
        const std::vector<IndexEntry>* indexed = EntriesFor(state, contract);
        if (indexed == nullptr) continue;
        // The index may grow while objects are made (a lookup during filling).
        const std::vector<IndexEntry> entries = *indexed;
        for (const IndexEntry& entry : entries) {
            Binding& binding = *entry.binding;
            if (binding.id != id || !ConditionMatches(binding, site.consumer, site.built)) continue;
            auto cast = binding.contracts[entry.contract].cast;
            if (cast == nullptr) continue;
            std::vector<Instance> scratch;
            for (const Instance& instance : container->Instances(binding, scratch)) {
                if (Alive(instance.component)) out.push_back(cast(instance.object));
            }
        }
    }
}

// The reference returned is either the binding's cached list or the caller's scratch, so scratch
// has to live as long as the result is being read.
const std::vector<Instance>& DiContainer::Instances(Binding& binding, std::vector<Instance>& scratch) {
    if (binding.scope == detail::Scope::Single && binding.singleReady) return binding.single;
    detail::TreeState& tree = *_state->tree;
    // A count above zero means that this binding's provider is already on the call stack, so
    // making the object requires the object itself. The text starts at the first frame of this
    // binding: with X, A, B on the stack and a request for A it reads 'A' -> 'B' -> 'A'.
    if (binding.building > 0) {
        std::string text = "Circular dependency: ";
        bool inCycle = false;
        for (const detail::ResolveFrame& frame : tree.stack) {
            if (frame.binding == &binding) inCycle = true;
            if (inCycle) text += Quoted(frame.built) + " -> ";
        }
        throw DiException(text + Quoted(binding.concrete));
    }
    scratch.clear();
    {
        FrameGuard guard(tree, binding);
        binding.provider->Provide(*this, binding, scratch);
    }
    // A provider that makes new objects has its results recorded on each run. One that hands out
    // existing objects is recorded the first time only; otherwise a transient binding to one
    // instance would add that instance to the tick list again with each request.
    if (binding.provider->MakesNew() || !binding.lifecycleRecorded) {
        binding.lifecycleRecorded = true;
        for (const Instance& instance : scratch) RecordCreated(binding, instance);
    }
    // Cached only after the provider has succeeded, so a throw leaves the single unmade and a
    // later request tries again.
    if (binding.scope == detail::Scope::Single) {
        binding.single = scratch;
        binding.singleReady = true;
        return binding.single;
    }
    return scratch;
}

namespace {

void CallInitialize(const LifecycleEntry& entry) {
    // The component may have been destroyed between its creation and the start of the container.
    if (!Alive(entry.component)) return;
    // A failing Initialize is logged and does not keep the remaining objects from being
    // initialized.
    try {
        static_cast<IInitializable*>(entry.target)->Initialize();
    } catch (...) {
        LogFailure(entry.typeName);
    }
}

}  // namespace

// Files a new object under the lifecycle interfaces that its binding lists as contracts. An object
// whose class implements ITickable but is not bound to it is not ticked by this container.
void DiContainer::RecordCreated(Binding& binding, const Instance& instance) {
    ContainerState& state = *_state;
    // The entries of one object share this number, which keeps several objects of one binding in
    // the order they were made.
    const std::uint64_t serial = ++state.serial;
    auto entryFor = [&](void* target) {
        return LifecycleEntry{binding.order, serial, target, instance.component, binding.concrete.Name(), false};
    };
    if (const auto* contract = binding.FindContract(meta::TypeId::Of<IInitializable>())) {
        LifecycleEntry entry = entryFor(contract->cast(instance.object));
        // Start has already taken the list of waiting entries by then, so an object made later is
        // initialized at once, before it reaches whoever asked for it.
        if (state.phase == Phase::Started) {
            CallInitialize(entry);
        } else {
            state.initPending.push_back(entry);
        }
    }
    const bool ticks[2] = {binding.FindContract(meta::TypeId::Of<ITickable>()) != nullptr,
                           binding.FindContract(meta::TypeId::Of<ILateTickable>()) != nullptr};
    for (int late = 0; late < 2; ++late) {
        if (!ticks[late]) continue;
        const auto* contract = binding.FindContract(late ? meta::TypeId::Of<ILateTickable>() : meta::TypeId::Of<ITickable>());
        state.AddTick(late == 1, entryFor(contract->cast(instance.object)));
        if (state.phase == Phase::Started) {
            engine::CallbackToken& token = late ? state.lateTickToken : state.tickToken;
            // Reached when a tickable object appears after the start; for those made earlier,
            // Start adds the handler. One handler per frame phase serves the whole list.
            if (!token.active()) {
                if (state.host == nullptr) {
                    throw DiException(Quoted(binding.concrete) + " is tickable but " + state.name + " has no Host");
                }
                // The handler holds the state and not the container. A Tick may destroy the
                // container, and RunTicks still needs its lists and counters afterwards.
                std::shared_ptr<ContainerState> keep = _state;
                token = state.host->AddPhaseHandler(late ? engine::FramePhase::LateTick : engine::FramePhase::Tick,
                                                    [keep, late] { keep->RunTicks(late == 1); });
            }
        }
    }
    if (const auto* contract = binding.FindContract(meta::TypeId::Of<IDisposable>())) {
        state.disposables.push_back(entryFor(contract->cast(instance.object)));
    } else if (binding.disposeAs != nullptr) {
        // disposeAs serves a binding that does not list IDisposable among its contracts. Being the
        // second choice, it cannot give an object two entries and so two Dispose calls.
        state.disposables.push_back(entryFor(static_cast<IDisposable*>(binding.disposeAs(instance.object))));
    }
}

namespace detail {
ContainerState* ContainerAccess::StateOf(const DiContainer& container) { return container._state.get(); }
}  // namespace detail

// --- building -----------------------------------------------------------------

namespace {

// Components below `object` that this container injects, and the object
// contexts below it that build their own (their subtrees are theirs).
void Collect(DiContainer& container, detail::TreeState& tree, engine::SceneObject& object, bool isContextRoot,
             std::vector<engine::Component*>& components, std::vector<ObjectContext*>& nested) {
    // The walk stops at an object context below the root whether it is built or not, and queues
    // only an unbuilt one. The context root itself is let through, or a context would stop at
    // itself and inject nothing.
    if (!isContextRoot) {
        if (auto* context = object.GetComponent<ObjectContext>()) {
            if (context->Container() == nullptr) nested.push_back(context);
            return;
        }
    }
    for (engine::Component* component : object.GetAllComponents()) {
        if (IsContextOrInstaller(*component)) continue;
        auto it = tree.pending.find(component);
        if (it != tree.pending.end()) {
            it->second.container = &container;  // a custom injection: this context injects it
            components.push_back(component);
        } else if (detail::ComponentInjectors::Find(typeid(*component)) != nullptr) {
            // Entries for the whole tree are in place before the first injection runs, so
            // EnsureInjected can serve the components in whichever order they are asked for.
            // Components with neither an entry nor a registered injector are left alone.
            tree.pending[component] = detail::PendingInjection{&container, {}};
            components.push_back(component);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        Collect(container, tree, object.GetChild(i), false, components, nested);
    }
}

// Used when building or injecting fails. The map is keyed by raw pointer, and a failed tree may be
// destroyed next, so an entry left behind could later be taken for that of a new component at the
// same address.
void DropPending(detail::TreeState& tree, const std::vector<engine::Component*>& components) {
    for (engine::Component* component : components) tree.pending.erase(component);
}

std::string Compose(const std::string& name, const std::vector<std::string>& problems) {
    std::string text = "Invalid bindings in " + name + ":";
    for (const auto& problem : problems) text += "\n  - " + problem;
    return text;
}

}  // namespace

void DiContainer::Build() {
    // Without scene roots no components are collected, so this builds the bindings alone and
    // starts straight away.
    BuildCore({}, nullptr);
    Start();
}

void DiContainer::BuildCore(const std::vector<engine::SceneObject*>& roots, engine::SceneObject* contextRoot) {
    ContainerState& state = *_state;
    CheckUsable();
    if (state.phase != Phase::Installing) throw DiException(state.name + " is already built");
    // A scope left open means transient. It is settled before the checks compare scopes and before
    // Instances reads them.
    for (auto& binding : state.bindings) {
        if (binding->scope == detail::Scope::Unset) binding->scope = detail::Scope::Transient;
    }
    detail::TreeState& tree = *state.tree;
    std::vector<engine::Component*> components;
    std::vector<ObjectContext*> nested;
    // Done before the checks, so missing needs of scene components are reported in the same
    // exception as problems in the bindings.
    for (engine::SceneObject* root : roots) Collect(*this, tree, *root, root == contextRoot, components, nested);

    std::vector<std::string> problems;
    CollectProblems(problems);
    CheckComponentTypes(components, problems);
    if (!problems.empty()) {
        // Nothing has been made yet and the phase is still Installing, so bindings can be
        // corrected and the build tried again.
        DropPending(tree, components);
        throw DiException(Compose(state.name, problems));
    }
    state.phase = Phase::Built;
    try {
        // Bindings cannot be added from here on, so the list is stable.
        for (std::size_t i = 0; i < state.bindings.size(); ++i) {
            Binding& binding = *state.bindings[i];
            const bool lifecycle = binding.FindContract(meta::TypeId::Of<IInitializable>()) != nullptr ||
                                   binding.FindContract(meta::TypeId::Of<ITickable>()) != nullptr ||
                                   binding.FindContract(meta::TypeId::Of<ILateTickable>()) != nullptr ||
                                   binding.FindContract(meta::TypeId::Of<IDisposable>()) != nullptr;
            // Objects with a lifecycle contract are made even when not marked nonLazy. Possibly
            // nothing ever asks for them, and then they would not be initialized, ticked or
            // disposed.
            if (!binding.nonLazy && !lifecycle) continue;
            std::vector<Instance> scratch;
            // The returned list is dropped: what counts is that the objects are made, recorded
            // and, for singles, cached.
            Instances(binding, scratch);
        }
        // Scene components follow the bound objects they may need. Nested contexts come last, when
        // this container is ready to answer the lookups they pass up to it.
        for (engine::Component* component : components) ContainerAccess::EnsureInjected(*this, *component);
        for (ObjectContext* context : nested) context->Build(*this);
    } catch (...) {
        // From here the phase stays at Built with part of the objects made, so the caller has to
        // dispose the container, as MakeSubContainer does.
        DropPending(tree, components);
        throw;
    }
}

// Goes through the complete list instead of stopping at the first problem, so one exception can
// name them together. It reads what providers declare and makes no objects.
void DiContainer::CollectProblems(std::vector<std::string>& problems) const {
    const ContainerState& state = *_state;
    std::unordered_map<meta::TypeId, const Binding*> singles;
    for (const auto& owned : state.bindings) {
        const Binding& binding = *owned;
        const std::string what = "binding of " + binding.ContractNames();
        for (const auto& contract : binding.contracts) {
            if (contract.cast == nullptr) {
                problems.push_back(what + ": " + Quoted(binding.concrete) + " does not implement " +
                                   Quoted(contract.type) + "; name the class that implements them with To<T>()");
            }
        }
        if (binding.objectOptions && !binding.provider->MakesSceneObjects()) {
            problems.push_back(what + ": WithGameObjectName and UnderTransform... apply only to bindings that make "
                                      "scene objects, not to " + binding.provider->Describe());
        }
        if (binding.provider->IsPlainNew() && binding.scope == detail::Scope::Single) {
            // Two single bindings of one concrete type would each cache an object of their own.
            // The map keeps the first binding, so the message can name it along with the second.
            // Parent containers are not compared.
            auto [it, first] = singles.emplace(binding.concrete, &binding);
            if (!first) {
                problems.push_back(Quoted(binding.concrete) + " is bound as a single twice in " + state.name + " (" +
                                   it->second->ContractNames() + " and " + binding.ContractNames() +
                                   "), which would make two objects: bind it once with all its types "
                                   "(BindInterfacesAndSelfTo) or use FromResolve");
            }
        }
        CheckRequirements(*this, binding.provider->Requires(), what, problems);
    }
    FindCycles(problems);
}

void DiContainer::CheckComponentTypes(const std::vector<engine::Component*>& components,
                                      std::vector<std::string>& problems) const {
    std::unordered_set<std::type_index> seen;
    for (engine::Component* component : components) {
        // Tested before the type is marked as seen, so a component with custom injection does not
        // stop an ordinary one of the same type from being checked.
        if (_state->tree->pending.find(component) != _state->tree->pending.end() &&
            _state->tree->pending.at(component).custom) {
            continue;  // a factory product: its binding was checked
        }
        // Components of one type have the same needs, so a type is checked once, and the message
        // names the first object that carries it.
        if (!seen.insert(std::type_index(typeid(*component))).second) continue;
        if (const auto* injector = detail::ComponentInjectors::Find(typeid(*component))) {
            CheckRequirements(*this, injector->requirements(),
                              "component " + std::string(meta::TypeName(typeid(*component))) + " on '" +
                                  component->gameObject().name() + "'",
                              problems);
        }
    }
}

// Walks depth first from binding to binding along the declared dependencies and finds cycles
// before an object is made. A binding that is done is not entered again, which keeps shared
// dependencies from being explored repeatedly.
void DiContainer::FindCycles(std::vector<std::string>& problems) const {
    struct Node {
        const Binding* binding;
        const DiContainer* owner;
    };
    std::unordered_map<const Binding*, int> color;  // 1: on the path, 2: done
    std::vector<const Binding*> path;
    std::set<std::string> reported;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        color[node.binding] = 1;
        path.push_back(node.binding);
        const Requirements requirements = node.binding->provider->Requires();
        for (const auto& consumer : requirements.consumers) {
            // Deferred consumers, and lazy dependencies below, are not followed, so a loop that
            // closes through one of them is not reported.
            if (consumer.deferred) continue;
            for (const auto& dependency : consumer.dependencies) {
                if (dependency.kind == DependencyKind::Builtin || dependency.kind == DependencyKind::Lazy) continue;
                std::vector<Node> targets;
                if (dependency.kind == DependencyKind::All) {
                    // A request for all matches can reach bindings anywhere up the chain, just as
                    // ResolveAllRaw does, so each of them is a possible next step.
                    for (const DiContainer* c = node.owner; c != nullptr; c = c->Parent()) {
                        const std::vector<IndexEntry>* entries = EntriesFor(*c->_state, dependency.contract);
                        if (entries == nullptr) continue;
                        for (const IndexEntry& entry : *entries) {
                            if (entry.binding->id == dependency.id &&
                                ConditionMatches(*entry.binding, consumer.consumer, requirements.built)) {
                                // The container goes along with the binding, because the target's
                                // own dependencies are looked up from where it is bound.
                                targets.push_back(Node{entry.binding, c});
                            }
                        }
                    }
                } else {
                    Found found = FindNearest(node.owner, dependency.contract, dependency.id, consumer.consumer,
                                              requirements.built);
                    // With no match or several there is no single target to follow;
                    // CheckRequirements deals with those cases.
                    if (found.entries.size() == 1) targets.push_back(Node{found.entries[0].binding, found.owner});
                }
                for (const Node& target : targets) {
                    // A binding met for the first time is added with 0, which stands for not
                    // visited.
                    const int mark = color[target.binding];
                    if (mark == 1) {
                        // The target is on the current path, so the loop runs from there to the
                        // end. If A needs B, B needs C and C needs B, the path is A, B, C and the
                        // text reads 'B' -> 'C' -> 'B', without A.
                        std::string text = "Circular dependency: ";
                        auto start = std::find(path.begin(), path.end(), target.binding);
                        for (auto it = start; it != path.end(); ++it) text += Quoted((*it)->concrete) + " -> ";
                        text += Quoted(target.binding->concrete);
                        // A consumer with two dependencies on the same target finds the same loop
                        // twice, and the set lets the text through once.
                        if (reported.insert(text).second) problems.push_back(text);
                    } else if (mark == 0) {
                        visit(target);
                    }
                }
            }
        }
        path.pop_back();
        color[node.binding] = 2;
    };
    for (const auto& binding : _state->bindings) {
        if (color[binding.get()] == 0) visit(Node{binding.get(), this});
    }
}

// Checks the bindings again without building. Child containers are reached only when this one has
// no problems, and the first container that fails ends the walk.
void DiContainer::Validate() const {
    std::vector<std::string> problems;
    CollectProblems(problems);
    if (!problems.empty()) throw DiException(Compose(_state->name, problems));
    for (DiContainer* child : _state->children) child->Validate();
}

void DiContainer::Start() {
    ContainerState& state = *_state;
    // A second call returns here, as does the parent's pass over a child that has already been
    // started.
    if (state.phase != Phase::Built) return;
    // Set before the initializers run. What they cause to be made is then initialized directly by
    // RecordCreated, and new sub-containers are started by MakeSubContainer, instead of waiting in
    // a list that has already been taken.
    state.phase = Phase::Started;
    std::vector<LifecycleEntry> pending = std::move(state.initPending);
    state.initPending.clear();
    // Initialization follows binding order, even against dependency order. If binding 0 needs
    // binding 1, the object of 1 is recorded first with serial 1 and that of 0 gets serial 2, yet
    // (0, 2) sorts before (1, 1). An Initialize cannot count on its dependencies being
    // initialized.
    std::stable_sort(pending.begin(), pending.end(), [](const LifecycleEntry& a, const LifecycleEntry& b) {
        return std::tie(a.order, a.serial) < std::tie(b.order, b.serial);
    });
    for (const LifecycleEntry& entry : pending) {
        // An Initialize may dispose this container, and the remaining objects are then left
        // uninitialized.
        if (state.phase != Phase::Started) return;
        CallInitialize(entry);
    }
    const std::vector<DiContainer*> children = state.children;
    for (DiContainer* child : children) {
        // The loop runs over a copy because starting a child can create or destroy other
        // containers. Looking the child up in the live list first avoids calling one that is gone.
        if (std::find(state.children.begin(), state.children.end(), child) != state.children.end()) child->Start();
    }
    for (int late = 0; late < 2; ++late) {
        // A container with nothing to tick registers no handler and so needs no Host. The token
        // may already be active if an initializer led to a new tickable object.
        if ((late ? state.lateTicks : state.ticks).empty()) continue;
        engine::CallbackToken& token = late ? state.lateTickToken : state.tickToken;
        if (token.active()) continue;
        if (state.host == nullptr) throw DiException(state.name + " has tickable objects but no Host to tick them");
        std::shared_ptr<ContainerState> keep = _state;
        token = state.host->AddPhaseHandler(late ? engine::FramePhase::LateTick : engine::FramePhase::Tick,
                                            [keep, late] { keep->RunTicks(late == 1); });
    }
}

void DiContainer::Dispose() {
    ContainerState& state = *_state;
    if (state.phase == Phase::Disposed) return;
    // Set first, so a call that comes back here from an object's own Dispose returns at once, and
    // a tick walk in progress stops after the current object.
    state.phase = Phase::Disposed;
    // Children first, the newest first.
    const std::vector<DiContainer*> children = state.children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();
    // The frame handlers go before the objects are told to dispose. The objects' memory is not
    // released here but by FreeAll, so pointers between them stay usable during the loop below.
    state.tickToken.Reset();
    state.lateTickToken.Reset();
    std::vector<LifecycleEntry> disposables = std::move(state.disposables);
    state.disposables.clear();
    // Backwards through the order of creation: a dependency is recorded before the object that
    // needed it, so the user is disposed while what it relies on still works.
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
        if (!Alive(it->component)) continue;
        try {
            static_cast<IDisposable*>(it->target)->Dispose();
        } catch (...) {
            LogFailure(it->typeName);
        }
    }
    // Entries left over would later inject through a disposed container. The map is shared by the
    // tree, so those of other containers are kept.
    std::erase_if(state.tree->pending, [this](const auto& entry) { return entry.second.container == this; });
}

// --- trees ----------------------------------------------------------------------

void DiContainer::InjectNewTree(engine::SceneObject& root, bool activate) {
    CheckUsable();
    detail::TreeState& tree = *_state->tree;
    std::vector<engine::Component*> components;
    std::vector<ObjectContext*> nested;
    // Passing false means that a context on the root itself counts as nested: it is built with
    // this container as its parent, and the components of the tree are left to it.
    Collect(*this, tree, root, false, components, nested);
    std::vector<std::string> problems;
    CheckComponentTypes(components, problems);
    if (!problems.empty()) {
        DropPending(tree, components);
        throw DiException(Compose(_state->name + " (injecting '" + root.name() + "')", problems));
    }
    std::vector<DiContainer*> built;
    try {
        for (engine::Component* component : components) ContainerAccess::EnsureInjected(*this, *component);
        for (ObjectContext* context : nested) {
            context->Build(*this);
            // Listed only after its Build has returned, so the cleanup below disposes just the
            // containers that were completed.
            built.push_back(context->Container());
        }
    } catch (...) {
        DropPending(tree, components);
        for (DiContainer* container : built) container->Dispose();
        throw;
    }
    // Switched on only after injection, so the components do not become active without their
    // dependencies. The nested containers start after that.
    if (activate) root.SetActive(true);
    // If this container has not started yet, the new ones are not started here either.
    if (_state->phase == Phase::Started) {
        for (DiContainer* container : built) container->Start();
    }
}

namespace {

// A new tree made inactive is injected; if that fails it is destroyed before the error goes on.
template <class Inject>
engine::SceneObject& InjectedOrDestroyed(engine::SceneObject& root, Inject inject) {
    try {
        inject();
    } catch (...) {
        engine::Object::Destroy(&root);
        throw;
    }
    return root;
}

}  // namespace

engine::SceneObject& DiContainer::InstantiatePrefab(const engine::Template& prefab, engine::SceneObject* parent) {
    // Checked before anything is instantiated, so a disposed container leaves no stray object in
    // the scene.
    CheckUsable();
    engine::SceneObject& root =
        engine::Object::Instantiate(prefab, parent != nullptr ? parent : DefaultParent(), engine::Activation::Inactive);
    // The copy is made inactive whatever the template says, so that injection comes first;
    // rootActive then decides whether it is switched on.
    return InjectedOrDestroyed(root, [&] { InjectNewTree(root, prefab.rootActive()); });
}

engine::SceneObject& DiContainer::InstantiatePrefab(const engine::Template& prefab, engine::SceneObject* parent,
                                                    const engine::Vector3& worldPosition) {
    CheckUsable();
    engine::SceneObject& root = engine::Object::Instantiate(prefab, parent != nullptr ? parent : DefaultParent(),
                                                            worldPosition, engine::Activation::Inactive);
    return InjectedOrDestroyed(root, [&] { InjectNewTree(root, prefab.rootActive()); });
}

engine::SceneObject& DiContainer::InstantiatePrefab(const engine::SceneObject& original, engine::SceneObject* parent) {
    CheckUsable();
    engine::SceneObject& root = engine::Object::Instantiate(original, parent != nullptr ? parent : DefaultParent(),
                                                            engine::Activation::Inactive);
    // The copy ends up active or inactive according to the original's own flag, not according to
    // the original's parents.
    return InjectedOrDestroyed(root, [&] { InjectNewTree(root, original.activeSelf()); });
}

// For a tree that already exists: passing false leaves its active state as it is. A second call
// injects components with a registered injector again, because their pending entries are used up
// by the first.
void DiContainer::InjectGameObject(engine::SceneObject& root) { InjectNewTree(root, false); }

}  // namespace platform::di
