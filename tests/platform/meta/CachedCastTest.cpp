// CachedCast answers as dynamic_cast does, whatever order the dynamic types
// come in, and finds bases that sit away from the start of the object.

#include "platform/meta/CachedCast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Source {
    virtual ~Source() = default;
};
struct Wanted {
    virtual ~Wanted() = default;
    virtual std::string Name() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double fill[3] = {};
};
// Wanted sits after Padding and Source, so the cast moves the pointer.
struct Both final : Padding, Source, Wanted {
    std::string Name() const override { return "both"; }
};
struct Other final : Source, Wanted {
    std::string Name() const override { return "other"; }
};
struct Plain final : Source {};

TEST(CachedCastTest, AgreesWithDynamicCastAcrossTypesInAnyOrder) {
    Both both;
    Other other;
    Plain plain;
    Source* sources[] = {&both, &plain, &other, &both, &other, &plain, &plain, &both};
    for (Source* source : sources) {
        Wanted* wanted = platform::meta::CachedCast<Wanted>(source);
        EXPECT_EQ(wanted, dynamic_cast<Wanted*>(source));
        if (wanted != nullptr) EXPECT_EQ(wanted->Name(), source == &both ? "both" : "other");
    }
    const Source& constant = other;
    EXPECT_EQ(platform::meta::CachedCast<const Wanted>(constant), static_cast<const Wanted*>(&other));
    EXPECT_EQ(platform::meta::CachedCast<Wanted>(static_cast<Source*>(nullptr)), nullptr);
}

}  // namespace
