/*
 * Checks packet messages against the exact protocol buffer bytes they should produce. For each row
 * Encode serialises a message, records the size it reports and parses the bytes back, so one run
 * covers output, size and round trip. A key is the field number times 8 plus the wire type: 0 for
 * varints, 2 for length-prefixed data, 5 for 32-bit floats. Fields come out in number order and
 * unset ones take no bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PacketTestSupport.h"
#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;
using pvp_schema_test::ToHex;

// Carries the results without the message type, so rows for different message types fit into one
// table.
struct Encoded {
    std::vector<std::uint8_t> bytes;
    int serializedSize = 0;
    bool readsBackEqual = false;
};

template <class T>
Encoded Encode(const Message<T>& message) {
    Encoded encoded;
    encoded.bytes = message.ToByteArray();
    encoded.serializedSize = message.SerializedSize();
    const Message<T> back = Message<T>::ParseFrom(encoded.bytes);
    // back is tested on its own because two empty handles compare equal, which would let a parse
    // that yields nothing pass for an empty message.
    encoded.readsBackEqual = back && back == message;
    return encoded;
}

struct EncodeCase {
    const char* name;
    std::function<Encoded()> encode;
    const char* hex;
};

// Sets both coordinates, so a zero is still written: (1, 0) gives 18 01 20 00.
Message<ItemInfo> ItemAt(int x, int y) {
    return Builder<ItemInfo>().SetPositionX(x).SetPositionY(y).Build();
}

// A negative int32 is sign-extended to 64 bits before it is written, and at seven bits per byte
// that takes ten bytes: for -1, nine times FF and a final 01.
const EncodeCase kEncodeCases[] = {
    {"EmptyRequest", [] { return Encode(Builder<Request>().Build()); }, ""},
    {"HeartBeat", [] { return Encode(Builder<Request>().SetOperatorCode(kHeartBeat).Build()); },
     "18 03"},
    {"FinishGameWithEmptyPayload",
     [] {
         // A payload with nothing set is still present: 52 is field 10 with wire type 2, and 00
         // its length.
         return Encode(Builder<Request>()
                           .SetOperatorCode(kFinishGame)
                           .SetFinishGameInfo(Builder<FinishGameInfo>())
                           .Build());
     },
     "18 32 52 00"},
    {"ReMatchingKeyOfFieldSixteen",
     [] {
         // Field 16 is the first whose key needs two bytes: 16 * 8 + 2 = 130, written as 82 01 in
         // groups of seven bits, low group first.
         return Encode(Builder<Request>()
                           .SetOperatorCode(kReMatching)
                           .SetRematchingInfo(Builder<RematchingInfo>().SetAcceptRematching(true))
                           .Build());
     },
     "18 34 82 01 02 08 01"},
    {"ErrorWithReRequest",
     [] {
         // Length 06 covers three fields of two bytes each. The error payload is field 2 and so
         // precedes the operator code in field 3, although it is set later.
         return Encode(Builder<Request>()
                           .SetOperatorCode(kHasError)
                           .SetErrorInfo(Builder<ErrorInfo>()
                                             .SetErrorCode(kNotReached)
                                             .SetUseReRequest(true)
                                             .AddReRequestCode(kTurnOver))
                           .Build());
     },
     "12 06 08 6D 10 01 18 1E 18 63"},
    {"StartGameKeyOfFieldTwenty",
     [] {
         return Encode(Builder<Request>()
                           .SetOperatorCode(kStartGame)
                           .SetStartGameInfo(Builder<StartGameInfo>()
                                                 .SetMaxStageCount(5)
                                                 .SetSelectedStageIndex(2)
                                                 .SetSelectedItemColor(4))
                           .Build());
     },
     "18 02 A2 01 06 08 05 10 02 18 04"},
    {"FieldsInNumberOrderWhateverTheSetOrder",
     [] {
         return Encode(Builder<Request>()
                           .SetStartGameInfo(Builder<StartGameInfo>())
                           .SetOperatorCode(kStartGame)
                           .SetCmdReq(7)
                           .Build());
     },
     "08 07 18 02 A2 01 00"},
    {"NestedPayloads",
     [] {
         // Lengths build up from the inside: the index takes two bytes, its key and length make
         // the character payload four, so the account starts with 2A 04.
         return Encode(Builder<Request>()
                           .SetOperatorCode(kExChangeAccountInfo)
                           .SetAccountInfo(Builder<AccountInfo>().SetEquipCharacterInfo(
                               Builder<CharacterInfo>().SetIndex(2)))
                           .Build());
     },
     "18 01 2A 04 52 02 08 02"},
    {"NegativeInt32TakesTenBytes",
     [] { return Encode(Builder<ItemInfo>().SetColorType(-1).Build()); },
     "10 FF FF FF FF FF FF FF FF FF 01"},
    {"EveryItemField",
     [] {
         return Encode(Builder<ItemInfo>()
                           .SetItemType(1)
                           .SetColorType(2)
                           .SetPositionX(3)
                           .SetPositionY(4)
                           .SetScore(10)
                           .SetJamType(2)
                           .Build());
     },
     "08 01 10 02 18 03 20 04 28 0A 50 02"},
    {"FloatsLittleEndian",
     [] {
         // 0.25 is 3E800000 as an IEEE 754 float, written low byte first. The amounts are fields 6
         // and 16, hence the keys 35 (6 * 8 + 5 = 53) and 85 01 (16 * 8 + 5 = 133).
         return Encode(
             Builder<CharacterInfo>().SetOffensiveAmount(0.25f).SetSubsidiaryAmount(1.0f).Build());
     },
     "35 00 00 80 3E 85 01 00 00 80 3F"},
    {"PresentZeroAndFalseAreWritten",
     [] { return Encode(Builder<FinishGameInfo>().SetTotalHp(0).SetEarlyStop(false).Build()); },
     "10 00 28 00"},
    {"Strings",
     [] {
         // Lengths count UTF-8 bytes, not characters: the name is one character of three bytes,
         // hence 1A 03. The empty id is present and still takes 22 00.
         return Encode(Builder<AccountInfo>()
                           .SetAccountVersion("1.0.3")
                           .SetAccountGoogleName("\xEA\xB0\x80")
                           .SetAccountParticipantId("")
                           .Build());
     },
     "0A 05 31 2E 30 2E 33 1A 03 EA B0 80 22 00"},
    {"EmptyBoardListWritesNoKey",
     [] { return Encode(Builder<BoardInfo>().SetTurnUseCount(1).Build()); }, "10 01"},
    {"ListsKeepTheirOrder",
     [] {
         return Encode(Builder<ItemMatchInfo>()
                           .AddMatchedItemList(ItemAt(1, 0))
                           .AddMatchedItemList(ItemAt(2, 0))
                           .AddMakedItemList(ItemAt(0, 5))
                           .SetComboCount(3)
                           .Build());
     },
     "0A 04 18 01 20 00 0A 04 18 02 20 00 12 04 18 00 20 05 20 03"},
    {"RepeatedEnumNeverPacked",
     [] {
         // Each entry repeats the key 18; a packed list would have one key and a length instead,
         // 1A 02 1E 32.
         return Encode(Builder<ErrorInfo>()
                           .AddReRequestCode(kTurnOver)
                           .AddReRequestCode(kFinishGame)
                           .Build());
     },
     "18 1E 18 32"},
    {"UpperCaseSwitchFields",
     [] {
         return Encode(Builder<ItemSwitchingInfo>()
                           .SetA(Builder<ItemInfo>().SetItemType(3))
                           .SetB(Builder<ItemInfo>().SetColorType(2))
                           .SetIsCombineBurst(true)
                           .Build());
     },
     "0A 02 08 03 12 02 10 02 18 01"},
    {"BoardTurnOver",
     [] {
         // Length 0C is 12: four bytes for the board item, six for the jam item and two for the
         // count.
         return Encode(Builder<Request>()
                           .SetOperatorCode(kTurnOver)
                           .SetBoardInfo(Builder<BoardInfo>()
                                             .AddBoardItemList(Builder<ItemInfo>().SetJamType(1))
                                             .AddIncreaseJamItemList(ItemAt(4, 4))
                                             .SetTotalJamCount(6))
                           .Build());
     },
     "18 1E 4A 0C 0A 02 50 01 2A 04 18 04 20 04 30 06"},
};

void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.name;
}

class WireEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(WireEncoding, WritesTheExactBytesAndReadsThemBack) {
    const Encoded encoded = GetParam().encode();
    EXPECT_EQ(ToHex(encoded.bytes), GetParam().hex);
    EXPECT_EQ(encoded.serializedSize, static_cast<int>(encoded.bytes.size()));
    EXPECT_TRUE(encoded.readsBackEqual);
}

INSTANTIATE_TEST_SUITE_P(Cases, WireEncoding, testing::ValuesIn(kEncodeCases),
                         [](const testing::TestParamInfo<EncodeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
