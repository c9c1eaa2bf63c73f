/*
 * Defines when two packet messages count as equal. Each table row supplies two messages and the
 * expected answer; the test compares them in both directions and, for equal pairs, requires equal
 * hash codes. Presence is part of the value, so a field set to its default differs from one left
 * unset. A separate test covers handles that hold no message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "PacketTestSupport.h"
#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;
using pvp_schema_test::FromHex;

// Takes a builder by chain (lvalue) or as a temporary.
Message<Request> Finish(auto&& finish) {
    return Builder<Request>().SetFinishGameInfo(finish).Build();
}

// Puts the character two levels deep, so the comparison has to descend through the account payload
// to reach it.
Message<Request> Character(auto&& character) {
    return Builder<Request>()
        .SetAccountInfo(Builder<AccountInfo>().SetEquipCharacterInfo(character))
        .Build();
}

// Adds one item per number in the given order, so {1, 2} and {2, 1} differ in nothing but order.
Message<Request> Board(std::initializer_list<int> xs) {
    Builder<BoardInfo> board;
    for (int x : xs) board.AddBoardItemList(Builder<ItemInfo>().SetPositionX(x));
    return Builder<Request>().SetBoardInfo(board).Build();
}

struct EqualityCase {
    const char* name;
    std::function<Message<Request>()> a;
    std::function<Message<Request>()> b;
    bool equal;
};

void PrintTo(const EqualityCase& c, std::ostream* out) {
    *out << c.name;
}

// The NaN case pairs this with a negated nanf value, whose sign and payload bits can differ. The
// language's own == is false for any NaN, yet the two messages have to count as equal.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

const EqualityCase kEqualityCases[] = {
    {"PresentZeroIsNotAbsent", [] { return Finish(Builder<FinishGameInfo>().SetTotalHp(0)); },
     [] { return Finish(Builder<FinishGameInfo>()); }, false},
    {"PresentFalseIsNotAbsent",
     [] { return Finish(Builder<FinishGameInfo>().SetEarlyStop(false)); },
     [] { return Finish(Builder<FinishGameInfo>()); }, false},
    {"EmptyPayloadIsNotAbsent", [] { return Finish(Builder<FinishGameInfo>()); },
     [] { return Builder<Request>().Build(); }, false},
    {"EmptyTextIsNotAbsent", [] { return Character(Builder<CharacterInfo>().SetName("")); },
     [] { return Character(Builder<CharacterInfo>()); }, false},
    {"DifferentValues", [] { return Finish(Builder<FinishGameInfo>().SetTotalScore(10)); },
     [] { return Finish(Builder<FinishGameInfo>().SetTotalScore(11)); }, false},
    {"DifferentTexts", [] { return Character(Builder<CharacterInfo>().SetOffensiveGrade("S")); },
     [] { return Character(Builder<CharacterInfo>().SetOffensiveGrade("A")); }, false},
    {"NaNEqualsNaN", [] { return Character(Builder<CharacterInfo>().SetOffensiveAmount(kNaN)); },
     [] { return Character(Builder<CharacterInfo>().SetOffensiveAmount(-std::nanf("7"))); }, true},
    {"NaNIsNotANumber", [] { return Character(Builder<CharacterInfo>().SetOffensiveAmount(kNaN)); },
     [] { return Character(Builder<CharacterInfo>().SetOffensiveAmount(1.0f)); }, false},
    {"ZeroEqualsNegativeZero",
     [] { return Character(Builder<CharacterInfo>().SetDefensiveAmount(0.0f)); },
     [] { return Character(Builder<CharacterInfo>().SetDefensiveAmount(-0.0f)); }, true},
    {"ListOrderMatters",
     [] {
         return Board({1, 2});
     },
     [] {
         return Board({2, 1});
     },
     false},
    {"ListLengthMatters",
     [] {
         // The shorter list is a prefix of the longer, so comparing just the common part would
         // wrongly report equality.
         return Board({1, 2});
     },
     [] {
         return Board({1, 2, 2});
     },
     false},
    {"SameListsAreEqual",
     [] {
         return Board({4, 0, 4});
     },
     [] {
         return Board({4, 0, 4});
     },
     true},
    {"SetOrderDoesNotMatter",
     [] { return Builder<Request>().SetCmdReq(2).SetOperatorCode(kTurnOver).Build(); },
     [] { return Builder<Request>().SetOperatorCode(kTurnOver).SetCmdReq(2).Build(); }, true},
    {"ParsedEqualsBuilt",
     [] { return Message<Request>::ParseFrom(FromHex("12 06 08 6D 10 01 18 1E 18 63")); },
     [] {
         // The parsed bytes hold the same values: 12 06 opens field 2 with six bytes, 08 6D (error
         // code 109), 10 01 (flag true) and 18 1E (one code, 30); 18 63 is operator code 99.
         return Builder<Request>()
             .SetOperatorCode(kHasError)
             .SetErrorInfo(Builder<ErrorInfo>()
                               .SetErrorCode(kNotReached)
                               .SetUseReRequest(true)
                               .AddReRequestCode(kTurnOver))
             .Build();
     },
     true},
};

class MessageEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(MessageEquality, ComparesPresenceAndValues) {
    const Message<Request> a = GetParam().a();
    const Message<Request> b = GetParam().b();
    EXPECT_EQ(a == b, GetParam().equal);
    EXPECT_EQ(b == a, GetParam().equal);
    // Equal messages must hash alike, including 0.0 with -0.0 and NaNs with different bits, so the
    // hash cannot rest on raw float bits. Unequal messages may collide and are not checked.
    if (GetParam().equal) {
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageEquality, testing::ValuesIn(kEqualityCases),
                         [](const testing::TestParamInfo<EqualityCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MessageEqualityHandles, EmptyHandleEqualsOnlyAnEmptyHandle) {
    EXPECT_EQ(Message<Request>(), Message<Request>());
    // The default instance is a message with no field set, while an empty handle is no message at
    // all, although their getters answer alike.
    EXPECT_FALSE(Message<Request>() == Message<Request>::DefaultInstance());
    EXPECT_FALSE(Message<Request>::DefaultInstance() == Message<Request>());
}

}  // namespace
