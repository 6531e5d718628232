#pragma once
// Equal when the texts are equal after the invariant lower-case mapping of
// each character (UTF-8; "Section" and "SECTION", "Ключ" and "КЛЮЧ" match);
// the hash is that of the lower-case form. Bytes that are not UTF-8 are
// compared as they are. Allocates nothing.

#include "app/config/IStringComparer.h"

namespace app {

class CaseInsensitiveStringComparer final : public IStringComparer {
public:
    bool Equals(std::string_view a, std::string_view b) const override;
    std::size_t GetHashCode(std::string_view text) const override;
};

}  // namespace app
