/*
 * Fixes the rules for merging one packet message into another. For each table row the base is
 * reopened as a builder, the other message is merged in and the result is compared as exact bytes;
 * both sources are then serialised again to show that neither changed. Present single values
 * replace, nested payloads merge field by field and lists append. The tests after the table look
 * at storage sharing and at merging a single payload.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PacketTestSupport.h"
#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;
using pvp_schema_test::ToHex;

// Sets x alone, so an item takes two bytes on the wire: x = 2 gives 18 02.
Message<ItemInfo> ItemAt(int x) {
    return Builder<ItemInfo>().SetPositionX(x).Build();
}

// Takes a builder by chain (lvalue) or as a temporary.
Message<Request> WithAccount(auto&& account) {
    return Builder<Request>().SetAccountInfo(account).Build();
}

struct MergeCase {
    const char* name;
    std::function<Message<Request>()> base;
    std::function<Message<Request>()> other;
    // Expected bytes as ToHex writes them, with fields in number order. In the first row, 08 01 is
    // field 1 kept from the base and 18 07 the operator code taken from the other message.
    const char* merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

const MergeCase kMergeCases[] = {
    {"PresentValuesReplace",
     [] { return Builder<Request>().SetCmdReq(1).SetOperatorCode(kHeartBeat).Build(); },
     [] { return Builder<Request>().SetOperatorCode(kFeverUse).Build(); }, "08 01 18 07"},
    {"AbsentValuesDoNotClear",
     [] { return Builder<Request>().SetOperatorCode(kHeartBeat).Build(); },
     [] { return Builder<Request>().SetCmdReq(5).Build(); }, "08 05 18 03"},
    {"PayloadsMergeFieldByField",
     [] { return WithAccount(Builder<AccountInfo>().SetAccountVersion("1").SetTotalWinCount(2)); },
     [] { return WithAccount(Builder<AccountInfo>().SetTotalWinCount(5).SetTotalLoseCount(1)); },
     "2A 07 0A 01 31 28 05 30 01"},
    {"NestedPayloadsMerge",
     [] {
         return WithAccount(Builder<AccountInfo>().SetEquipCharacterInfo(
             Builder<CharacterInfo>().SetIndex(1).SetOffensiveGrade("A")));
     },
     [] {
         // Index is present on both sides, so 2 wins; the grade is set in the base alone and the
         // amount here alone, so both survive. The ten bytes after 52 0A are 08 02, then 2A 01 41
         // for "A" and 5D 00 00 80 3E for 0.25.
         return WithAccount(Builder<AccountInfo>().SetEquipCharacterInfo(
             Builder<CharacterInfo>().SetIndex(2).SetDefensiveAmount(0.25f)));
     },
     "2A 0C 52 0A 08 02 2A 01 41 5D 00 00 80 3E"},
    {"ListsAppendAfterOwn",
     [] {
         return Builder<Request>()
             .SetBoardInfo(Builder<BoardInfo>().AddBoardItemList(ItemAt(1)))
             .Build();
     },
     [] {
         // The base's items stay in front. Payload length 0A is two items of four bytes each plus
         // two bytes for the jam count.
         return Builder<Request>()
             .SetBoardInfo(Builder<BoardInfo>().AddBoardItemList(ItemAt(2)).SetTotalJamCount(3))
             .Build();
     },
     "4A 0A 0A 02 18 01 0A 02 18 02 30 03"},
    {"EnumListsAppend",
     [] {
         return Builder<Request>()
             .SetErrorInfo(Builder<ErrorInfo>().AddReRequestCode(kTurnOver))
             .Build();
     },
     [] {
         // kTurnOver is already in the base list and is appended again: a merge does not drop
         // duplicates, giving 30, 30, 50.
         return Builder<Request>()
             .SetErrorInfo(
                 Builder<ErrorInfo>().AddReRequestCode(kTurnOver).AddReRequestCode(kFinishGame))
             .Build();
     },
     "12 06 18 1E 18 1E 18 32"},
    {"EmptyPresentPayloadBecomesPresent",
     [] { return Builder<Request>().SetOperatorCode(kHeartBeat).Build(); },
     [] { return Builder<Request>().SetFinishGameInfo(Builder<FinishGameInfo>()).Build(); },
     "18 03 52 00"},
    {"DefaultInstanceChangesNothing",
     [] { return Builder<Request>().SetOperatorCode(kHeartBeat).Build(); },
     [] { return Message<Request>::DefaultInstance(); }, "18 03"},
};

class MergeFromMessage : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeFromMessage, CombinesAndLeavesBothSourcesAlone) {
    const Message<Request> base = GetParam().base();
    const Message<Request> other = GetParam().other();
    // Captured before the merge, because ToBuilder shares base's storage until the first change; a
    // merge that skipped the copy would alter base.
    const std::string baseBytes = ToHex(base.ToByteArray());
    const std::string otherBytes = ToHex(other.ToByteArray());

    const Message<Request> merged = base.ToBuilder().MergeFrom(other).Build();
    EXPECT_EQ(ToHex(merged.ToByteArray()), GetParam().merged);
    EXPECT_EQ(ToHex(base.ToByteArray()), baseBytes);
    EXPECT_EQ(ToHex(other.ToByteArray()), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeFromMessage, testing::ValuesIn(kMergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MergeRules, DefaultInstanceLeavesABuilderSharing) {
    const Message<Request> original = Builder<Request>().SetOperatorCode(kHeartBeat).Build();
    Builder<Request> builder = original.ToBuilder();
    // Merging a message with no fields changes nothing, so the builder must not take a copy
    // either; the equal proto addresses show that it still shares.
    builder.MergeFrom(Message<Request>::DefaultInstance());
    EXPECT_EQ(&builder.Build().Proto(), &original.Proto());
}

TEST(MergeRules, MergeIntoAbsentPayloadStoresTheGivenMessage) {
    const Message<AccountInfo> given =
        Builder<AccountInfo>().SetAccountVersion("2.1").SetTotalPlayCount(4).Build();
    Builder<Request> builder;
    builder.MergeAccountInfo(given);
    EXPECT_TRUE(builder.HasAccountInfo());
    EXPECT_EQ(builder.AccountInfo(), given);
}

TEST(MergeRules, MergeIntoPresentPayloadLetsTheGivenFieldsWin) {
    const Message<AccountInfo> current =
        Builder<AccountInfo>().SetAccountVersion("2.1").SetTotalWinCount(1).Build();
    const Message<AccountInfo> given =
        Builder<AccountInfo>().SetTotalWinCount(8).SetAccountGoogleName("Mira").Build();
    Builder<Request> builder;
    // The version comes from current, the name from given, and the win count, present in both,
    // from given: 8 replaces 1.
    builder.SetAccountInfo(current).MergeAccountInfo(given);

    const Message<AccountInfo> merged = builder.Build().AccountInfo();
    EXPECT_EQ(merged.AccountVersion(), "2.1");
    EXPECT_EQ(merged.TotalWinCount(), 8);
    EXPECT_EQ(merged.AccountGoogleName(), "Mira");
    EXPECT_EQ(current.TotalWinCount(), 1);
    EXPECT_FALSE(current.HasAccountGoogleName());
    EXPECT_FALSE(given.HasAccountVersion());
}

TEST(MergeRules, MergingABuildOfItselfAppendsACopy) {
    Builder<BoardInfo> builder;
    builder.AddBoardItemList(ItemAt(1)).AddBoardItemList(ItemAt(2));
    const Message<BoardInfo> built = builder.Build();
    // The builder still shares its storage with built, so source and target of the merge are the
    // same list. Copying first keeps built at two items; index 3 is then the second appended item,
    // with x = 2.
    builder.MergeFrom(built);
    EXPECT_EQ(built.BoardItemListCount(), 2);
    const Message<BoardInfo> doubled = builder.Build();
    ASSERT_EQ(doubled.BoardItemListCount(), 4);
    EXPECT_EQ(doubled.GetBoardItemList(3).PositionX(), 2);
}

}  // namespace
