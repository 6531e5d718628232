#pragma once
// Dotted version texts and their comparison.
//
// Compare(a, b, digitsToCheck) is the sign of a - b over the first
// digitsToCheck dot-separated parts: 0 when the texts are equal, when either
// is empty or has fewer than three parts, or when digitsToCheck <= 0; a part
// that is not an integer on either side is passed over; parts beyond the
// shorter text are not compared. So "2.11" against "2.12.0.0" is 0 (too few
// parts) and "1.x.3.4" against "1.5.3.4" over 4 parts is 0.

#include <string>
#include <string_view>

namespace app {

class Version {
public:
    int major = 0;
    int minor = 0;
    int hotfix = 0;
    int subminor = 0;

    Version() = default;
    // Braces: the C library may define major() and minor() as macros.
    Version(int major, int minor, int hotfix, int subminor)
        : major{major}, minor{minor}, hotfix{hotfix}, subminor{subminor} {}
    // The first four dot-separated parts as integers; further parts are
    // ignored. core::FormatException naming the text when it has fewer than
    // four parts or one of them is not a 32-bit integer.
    explicit Version(std::string_view text);

    // "{0}.{1}.{2}.{3}" of the four numbers.
    std::string Result() const;

    static int Compare(std::string_view a, std::string_view b, int digitsToCheck);
    static int Compare(const Version& a, const Version& b, int digitsToCheck);

    bool operator==(const Version&) const = default;
};

}  // namespace app
