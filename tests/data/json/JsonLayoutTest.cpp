/*
 * Checks the exact text of the indented and the compact JSON layout, both written from one sample.
 */
#include <gtest/gtest.h>

#include "data/json/JsonLayout.h"

namespace {

using Json = nlohmann::ordered_json;

// Null and empty-string members must vanish at both levels, while the empty array and object in
// the list stay. The big number exceeds 32 bits, and the ordered type keeps members in insertion
// order.
Json Sample() {
    Json json = Json::object();
    json["n"] = -3;
    json["skipped"] = nullptr;
    json["empty"] = "";
    json["list"] = Json::array({true, Json::array(), Json::object()});
    json["inner"] = {{"text", "a\"b\\c\r\n\t\x01"}, {"alsoSkipped", ""}};
    json["big"] = 9000000000LL;
    return json;
}

TEST(JsonLayoutTest, IndentedLayout) {
    EXPECT_EQ(JsonLayout::Indented(Sample()),
              "{\r\n"
              "\t\"n\": -3,\r\n"
              "\t\"list\": [\r\n"
              "\t\ttrue,\r\n"
              "\t\t[],\r\n"
              "\t\t{}\r\n"
              "\t],\r\n"
              "\t\"inner\": {\r\n"
              "\t\t\"text\": \"a\\\"b\\\\c\\r\\n\\t\\u0001\"\r\n"
              "\t},\r\n"
              "\t\"big\": 9000000000\r\n"
              "}");
}

TEST(JsonLayoutTest, CompactLayout) {
    EXPECT_EQ(
        JsonLayout::Compact(Sample()),
        R"({"n":-3,"list":[true,[],{}],"inner":{"text":"a\"b\\c\r\n\t\u0001"},"big":9000000000})");
    // Dropping the sole member must leave a bare pair of braces.
    EXPECT_EQ(JsonLayout::Compact(Json::object({{"only", nullptr}})), "{}");
}

}  // namespace
