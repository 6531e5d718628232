#pragma once
// Enumerations are stored by member name (their number in digits when the
// value names no member). Reading matches a name without regard to case and
// also takes a number in digits, which need not name a member; any other text
// throws DecodeException. The members come from the enumeration's
// CORE_ENUM_MEMBERS registration.

#include "core/text/EnumInfo.h"
#include "save/NumberCulture.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace save {

struct EnumCodec {
    template <class E>
    static std::string Encode(const E& value, const NumberCulture&) {
        static_assert(core::RegisteredEnum<E>, "an enumeration stored by name needs CORE_ENUM_MEMBERS");
        return core::EnumToString(value);
    }

    template <class E>
    static std::optional<E> Decode(std::string_view text, const NumberCulture&) {
        static_assert(core::RegisteredEnum<E>, "an enumeration stored by name needs CORE_ENUM_MEMBERS");
        using Underlying = std::underlying_type_t<E>;
        if (auto number = number_text::ParseInteger(text, static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()),
                                                    static_cast<std::int64_t>(std::numeric_limits<Underlying>::max()))) {
            return static_cast<E>(*number);
        }
        if (auto member = core::EnumFromName<E>(text, true)) return *member;
        throw DecodeException("The text \"" + std::string(text) + "\" names no member of its enumeration");
    }
};

}  // namespace save
