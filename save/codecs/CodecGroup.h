#pragma once
// Chooses the codec of a value type and runs it with the container's culture.
//
// The choice, made at compile time for the value's type:
//   1. a registered codec: StringCodec for texts, BoolStringCodec for bool,
//      PrimitiveStringCodec for 32- and 64-bit integers and bytes,
//      FloatingNumberCodec for float and double, StructuredStringCodec for
//      every type with a StructuredType name;
//   2. otherwise EnumCodec for an enumeration;
//   3. otherwise ArrayCodec for a std::vector;
//   4. otherwise JsonStringCodec.
// Registration is a StructuredType specialisation next to the type (so it is
// fixed for the whole program) rather than a call at run time.

#include "save/NumberCulture.h"
#include "save/codecs/ArrayCodec.h"
#include "save/codecs/BoolStringCodec.h"
#include "save/codecs/EnumCodec.h"
#include "save/codecs/FloatingNumberCodec.h"
#include "save/codecs/IStringCodec.h"
#include "save/codecs/JsonStringCodec.h"
#include "save/codecs/PrimitiveStringCodec.h"
#include "save/codecs/StringCodec.h"
#include "save/codecs/StructuredStringCodec.h"
#include "save/codecs/StructuredType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace save {

namespace detail {
template <class T>
struct IsPlainVector : std::false_type {};
template <class U, class A>
struct IsPlainVector<std::vector<U, A>> : std::true_type {};

template <class T>
auto ChooseCodec() {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        return StringCodec{};
    } else if constexpr (std::is_same_v<T, bool>) {
        return BoolStringCodec{};
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, std::uint8_t>) {
        return PrimitiveStringCodec{};
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return FloatingNumberCodec{};
    } else if constexpr (Structured<T>) {
        return StructuredStringCodec{};
    } else if constexpr (std::is_enum_v<T>) {
        return EnumCodec{};
    } else if constexpr (IsPlainVector<T>::value) {
        return ArrayCodec{};
    } else {
        return JsonStringCodec{};
    }
}
}  // namespace detail

template <class T>
using CodecFor = decltype(detail::ChooseCodec<T>());

class CodecGroup {
public:
    explicit CodecGroup(NumberCulture culture = NumberCulture::Invariant()) : _culture(std::move(culture)) {}

    const NumberCulture& Culture() const { return _culture; }

    template <class T>
    std::string Encode(const T& value) const {
        static_assert(IStringCodec<CodecFor<T>, T>);
        return CodecFor<T>::template Encode<T>(value, _culture);
    }

    // Nothing for a type mismatch; other failures throw DecodeException.
    template <class T>
    std::optional<T> Decode(std::string_view text) const {
        return CodecFor<T>::template Decode<T>(text, _culture);
    }

private:
    NumberCulture _culture;
};

}  // namespace save
