/*
 * Checks when a tuple of one, two or three items counts as full and how its items are joined into
 * text.
 */
#include "core/collections/ArgumentTuple.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using core::ArgumentTuple;

struct UserDescription {
    std::string id;
    std::string ToString() const { return "user " + id; }
};

TEST(ArgumentTupleTest, FullWhenEveryNullableItemIsSet) {
    ArgumentTuple<std::shared_ptr<UserDescription>, std::shared_ptr<int>> pair;
    EXPECT_FALSE(pair.IsFull());
    pair.Item2 = std::make_shared<int>(3);
    EXPECT_FALSE(pair.IsFull());
    pair.Item1 = std::make_shared<UserDescription>(UserDescription{"7"});
    EXPECT_TRUE(pair.IsFull());
    EXPECT_EQ(pair.ToString(), "user 7 3");

    ArgumentTuple<int, float> values;
    EXPECT_TRUE(values.IsFull());

    ArgumentTuple<std::optional<int>> one;
    EXPECT_FALSE(one.IsFull());
    // A stored zero counts as set: an optional is asked whether it holds a value, not what the
    // value is.
    one.Item1 = 0;
    EXPECT_TRUE(one.IsFull());
}

TEST(ArgumentTupleTest, PrintsItemsJoinedByBlanks) {
    // The null C string prints as nothing but the joining blank stays, so the text ends in a
    // space.
    EXPECT_EQ((ArgumentTuple<std::string, const char*>("first", nullptr).ToString()), "first ");
    EXPECT_EQ((ArgumentTuple<int, bool, std::string>(1, true, "x").ToString()), "1 True x");
    const ArgumentTuple<int, bool, std::string> triple(1, false, "x");
    EXPECT_EQ(triple.Item1, 1);
    EXPECT_FALSE(triple.Item2);
    EXPECT_EQ(triple.Item3, "x");
}

}  // namespace
