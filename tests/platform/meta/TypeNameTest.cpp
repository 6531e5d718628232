/*
 * Checks the readable names made for types and the ids built from them. TypeName works from a
 * template argument or from a type_info, and TypeId uses the same kind of name while adding
 * equality, order and hashing. The types in sample::inner supply a nested namespace and a template
 * to spell out.
 */
#include "platform/meta/TypeId.h"
#include "platform/meta/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>

namespace sample::inner {
struct Thing {};
template <class T>
struct Box {};
}  // namespace sample::inner

namespace {

using platform::meta::TypeId;
using platform::meta::TypeName;

TEST(TypeName, GivesTheReadableQualifiedName) {
    EXPECT_EQ(TypeName<int>(), "int");
    EXPECT_EQ(TypeName<sample::inner::Thing>(), "sample::inner::Thing");
    EXPECT_EQ(TypeName<sample::inner::Box<sample::inner::Thing>>(), "sample::inner::Box<sample::inner::Thing>");
    EXPECT_EQ(TypeName<std::shared_ptr<sample::inner::Thing>>(), "std::shared_ptr<sample::inner::Thing>");
    EXPECT_EQ(TypeName(typeid(sample::inner::Thing)), "sample::inner::Thing");
}

TEST(TypeName, IsCachedPerType) {
    // Equal data pointers show that both calls view the same stored characters, which equal text
    // alone would not prove.
    EXPECT_EQ(TypeName<sample::inner::Thing>().data(), TypeName<sample::inner::Thing>().data());
    EXPECT_EQ(TypeName(typeid(int)).data(), TypeName(typeid(int)).data());
}

TEST(TypeName, LeavesAnUndemangleableNameAsItIs) {
    EXPECT_EQ(platform::meta::Demangle("not a mangled name"), "not a mangled name");
}

TEST(TypeId, IsOneDistinctHashableOrderedIdPerType) {
    const TypeId thing = TypeId::Of<sample::inner::Thing>();
    EXPECT_EQ(thing, TypeId::Of<sample::inner::Thing>());
    EXPECT_NE(thing, TypeId::Of<int>());
    EXPECT_NE(TypeId::Of<sample::inner::Box<int>>(), TypeId::Of<sample::inner::Box<long>>());
    EXPECT_EQ(thing.Name(), "sample::inner::Thing");

    std::unordered_set<TypeId> set{thing, TypeId::Of<int>(), TypeId::Of<sample::inner::Thing>()};
    // Three ids go in but Thing appears twice, so equal ids must also hash alike for the size to
    // be 2.
    EXPECT_EQ(set.size(), 2u);
    std::map<TypeId, int> ordered{{thing, 1}, {TypeId::Of<int>(), 2}};
    EXPECT_EQ(ordered.at(TypeId::Of<int>()), 2);
}

}  // namespace
