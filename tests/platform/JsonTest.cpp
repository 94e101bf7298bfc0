/*
 * Checks that a Json value converts to the type it is read as, and that whatever is missing or
 * unreadable comes back as absent.
 */
#include "support/Testing.h"

TEST(Json, ReadsValuesWhateverTypeTheServerChose)
{
    const Json reply = json(R"({"id": 9007199254740993, "idText": "9007199254740993", "rank": 12.7, "on": 1,
                                "off": "0", "empty": "", "huge": 1e300, "list": ["A", null, 2, {}], "语文": 0})");
    // The id is 2^53 + 1, which a double cannot hold: read through one, it would end in 992.
    EXPECT_EQ(reply["id"].text(), "9007199254740993");
    EXPECT_EQ(reply["idText"].integer(), 9007199254740993);
    EXPECT_EQ(reply["rank"].integer(), 12);
    EXPECT_EQ(reply["语文"].integer(), 0);
    EXPECT_TRUE(reply["on"].flag());
    EXPECT_FALSE(reply["off"].flag());
    EXPECT_FALSE(reply["empty"].text().isNull());
    EXPECT_EQ(reply["empty"].number(), std::nullopt);
    EXPECT_EQ(reply["huge"].integer(), std::nullopt);
    EXPECT_EQ(reply["list"].texts(), QStringList({"A", "2"}));
}

TEST(Json, WhatIsNotThereIsAbsent)
{
    const Json reply = json(R"({"data": [1], "text": "nan"})");
    // An array has no names, yet the lookup gives an absent value on which further steps still
    // work.
    EXPECT_TRUE(reply["data"]["name"].at(3)["x"].text().isNull());
    EXPECT_TRUE(reply["data"].at(-1).isNull());
    EXPECT_EQ(reply["text"].number(), std::nullopt);
    EXPECT_TRUE(reply["text"].items().isEmpty());
    for (const char* broken : {"", "<html>", R"({"code": 0)", "1, 2"})
        EXPECT_TRUE(Json::parse(broken).isNull()) << broken;
}
