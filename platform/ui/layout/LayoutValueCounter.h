#pragma once
// Advances whenever a value that layout reads from a rect transform or a
// layout element is set to another value. While it stands still (and the
// hierarchy, the components, the group settings and the objects' flags are
// as they were), a chain's inputs are those of its last check, so the check
// need not read the values again (LayoutRebuilder::LateUpdateOf). Exact or
// errs towards a change: NaN always counts as one.

#include <cstdint>

namespace platform::ui {

class LayoutValueCounter {
public:
    LayoutValueCounter() = delete;
    static std::uint64_t Value() { return s_value; }
    static void Advance() { ++s_value; }

private:
    static inline std::uint64_t s_value = 0;
};

}  // namespace platform::ui
