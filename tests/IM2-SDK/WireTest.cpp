/*
 * Checks the bytes that the client exchanges with the messaging servers, from the length prefix of
 * a frame up to whole protobuf messages. The framing tests feed PbDecoder pieces of a stream and
 * ask for bodies until none is left. The message tests compare serialized output with expected
 * bytes written in hex, where each group is mostly one field: its tag, a length if it has one, and
 * the value.
 */
#include "IM2-SDK/IMMessages.h"
#include "IM2-SDK/wire/PbDecoder.h"
#include "IM2-SDK/wire/PbEncoder.h"
#include "support/Testing.h"

namespace {

QByteArray hex(const char* digits)
{
    // Characters that are not hex digits are skipped, so the spaces in the literals only group the
    // bytes.
    return QByteArray::fromHex(digits);
}

TEST(Framing, LengthPrefixesGoBothWays)
{
    // Seven bits go in each byte, lowest first, with the top bit set while more follow: 300 is 2 *
    // 128 + 44, which gives ac 02.
    const std::pair<qint32, const char*> cases[] = {{0, "00"},     {127, "7f"},       {128, "8001"},
                                                    {300, "ac02"}, {16384, "808001"}, {2147483647, "ffffffff07"}};
    for (const auto& [length, prefix] : cases) {
        EXPECT_EQ(PbEncoder::encodeVarint(length), hex(prefix));
        // The bytes after the prefix must not be read as part of the length.
        EXPECT_EQ(PbDecoder::decodeVarint(hex(prefix) + "rest").length, length);
        EXPECT_EQ(PbDecoder::decodeVarint(hex(prefix) + "rest").bytesOfLen, hex(prefix).size());
    }
}

TEST(Framing, AStreamCutAnywhereGivesTheSameBodies)
{
    // The second body consists of bytes that look like unfinished prefixes, and its length takes
    // two bytes, so a cut can also fall inside a prefix. The third body is empty and must still be
    // found.
    const QList<QByteArray> bodies{hex("080b"), QByteArray(300, '\x80'), "", hex("080c")};
    QByteArray stream;
    for (const QByteArray& body : bodies)
        stream += PbEncoder::encodeData(body);

    // The first and the last cut leave one of the two pieces empty.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        PbDecoder decoder;
        QList<QByteArray> found;
        for (const QByteArray& piece : {stream.left(cut), stream.mid(cut)}) {
            decoder.appendData(piece);
            while (const auto body = decoder.nextMsgData())
                found << *body;
        }
        ASSERT_EQ(found, bodies) << cut;
        ASSERT_TRUE(decoder.content().isEmpty());
    }
}

TEST(Framing, OddPrefixes)
{
    const struct {
        const char* bytes;
        // In the cases, 828000 is the length 2 padded to three bytes. Four bytes of 80 are a
        // prefix still unfinished, and ffffffff07 is the largest length, whose body has not all
        // come. The last three are malformed: 2^31, then 2^32, which would wrap to 0 in 32 bits,
        // then a fifth byte that asks for a sixth.
        bool givesBody;
        bool isMalformed;
    } cases[] = {{"01 08", false, false},         {"828000 080b", true, false},   {"80808080", false, false},
                 {"ffffffff07 00", false, false}, {"8080808008 00", false, true}, {"8080808010 00", false, true},
                 {"8080808080 00", false, true}};
    for (const auto& [bytes, givesBody, isMalformed] : cases) {
        PbDecoder decoder;
        decoder.appendData(hex(bytes));
        EXPECT_EQ(decoder.nextMsgData().has_value(), givesBody) << bytes;
        EXPECT_EQ(decoder.isMalformed(), isMalformed) << bytes;
    }
}

TEST(WireMessages, AParseGivesAWholeMessageOrNone)
{
    // In turn: nothing at all, 15 in field 1, an empty entry in field 8, and a text that claims
    // five bytes but has one.
    for (const char* invalid : {"", "080f", "0802 4200", "0802 3205 61"})
        EXPECT_FALSE(im2::parseMsg<im2::IMMessage>(hex(invalid))) << invalid;
    // The second entry lacks the field 8 that the first one has, and this one gap refuses the
    // whole response.
    EXPECT_FALSE(im2::parseMsg<im2::SyncMsgResponse>(hex("0801 1200 2205 3a0131 4200 2203 3a0132")));
    EXPECT_TRUE(im2::parseMsg<im2::SyncMsgResponse>(hex("0801 1200 2205 3a0131 4200")));

    // The bytes f801 are the tag of field 31, which must survive being parsed and written again.
    const QByteArray withUnknownField = hex("080b f80107");
    EXPECT_EQ(im2::serialized(im2::parseMsg<im2::IMMessage>(withUnknownField).value()), withUnknownField);
}

TEST(WireMessages, AbsentTextsGoOutEmpty)
{
    const IMIdentity identity{.userId = "u", .pingMsgId = "p"};
    const auto bytesOf = [](im2::IMMessage message) {
        // The id and the time differ from run to run, so one is fixed and the other removed before
        // comparing.
        message.set_msgid("i");
        message.clear_timestamps();
        return im2::serialized(message);
    };
    EXPECT_EQ(bytesOf(IMMessages::conn(identity, 2)), hex("0800 1a0175 3a0169 5a00 6a00 7802 920100 a20100"));
    EXPECT_EQ(bytesOf(IMMessages::disconn(identity, 1)), hex("0801 1a0175 3a0169 5a00 6a00 7801"));
    // A ping needs no such care: its id is the identity's pingMsgId, and it carries no time.
    EXPECT_EQ(im2::serialized(IMMessages::ping(identity)), hex("080b 1a0175 3a0170"));

    const ChatMsgData content{
        .msgType = im2::NOTICE, .receivers = {"a", "b"}, .attachments = {{"x", "", "n", 4, 5, 6, 7}}};
    EXPECT_EQ(bytesOf(IMMessages::composeMsg(identity, content, 0).value()),
              hex("0805 1200 1a0175 220161 220162 2a00 3200 3a0169 4210 0a0178 1200 1a016e 2004 2805 3006 3807"
                  "7800 9a0100 a20100 b20100"));

    EXPECT_EQ(im2::serialized(IMMessages::createSyncMsgRequest("u", {})), hex("0a0175 1200 1a04") + "desc");
    // Here fromVersion is left unset and toVersion is empty; the expected bytes have no field 1
    // and an empty field 2. The group id does not appear in them.
    const MsgRequest query{.toVersion = "",
                           .isAsc = true,
                           .offset = 1,
                           .size = 2,
                           .boxType = "B",
                           .msgDirection = MsgRequest::All,
                           .groupId = "g"};
    EXPECT_EQ(im2::serialized(IMMessages::createQueryBoxRequest("u", query)),
              hex("1200 1a03") + "asc" + hex("2001 2802 320175 3a0142 4203") + "all");
}

TEST(WireMessages, OnlyContentAndLogoutAreKnownByName)
{
    // Any other name, even PING or an empty one, gives 14.
    const std::pair<const char*, int> cases[] = {{"CHAT", 2}, {"NOTICE", 5}, {"LOGOUT", 13}, {"PING", 14}, {"", 14}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(IMMessages::convertFromString(name), type) << name;
}

} // namespace
