/*
 * Feeds hex-written protobuf bytes to ParseFrom() and checks what becomes of them. A table drives
 * the broad checks: accepted input is serialised again and compared as hex, while refused input
 * must give a message that tests false and a logged error. The single tests after it read values
 * through the accessors and cover what rewritten bytes cannot show, such as presence, defaults and
 * the handling of invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PacketTestSupport.h"
#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;
using pvp_schema_test::ErrorLog;
using pvp_schema_test::FromHex;
using pvp_schema_test::ToHex;

// One input and its outcome. An empty rewritten string still means success: the parse accepted the
// input and kept nothing to write.
struct ParseCase {
    const char* name;
    const char* input;
    // What the parsed Request writes again; nullptr when the parse must fail.
    const char* rewritten;
};

// A key is the field number times 8 plus the wire type: 5A is 90 = 11 * 8 + 2, a length-delimited
// field 11, which the rewrite drops while the 18 03 after it survives. Dropping works inside
// payloads too, so 52 04 shrinks to 52 02 once 20 09 is gone. Broken structure, such as a zero
// key, a truncated value or an unmatched group end, fails the whole parse instead.
const ParseCase kParseCases[] = {
    {"Empty", "", ""},
    {"UnknownVarintField", "20 05 18 03", "18 03"},
    {"UnknownLengthDelimitedField", "5A 02 01 02 18 03", "18 03"},
    {"UnknownFixed32Field", "25 01 02 03 04 18 03", "18 03"},
    {"UnknownFixed64Field", "21 01 02 03 04 05 06 07 08 18 03", "18 03"},
    {"UnknownGroupField", "23 08 01 24 18 03", "18 03"},
    {"UnknownFieldInsidePayload", "52 04 08 05 20 09", "52 02 08 05"},
    {"DefinedNumberWithOtherWireType", "1A 01 05 18 03", "18 03"},
    {"PayloadNumberAsVarint", "10 05", ""},
    {"UnknownEnumValue", "18 04", ""},
    {"UnknownEnumValueKeepsEarlierValue", "18 1E 18 04", "18 1E"},
    {"UnknownErrorCode", "12 02 08 05", "12 00"},
    {"UnknownEnumValueInList", "12 04 18 1E 18 04", "12 02 18 1E"},
    {"PackedListAccepted", "12 04 1A 02 1E 32", "12 04 18 1E 18 32"},
    {"PackedListWithUnknownValue", "12 05 1A 03 1E 04 32", "12 04 18 1E 18 32"},
    {"ScalarReadTwiceKeepsLast", "18 03 18 06", "18 06"},
    {"PayloadReadTwiceMerges", "2A 05 0A 03 31 2E 30 2A 02 28 07", "2A 07 0A 03 31 2E 30 28 07"},
    {"PayloadMergeAppendsListsAndReplacesValues", "4A 06 0A 02 18 01 30 03 4A 06 0A 02 18 02 30 04",
     "4A 0A 0A 02 18 01 0A 02 18 02 30 04"},
    {"TwoPayloadsBothKept", "4A 00 A2 01 00", "4A 00 A2 01 00"},
    {"TenByteNegativeVarint", "3A 0B 10 FF FF FF FF FF FF FF FF FF 01",
     "3A 0B 10 FF FF FF FF FF FF FF FF FF 01"},
    {"ZeroKey", "00", nullptr},
    {"ZeroKeyAfterField", "18 03 00", nullptr},
    {"ZeroKeyTwoBytes", "80 00", nullptr},
    {"ZeroKeyInsidePayload", "12 01 00", nullptr},
    {"TruncatedLength", "2A 05 0A 01", nullptr},
    {"LengthPastPayloadEnd", "2A 03 0A 05 31", nullptr},
    {"TruncatedVarint", "18 80", nullptr},
    {"TruncatedKey", "80", nullptr},
    {"TruncatedFixed32", "25 01 02", nullptr},
    {"OverLongVarint", "18 80 80 80 80 80 80 80 80 80 80 01", nullptr},
    {"WireTypeSix", "1E 00", nullptr},
    {"WireTypeSeven", "1F 00", nullptr},
    {"EndGroupAtTop", "18 03 1C", nullptr},
    {"EndGroupInsidePayload", "2A 01 2C", nullptr},
    {"UnclosedGroup", "23 08 01", nullptr},
    {"MismatchedEndGroup", "23 2C", nullptr},
};

// googletest finds this by argument-dependent lookup and prints the case by name instead of
// dumping the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class WireParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(WireParsing, ReadsOrFailsAsAWhole) {
    const ParseCase& c = GetParam();
    // Has to exist before ParseFrom() runs to catch what is logged during the parse.
    ErrorLog errors;
    const Message<Request> parsed = Message<Request>::ParseFrom(FromHex(c.input));
    if (c.rewritten == nullptr) {
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(errors.Contains("Orvane.Net.Packet.Request: cannot parse"));
        return;
    }
    ASSERT_TRUE(parsed);
    // Skipped fields and enum values are not errors, so an accepted parse leaves the log empty.
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_EQ(ToHex(parsed.ToByteArray()), c.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Cases, WireParsing, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             // Becomes part of the test's name, so each row needs a distinct name
                             // without spaces or punctuation.
                             return std::string(info.param.name);
                         });

TEST(WireParsingReads, UndefinedKindLeavesOperatorCodeAbsent) {
    const Message<Request> parsed = Message<Request>::ParseFrom(FromHex("18 04"));
    ASSERT_TRUE(parsed);
    // The undefined value 4 is dropped, so the field counts as absent and its getter falls back to
    // the default.
    EXPECT_FALSE(parsed.HasOperatorCode());
    EXPECT_EQ(parsed.OperatorCode(), kExChangeAccountInfo);
}

TEST(WireParsingReads, PackedAndPlainListsReadAlike) {
    const std::vector<OpCodes> expected = {kTurnOver, kFinishGame};
    // Both values packed, then each under its own key, then the two forms mixed; the list keeps
    // the order of arrival.
    for (const char* hex : {"1A 02 1E 32", "18 1E 18 32", "18 1E 1A 01 32"}) {
        const Message<ErrorInfo> parsed = Message<ErrorInfo>::ParseFrom(FromHex(hex));
        ASSERT_TRUE(parsed) << hex;
        EXPECT_EQ(parsed.ReRequestCodeList(), expected) << hex;
        EXPECT_EQ(parsed.GetReRequestCode(1), kFinishGame) << hex;
    }
}

TEST(WireParsingReads, MergedPayloadHoldsFieldsOfBothOccurrences) {
    const Message<Request> parsed =
        Message<Request>::ParseFrom(FromHex("2A 05 0A 03 31 2E 30 2A 02 28 07"));
    ASSERT_TRUE(parsed);
    const Message<AccountInfo> account = parsed.AccountInfo();
    EXPECT_EQ(account.AccountVersion(), "1.0");
    EXPECT_EQ(account.TotalWinCount(), 7);
    // A field found in neither occurrence stays absent after the merge.
    EXPECT_FALSE(account.HasTotalLoseCount());
}

TEST(WireParsingReads, TextAndByteInputsParseAlike) {
    const std::vector<std::uint8_t> bytes = FromHex("18 34 82 01 02 08 01");
    const std::string text(bytes.begin(), bytes.end());
    const Message<Request> fromBytes = Message<Request>::ParseFrom(bytes);
    const Message<Request> fromText = Message<Request>::ParseFrom(text);
    ASSERT_TRUE(fromBytes);
    EXPECT_TRUE(fromBytes.RematchingInfo().AcceptRematching());
    EXPECT_EQ(fromBytes, fromText);
}

TEST(WireParsingReads, TextThatIsNotUtf8IsKeptAndReportedThroughTheLog) {
    ErrorLog errors;
    const Message<Request> parsed = Message<Request>::ParseFrom(FromHex("2A 03 0A 01 FF"));
    ASSERT_TRUE(parsed);
    // FF cannot occur in valid UTF-8, yet the parse succeeds and the getter returns the byte
    // unchanged.
    EXPECT_EQ(parsed.AccountInfo().AccountVersion(), "\xFF");
#ifdef NDEBUG
    // The checks above have already run in either build; only the log expectations are passed
    // over.
    GTEST_SKIP() << "the protobuf library checks UTF-8 in debug builds only";
#else
    EXPECT_TRUE(errors.Contains("[protobuf]"));
    EXPECT_TRUE(errors.Contains("Orvane.Net.Packet.AccountInfo.account_version"));
#endif
}

}  // namespace
