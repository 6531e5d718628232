/*
 * Joins and counts the items in one pass, so the collection needs no size function.
 */
#pragma once
// "{prefix} ({count}):\n{items joined by separator}", items in their text form.

#include <string>
#include <string_view>

#include "core/text/TextForm.h"

namespace Orvex::Utils {

class CollectionFormat {
public:
    template <class Items>
    static std::string Write(std::string_view prefixMessage, const Items& items, std::string_view separator) {
        std::string joined;
        std::size_t count = 0;
        for (const auto& item : items) {
            // The test sees the count before this item, so no separator leads: prefix "Ids", items
            // "a" and "b", separator ", " give "Ids (2):", a line feed, then "a, b".
            if (count++ > 0) joined.append(separator);
            core::AppendText(joined, item);
        }
        return std::string(prefixMessage) + " (" + std::to_string(count) + "):\n" + joined;
    }
};

}  // namespace Orvex::Utils
