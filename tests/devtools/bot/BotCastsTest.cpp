// The bot's class tests remember where a kind sits in each type: the answer
// asked again must be the same subobject a cross-cast finds, also when the
// asked interface occurs twice in one type (each place is its own question).

#include "devtools/bot/BotCasts.h"

#include <gtest/gtest.h>

namespace bot_test {
namespace {

struct BotCastsAsked {
    virtual ~BotCastsAsked() = default;
    int tag = 0;
};
struct BotCastsKind {
    virtual ~BotCastsKind() = default;
    int kindTag = 7;
};
struct BotCastsOther {
    virtual ~BotCastsOther() = default;
};
struct BotCastsLeft : BotCastsAsked {};
struct BotCastsRight : BotCastsAsked {};
// Two places of the asked interface, the kind after both.
struct BotCastsTwice : BotCastsLeft, BotCastsRight, BotCastsKind {};
struct BotCastsPlain : BotCastsOther, BotCastsAsked {};

TEST(BotCastsTest, KnownKindIsTheSubobjectTheCrossCastFinds) {
    BotCastsTwice twice;
    BotCastsAsked* left = static_cast<BotCastsLeft*>(&twice);
    BotCastsAsked* right = static_cast<BotCastsRight*>(&twice);
    BotCastsPlain plain;
    BotCastsAsked* notKind = &plain;
    for (int round = 0; round < 3; ++round) {  // the first asks, the later ones remember
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsKind>(left), static_cast<BotCastsKind*>(&twice));
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsKind>(right), static_cast<BotCastsKind*>(&twice));
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsRight>(left), static_cast<BotCastsRight*>(&twice));
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsLeft>(right), static_cast<BotCastsLeft*>(&twice));
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsKind>(notKind), nullptr);
        EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsOther>(notKind), static_cast<BotCastsOther*>(&plain));
    }
    // Another object of a known type: its own address, not the first one's.
    BotCastsTwice another;
    EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsKind>(static_cast<BotCastsRight*>(&another))->kindTag, 7);
    EXPECT_EQ(devtools::bot_casts::AsKind<BotCastsKind>(static_cast<BotCastsRight*>(&another)),
              static_cast<BotCastsKind*>(&another));
}

}  // namespace
}  // namespace bot_test
