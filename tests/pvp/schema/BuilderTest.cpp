/*
 * Pins down how packet builders share and copy the messages they produce. A builder either shares
 * a built message or owns content of its own: Build hands out the content and leaves the builder
 * sharing it, and the next change copies first, so messages already handed out stay as they were.
 * The sharing tests watch this through the address of the underlying proto. Later groups cover
 * field presence and defaults, lists, and a table of calls with bad arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PacketTestSupport.h"
#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;
using pvp_schema_test::ErrorLog;
using pvp_schema_test::FromHex;
using pvp_schema_test::ToHex;

// Compares addresses, not values: two equal messages in separate storage give false. Message's own
// == could not show whether a copy was made.
template <class T>
bool SameInstance(const Message<T>& a, const Message<T>& b) {
    return &a.Proto() == &b.Proto();
}

Message<ItemInfo> ItemAt(int x, int y) {
    return Builder<ItemInfo>().SetPositionX(x).SetPositionY(y).Build();
}

// With no change made, Build has nothing of its own to hand out and gives the shared default,
// which serialises to zero bytes.
TEST(BuilderSharing, UnchangedBuilderBuildsTheDefaultInstance) {
    Builder<Request> builder = Message<Request>::CreateBuilder();
    const Message<Request> built = builder.Build();
    EXPECT_TRUE(SameInstance(built, Message<Request>::DefaultInstance()));
    EXPECT_TRUE(built.ToByteArray().empty());
    EXPECT_TRUE(SameInstance(builder.Build(), built));
}

TEST(BuilderSharing, BuildingTwiceWithoutChangeGivesTheSameMessage) {
    Builder<Request> builder;
    builder.SetOperatorCode(kHeartBeat);
    const Message<Request> first = builder.Build();
    // The first Build left the builder sharing its result, so a second one with no change in
    // between returns that same instance.
    EXPECT_TRUE(SameInstance(builder.Build(), first));
}

TEST(BuilderSharing, ChangeAfterBuildLeavesTheBuiltMessageAlone) {
    Builder<Request> builder;
    builder.SetItemMatchInfo(Builder<ItemMatchInfo>().SetBurstScore(40));
    const Message<Request> m1 = builder.Build();
    // This set arrives while the builder shares its content with m1; it has to copy first, or m1
    // would gain an operator code too.
    builder.SetOperatorCode(kComboUpdate);
    const Message<Request> m2 = builder.Build();

    EXPECT_FALSE(m1.HasOperatorCode());
    EXPECT_TRUE(m1.HasItemMatchInfo());
    EXPECT_TRUE(m2.HasOperatorCode());
    EXPECT_EQ(m2.ItemMatchInfo().BurstScore(), 40);
}

TEST(BuilderSharing, AddingToAListAfterBuildAppendsToACopy) {
    Builder<BoardInfo> builder;
    builder.AddBoardItemList(ItemAt(0, 0));
    const Message<BoardInfo> built = builder.Build();
    // Appending in place would grow the list inside built to 2; the copy keeps it at 1.
    builder.AddBoardItemList(ItemAt(1, 0));
    EXPECT_EQ(built.BoardItemListCount(), 1);
    EXPECT_EQ(builder.Build().BoardItemListCount(), 2);
}

TEST(BuilderSharing, RewritingAReceivedMessageLeavesItUnchanged) {
    // 0x18 is the key of field 3 as a varint (3 * 8 + 0) and 0x33 is 51, the value of
    // kExChangeResult.
    const Message<Request> received = Message<Request>::ParseFrom(FromHex("18 33"));
    ASSERT_TRUE(received);
    // ToBuilder starts out sharing, so an unchanged round trip gives back the received instance
    // itself.
    EXPECT_TRUE(SameInstance(received.ToBuilder().Build(), received));

    const Message<Request> rewritten =
        received.ToBuilder()
            .SetResultInfo(Builder<ResultInfo>().SetWinnerParticipantId("p2"))
            .Build();
    EXPECT_EQ(ToHex(received.ToByteArray()), "18 33");
    EXPECT_EQ(rewritten.ResultInfo().WinnerParticipantId(), "p2");
    EXPECT_EQ(rewritten.OperatorCode(), kExChangeResult);
}

TEST(BuilderSharing, PayloadBuilderIsBuiltAndStaysIndependent) {
    Builder<ErrorInfo> error;
    error.SetErrorCode(kNotReached);
    Builder<Request> request;
    // Passing a builder stores what it builds at this moment. The code added to error afterwards
    // goes into error's own copy, which gives counts of 0 and 1 below.
    request.SetErrorInfo(error);
    error.AddReRequestCode(kTurnOver);

    const Message<Request> built = request.Build();
    EXPECT_EQ(built.ErrorInfo().ErrorCode(), kNotReached);
    EXPECT_EQ(built.ErrorInfo().ReRequestCodeCount(), 0);
    EXPECT_EQ(error.Build().ReRequestCodeCount(), 1);
}

TEST(BuilderSharing, PayloadReadFromAnOwningBuilderIsASnapshot) {
    Builder<Request> builder;
    builder.SetAccountInfo(Builder<AccountInfo>().SetTotalWinCount(1));
    // A payload read out of a builder that owns its content must not follow later edits: the merge
    // below raises the builder's count to 9 while the snapshot stays at 1.
    const Message<AccountInfo> snapshot = builder.AccountInfo();
    builder.MergeAccountInfo(Builder<AccountInfo>().SetTotalWinCount(9).Build());
    EXPECT_EQ(snapshot.TotalWinCount(), 1);
    EXPECT_EQ(builder.AccountInfo().TotalWinCount(), 9);
}

TEST(BuilderSharing, PartOfAMessageKeepsItAlive) {
    Message<ItemInfo> item;
    {
        // request is destroyed at the end of this block, so item must by itself keep alive the
        // storage it refers to.
        const Message<Request> request =
            Builder<Request>()
                .SetBoardInfo(Builder<BoardInfo>().AddBoardItemList(ItemAt(3, 7)))
                .Build();
        item = request.BoardInfo().GetBoardItemList(0);
    }
    EXPECT_EQ(item.PositionX(), 3);
    EXPECT_EQ(item.PositionY(), 7);
}

TEST(BuilderStates, ClearSharesTheDefaultInstanceAgain) {
    Builder<Request> builder;
    const Message<Request> built = builder.SetOperatorCode(kHeartBeat).Build();
    builder.Clear();
    EXPECT_TRUE(SameInstance(builder.Build(), Message<Request>::DefaultInstance()));
    EXPECT_EQ(built.OperatorCode(), kHeartBeat);
}

TEST(BuilderStates, CloneOfASharingBuilderSharesTheSameMessage) {
    Builder<Request> builder;
    const Message<Request> built = builder.SetOperatorCode(kHeartBeat).Build();
    // The clone is taken while the builder still shares built, so there is no owned content to
    // copy.
    Builder<Request> clone = builder.Clone();
    EXPECT_TRUE(SameInstance(clone.Build(), built));
}

TEST(BuilderStates, CloneOfAnOwningBuilderIsIndependent) {
    Builder<ErrorInfo> builder;
    builder.AddReRequestCode(kTurnOver);
    Builder<ErrorInfo> clone = builder.Clone();
    clone.AddReRequestCode(kFinishGame);
    builder.SetUseReRequest(true);

    // Both sides changed after the clone was taken. 10 01 is the flag in field 2 and each 18 xx
    // one list entry of field 3: the builder ends with the flag and code 30, the clone with codes
    // 30 and 50 and no flag.
    EXPECT_EQ(ToHex(builder.Build().ToByteArray()), "10 01 18 1E");
    EXPECT_EQ(ToHex(clone.Build().ToByteArray()), "18 1E 18 32");
}

TEST(BuilderStates, MessageBeingBuiltTakesOwnership) {
    const Message<Request> original = Builder<Request>().SetOperatorCode(kFeverUse).Build();
    Builder<Request> builder = original.ToBuilder();
    // Asking for the message being built makes the builder take its own copy, even though the
    // value is only read here. The rebuilt message is therefore equal to the original but stored
    // elsewhere.
    EXPECT_EQ(builder.MessageBeingBuilt().operator_code(), kFeverUse);
    const Message<Request> rebuilt = builder.Build();
    EXPECT_FALSE(SameInstance(rebuilt, original));
    EXPECT_EQ(rebuilt, original);
}

TEST(BuilderStates, MovedFromBuilderStartsOverEmpty) {
    Builder<Request> source;
    source.SetOperatorCode(kHeartBeat);
    Builder<Request> target = std::move(source);
    EXPECT_EQ(target.Build().OperatorCode(), kHeartBeat);
    // A moved-from builder stays usable and acts like a newly made one; its operator code went to
    // target.
    EXPECT_TRUE(SameInstance(source.Build(), Message<Request>::DefaultInstance()));
}

TEST(BuilderFieldsTest, ClearNMakesTheFieldAbsentAndReadTheDefault) {
    Builder<Request> builder;
    builder.SetOperatorCode(kTurnOver).SetBoardInfo(Builder<BoardInfo>());
    builder.ClearOperatorCode().ClearBoardInfo();
    EXPECT_FALSE(builder.HasOperatorCode());
    // An absent operator code reads as kExChangeAccountInfo, whose value is 1, not as zero.
    EXPECT_EQ(builder.OperatorCode(), kExChangeAccountInfo);
    const Message<Request> built = builder.Build();
    EXPECT_FALSE(built.HasBoardInfo());
    EXPECT_TRUE(SameInstance(built.BoardInfo(), Message<BoardInfo>::DefaultInstance()));
    EXPECT_TRUE(built.ToByteArray().empty());
}

TEST(BuilderFieldsTest, ItemFromPlainValuesInOneCall) {
    const Message<ItemInfo> item =
        Builder<ItemInfo>().SetColorType(3).SetItemType(12).SetPositionX(8).SetPositionY(0).Build();
    EXPECT_EQ(item.ColorType(), 3);
    EXPECT_EQ(item.ItemType(), 12);
    EXPECT_EQ(item.PositionX(), 8);
    // Position 0 was set explicitly and so counts as present; the fields left unset below do not.
    EXPECT_TRUE(item.HasPositionY());
    EXPECT_FALSE(item.HasScore());
    EXPECT_FALSE(item.HasJamType());
}

TEST(BuilderFieldsTest, AbsentPayloadReadsItsDefaultInstance) {
    const Message<AccountInfo> account = Builder<AccountInfo>().SetTotalWinCount(3).Build();
    // A payload that was not set still gives a readable message, so no check is needed before
    // reading its fields.
    const Message<CharacterInfo> character = account.EquipCharacterInfo();
    EXPECT_FALSE(account.HasEquipCharacterInfo());
    EXPECT_TRUE(SameInstance(character, Message<CharacterInfo>::DefaultInstance()));
    EXPECT_EQ(character.Index(), 0);
    EXPECT_EQ(character.NameTextIndex(), 0);
    EXPECT_EQ(character.OffensiveGrade(), "");
    EXPECT_EQ(character.SubsidiaryAmount(), 0.0f);
}

TEST(BuilderFieldsTest, EmptyHandleReadsLikeTheDefaultInstance) {
    // A default-constructed handle holds no message and tests false, yet its getters answer as the
    // default instance would. ToBuilder on it starts from that instance as well.
    const Message<Request> missing;
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.HasOperatorCode());
    EXPECT_EQ(missing.OperatorCode(), kExChangeAccountInfo);
    EXPECT_EQ(missing.ErrorInfo().ErrorCode(), kOK);
    EXPECT_TRUE(missing.ToByteArray().empty());
    EXPECT_TRUE(SameInstance(missing.ToBuilder().Build(), Message<Request>::DefaultInstance()));
}

TEST(BuilderFieldsTest, ListOperations) {
    Builder<BoardInfo> builder;
    const std::vector<Message<ItemInfo>> items = {ItemAt(1, 1), ItemAt(2, 2)};
    // The range appends two items and the next call one more, so x runs 1, 2, 3 until the set
    // below turns the first into 9.
    builder.AddRangeBoardItemList(items).AddBoardItemList(Builder<ItemInfo>().SetPositionX(3));
    builder.SetBoardItemList(0, ItemAt(9, 9));
    EXPECT_EQ(builder.BoardItemListCount(), 3);
    EXPECT_EQ(builder.GetBoardItemList(0).PositionX(), 9);
    EXPECT_EQ(builder.BoardItemListList()[2].PositionX(), 3);

    const Message<BoardInfo> built = builder.ClearBoardItemList().Build();
    EXPECT_EQ(built.BoardItemListCount(), 0);

    Builder<ErrorInfo> error;
    const std::vector<OpCodes> codes = {kTurnOver, kStartGame};
    // Index 1 is the last of the two codes just added, so kStartGame is replaced and kTurnOver
    // stays.
    error.AddRangeReRequestCode(codes).SetReRequestCode(1, kFinishGame);
    EXPECT_EQ(error.Build().ReRequestCodeList(), (std::vector<OpCodes>{kTurnOver, kFinishGame}));
}

// A rejected call logs an error naming the operation and leaves the builder's content as it
// was; the chain goes on.
struct RejectedCase {
    const char* name;
    // Wrapped in a function so that the call runs inside the test, once its ErrorLog exists, and
    // not while the table is being initialised.
    std::function<std::pair<std::string, std::string>()> run;  // content before, after
    const char* logged;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const RejectedCase& c, std::ostream* out) {
    *out << c.name;
}

template <class T>
std::pair<std::string, std::string> Rejected(Builder<T> builder,
                                             const std::function<void(Builder<T>&)>& call) {
    // Taken from a clone, because Build on the builder itself would leave it sharing and the call
    // would then be tried against a different state.
    const std::string before = ToHex(builder.Clone().Build().ToByteArray());
    call(builder);
    return {before, ToHex(builder.Build().ToByteArray())};
}

Builder<BoardInfo> BoardWithOneItem() {
    Builder<BoardInfo> builder;
    builder.AddBoardItemList(ItemAt(1, 1));
    return builder;
}

Builder<ErrorInfo> ErrorWithOneCode() {
    Builder<ErrorInfo> builder;
    builder.AddReRequestCode(kTurnOver);
    return builder;
}

const RejectedCase kRejectedCases[] = {
    {"MissingPayload",
     [] {
         return Rejected<Request>(
             Builder<Request>(), [](Builder<Request>& b) { b.SetErrorInfo(Message<ErrorInfo>()); });
     },
     "Orvane.Net.Packet.Request.Builder.SetErrorInfo: argument error: value"},
    {"MissingPayloadToMerge",
     [] {
         return Rejected<Request>(Builder<Request>(), [](Builder<Request>& b) {
             b.MergeAccountInfo(Message<AccountInfo>());
         });
     },
     "Request.Builder.MergeAccountInfo: argument error: value"},
    {"MissingMessageToMergeFrom",
     [] {
         return Rejected<Request>(Builder<Request>(),
                                  [](Builder<Request>& b) { b.MergeFrom(Message<Request>()); });
     },
     "Request.Builder.MergeFrom: argument error: other"},
    {"MissingListElement",
     [] {
         return Rejected<BoardInfo>(BoardWithOneItem(), [](Builder<BoardInfo>& b) {
             b.AddBoardItemList(Message<ItemInfo>());
         });
     },
     "BoardInfo.Builder.AddBoardItemList: argument error: value"},
    {"MissingElementInRange",
     [] {
         return Rejected<BoardInfo>(BoardWithOneItem(), [](Builder<BoardInfo>& b) {
             // The first item is valid but must not be added either: a range goes in whole or not
             // at all, so the list stays at one item.
             const std::vector<Message<ItemInfo>> items = {ItemAt(2, 2), Message<ItemInfo>()};
             b.AddRangeBoardItemList(items);
         });
     },
     "BoardInfo.Builder.AddRangeBoardItemList: argument error: values"},
    {"MissingElementToSet",
     [] {
         return Rejected<BoardInfo>(BoardWithOneItem(), [](Builder<BoardInfo>& b) {
             b.SetBoardItemList(0, Message<ItemInfo>());
         });
     },
     "BoardInfo.Builder.SetBoardItemList: argument error: value"},
    {"IndexPastTheList",
     [] {
         return Rejected<BoardInfo>(BoardWithOneItem(), [](Builder<BoardInfo>& b) {
             // Set replaces and does not append, so an index equal to the count is already out of
             // range.
             b.SetBoardItemList(1, ItemAt(5, 5));
         });
     },
     "BoardInfo.Builder.SetBoardItemList: range error: index 1 outside a list of 1"},
    {"NegativeIndex",
     [] {
         return Rejected<ErrorInfo>(ErrorWithOneCode(), [](Builder<ErrorInfo>& b) {
             b.SetReRequestCode(-1, kFinishGame);
         });
     },
     "ErrorInfo.Builder.SetReRequestCode: range error: index -1"},
    {"UndefinedEnumValue",
     [] {
         return Rejected<Request>(Builder<Request>(), [](Builder<Request>& b) {
             // The cast gets a number that is not an OpCodes value past the compiler, so the
             // setter has to check it at run time.
             b.SetOperatorCode(static_cast<OpCodes>(4));
         });
     },
     "Request.Builder.SetOperatorCode: argument error: value"},
    {"UndefinedEnumValueInList",
     [] {
         return Rejected<ErrorInfo>(ErrorWithOneCode(), [](Builder<ErrorInfo>& b) {
             b.AddReRequestCode(static_cast<OpCodes>(4));
         });
     },
     "ErrorInfo.Builder.AddReRequestCode: argument error: value"},
    {"UndefinedEnumValueInRange",
     [] {
         return Rejected<ErrorInfo>(ErrorWithOneCode(), [](Builder<ErrorInfo>& b) {
             const std::vector<OpCodes> codes = {kStartGame, static_cast<OpCodes>(0)};
             b.AddRangeReRequestCode(codes);
         });
     },
     "ErrorInfo.Builder.AddRangeReRequestCode: argument error: values"},
    {"UndefinedErrorCode",
     [] {
         return Rejected<ErrorInfo>(ErrorWithOneCode(), [](Builder<ErrorInfo>& b) {
             b.SetErrorCode(static_cast<ErrorCodes>(99));
         });
     },
     "ErrorInfo.Builder.SetErrorCode: argument error: value"},
};

class BuilderRejects : public testing::TestWithParam<RejectedCase> {};

TEST_P(BuilderRejects, LogsAndKeepsTheContent) {
    ErrorLog errors;
    const auto [before, after] = GetParam().run();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(errors.Contains(GetParam().logged)) << testing::PrintToString(errors.Errors());
}

INSTANTIATE_TEST_SUITE_P(Cases, BuilderRejects, testing::ValuesIn(kRejectedCases),
                         [](const testing::TestParamInfo<RejectedCase>& info) {
                             // The case name becomes part of the test's name, so it has to be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST(BuilderRejectsChain, CallsAfterARejectedOneStillApply) {
    ErrorLog errors;
    // The rejected SetErrorInfo still returns the builder, so the operator code after it is set;
    // 18 03 shows no trace of an error payload.
    const Message<Request> built =
        Builder<Request>().SetErrorInfo(Message<ErrorInfo>()).SetOperatorCode(kHeartBeat).Build();
    EXPECT_EQ(ToHex(built.ToByteArray()), "18 03");
    EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST(ReadOutsideAList, LogsAndReadsTheDefault) {
    ErrorLog errors;
    const Message<BoardInfo> board = BoardWithOneItem().Build();
    // The only item is at index 0, so 1 is just past the end; the read logs and gives a default
    // instead of failing.
    EXPECT_TRUE(SameInstance(board.GetBoardItemList(1), Message<ItemInfo>::DefaultInstance()));
    EXPECT_TRUE(errors.Contains("Orvane.Net.Packet.BoardInfo.GetBoardItemList: range error"));

    const Message<ErrorInfo> error = ErrorWithOneCode().Build();
    EXPECT_EQ(error.GetReRequestCode(-1), kExChangeAccountInfo);
    EXPECT_EQ(ErrorWithOneCode().GetReRequestCode(5), kExChangeAccountInfo);
    EXPECT_TRUE(errors.Contains("ErrorInfo.Builder.GetReRequestCode: range error: index 5"));
}

}  // namespace
