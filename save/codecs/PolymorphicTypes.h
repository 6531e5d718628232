#pragma once
// The closed registry of concrete types behind an interface whose instances
// the save stores (running A/B tests, live events). Each stored element names
// its concrete type; a name read back resolves only against this list, so a
// save text (which may come from the cloud) can never make the game create a
// type it did not register. The owner of the interface specialises
// PolymorphicTypes next to it:
//   template <> struct save::PolymorphicTypes<IEvent> {
//       static constexpr std::string_view BaseName = "IEvent";
//       static std::span<const save::PolymorphicType<IEvent>> Types() {
//           static const save::PolymorphicType<IEvent> types[] = {
//               save::MakePolymorphicType<IEvent, CollectEvent>("CollectEvent")};
//           return types;
//       }
//   };
// Each concrete type needs to_json/from_json for nlohmann::ordered_json
// (PLATFORM_JSON_RECORD gives both).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

namespace save {

template <class Base>
struct PolymorphicType {
    std::string_view Name;
    const std::type_info* Type = nullptr;
    std::shared_ptr<Base> (*Create)() = nullptr;
    void (*Write)(nlohmann::ordered_json& out, const Base& value) = nullptr;
    void (*Read)(const nlohmann::ordered_json& in, Base& value) = nullptr;
};

template <class Base>
struct PolymorphicTypes;

template <class Base>
concept RegisteredPolymorphic = requires {
    { PolymorphicTypes<Base>::BaseName } -> std::convertible_to<std::string_view>;
    { PolymorphicTypes<Base>::Types() } -> std::convertible_to<std::span<const PolymorphicType<Base>>>;
};

namespace field_json {
template <class T>
void WriteValue(nlohmann::ordered_json& out, const T& value);
template <class T>
void ReadValue(const nlohmann::ordered_json& in, T& value);
}  // namespace field_json

template <class Base, class Derived>
PolymorphicType<Base> MakePolymorphicType(std::string_view name) {
    static_assert(std::is_base_of_v<Base, Derived>);
    return PolymorphicType<Base>{
        name,
        &typeid(Derived),
        []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); },
        [](nlohmann::ordered_json& out, const Base& value) {
            field_json::WriteValue(out, static_cast<const Derived&>(value));
        },
        [](const nlohmann::ordered_json& in, Base& value) { field_json::ReadValue(in, static_cast<Derived&>(value)); },
    };
}

}  // namespace save
