#pragma once
// The parts of the device's culture that the value codecs use. Numbers are
// written with the culture's decimal separator, as the earlier releases did,
// and read back tolerantly (see FloatingNumberCodec). A container takes the
// culture current when it is made; tests pass their own.

#include <string>

namespace save {

struct NumberCulture {
    std::string DecimalSeparator = ".";

    // The culture-independent form: "." as the decimal separator.
    static NumberCulture Invariant() { return {}; }
    // The device's current culture (core::Culture).
    static NumberCulture Current();
};

}  // namespace save
