#include "core/text/WildcardMatch.h"

#include <vector>

namespace core {

bool WildcardMatch::Match(std::string_view value, std::string_view filter) {
    // matched[j]: value[0, i) matches filter[0, j), for the current i.
    std::vector<char> matched(filter.size() + 1, 0), next(filter.size() + 1, 0);
    matched[0] = 1;
    for (std::size_t j = 1; j <= filter.size(); ++j) matched[j] = matched[j - 1] && filter[j - 1] == '*';
    for (std::size_t i = 1; i <= value.size(); ++i) {
        const char c = value[i - 1];
        next[0] = 0;
        for (std::size_t j = 1; j <= filter.size(); ++j) {
            const char f = filter[j - 1];
            if (f == '*') {
                // The star matches nothing more (next[j-1]) or also takes c.
                next[j] = next[j - 1] || (matched[j] && c != '\n');
            } else {
                next[j] = matched[j - 1] && f == c;
            }
        }
        matched.swap(next);
    }
    return matched[filter.size()] != 0;
}

}  // namespace core
