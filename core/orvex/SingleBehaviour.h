#pragma once
// Singleton base for a host component T exposed as IT, one live instance per
// (T, IT) pair. Derive as `class EngineContext : public SingleBehaviour<EngineContext>`.
//
// Protocol:
// - Instance() gives the live instance. When there is none (never asked, or
//   its object was destroyed) it first searches the loaded scenes for an
//   active T, else calls Create(). Only Create() calls Init(), and the
//   instance is stored after Init() returns, so Init() must not ask for
//   Instance().
// - SafeInstance() gives the stored instance without search or creation:
//   nullptr before the first Instance() (even with a T in a scene) and after
//   the instance's object was destroyed.
// - Create() makes a root object "[" + T's simple type name + "]" with a T.
// - Awake is the creation hook: it keeps the object across scene loads, for
//   every instance, found or created. A T that overrides Awake calls
//   SingleBehaviour::Awake() first. A T below a parent object fails there (the
//   engine keeps only root objects), and the host logs it with its name.
// Main thread only. The stored handle is weak, so a destroyed instance is
// simply gone.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/meta/TypeName.h"

namespace Orvex::Utils {

namespace detail {
// "ns::Outer<ns::Arg>" -> "Outer<ns::Arg>": the last name outside angle brackets.
inline std::string SimpleTypeName(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return std::string(full.substr(start));
}
}  // namespace detail

template <class T, class IT = T>
class SingleBehaviour : public platform::engine::Behaviour {
public:
    static IT& Instance() {
        T* instance = _instance.Get();
        if (instance == nullptr) {
            instance = platform::engine::Object::FindObjectOfType<T>();
            if (instance == nullptr) instance = &Create();
            _instance = instance;
        }
        return AsInterface(*instance);
    }

    static IT* SafeInstance() {
        T* instance = _instance.Get();
        return instance == nullptr ? nullptr : &AsInterface(*instance);
    }

    static bool HasInstance() { return _instance.Get() != nullptr; }

    static T& Create() {
        auto& object = platform::engine::SceneObject::Create("[" + TypeSimpleName() + "]");
        T& component = object.template AddComponent<T>();
        static_cast<SingleBehaviour&>(component).Init();
        return component;
    }

protected:
    SingleBehaviour() = default;
    SingleBehaviour(const SingleBehaviour&) = default;

    // Called once on an instance that Create() made.
    virtual void Init() {}

    void Awake() override { platform::engine::Object::DontDestroyOnLoad(this); }

private:
    static std::string TypeSimpleName() { return detail::SimpleTypeName(platform::meta::TypeName<T>()); }

    static IT& AsInterface(T& instance) {
        if constexpr (std::is_convertible_v<T*, IT*>) {
            return instance;
        } else {
            IT* cast = dynamic_cast<IT*>(&instance);
            if (cast == nullptr) throw std::bad_cast();
            return *cast;
        }
    }

    static inline platform::engine::ObjectRef<T> _instance;
};

}  // namespace Orvex::Utils
