/*
 * Pins down the texts that users read, namely numbers, filled patterns and passed times, and the
 * escaping of addresses. The expected strings cover ties, values that are not finite and malformed
 * placeholders.
 */
#include "platform/Format.h"
#include "platform/URLEncode.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

using format::fill;

TEST(Format, NumbersRoundAsCDoesAndNeverShowWhatIsNotFinite)
{
    // 81.25 is an exact tie and goes to the even digit, 81.2, while 81.75 becomes 81.8. A value
    // that rounds to zero loses its minus sign.
    const std::pair<QString, QString> cases[] = {
        {format::fixed(81.25, 1), "81.2"},
        {format::fixed(81.75, 1), "81.8"},
        {format::fixed(-0.04, 1), "0.0"},
        {format::fixed(qInf(), 1), ""},
        {format::trimmed(10 - 9.7, 4), "0.3"},
        {format::trimmed(100, 4), "100"},
        {format::percent(0.8125, 1), "81.2%"},
        {format::percent(qQNaN(), 0), "0%"},
        {format::number(85.3f), "85.3"},
        {format::number(85.0), "85"},
        {format::number(1450000000000.0), "1450000000000"},
        {format::number(72.1), "72.1"},
        {format::number(-0.05), "-0.05"},
        {format::number(3 - 0.8), "2.2"},
        {format::number(0.1 + 0.2), "0.3"},
        {format::number(1e-7), "1e-07"},
        {format::number(std::optional<double>(), "--"), "--"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, PatternsAreFilledInOnePass)
{
    // The first argument itself contains placeholders. They stay as text, since filled-in text is
    // not scanned again.
    EXPECT_EQ(fill("%@超过了%.1f%%的%@", "100%@%d", 81.25, QString("同学")), "100%@%d超过了81.2%的同学");
    EXPECT_EQ(fill("%02d:%lu %d %.f", 7, 60u, 4.9, 2.5), "07:60 4 2");
    EXPECT_EQ(fill("%@分/共%.1f分%@", std::optional<int>(), qQNaN()), "分/共分");
    // What is not a placeholder stays as it stands, and takes no argument.
    EXPECT_EQ(fill("%0d %5d %llld %x %lld%tu%zd%", 1, 2, 3), "%0d %5d %llld %x 123%");
    // In the last part %0 is no placeholder and stays, then %d takes the 4, which gives %04.
    EXPECT_EQ(fill("%.3f|%.12f|%05.1f|%.2%|%0%d", 2.0 / 3, 0.5, 9.96, 4), "0.667|0.500000000000|10.0|%|%04");
}

TEST(Format, PassedTimeGoesByCalendarDays)
{
    const auto at = [](const char* text) { return format::dateFromString(text, "yyyy-MM-dd HH:mm:ss"); };
    const ManualClock clock(at("2026-03-10 01:30:00"));
    // At 00:30:01 the distance is 59 minutes and 59 seconds, so minutes are shown; one second
    // earlier makes a full hour and the day's name takes over. 23:59 is only 91 minutes back but
    // already counts as yesterday.
    const std::pair<const char*, QString> cases[] = {
        {"2026-03-10 01:29:01", "刚刚"},
        {"2026-03-10 00:30:01", "59分钟前"},
        {"2026-03-10 00:30:00", "今天 00:30:00"},
        {"2026-03-09 23:59:00", "昨天 23:59"},
        {"2026-03-08 08:00:00", "前天 08:00"},
        {"2026-03-07 09:00:00", "03月07日 09:00"},
        {"2025-12-31 09:00:00", "2025年12月31日 09:00"},
        {"not a date", ""},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(format::smartPassedTimeAndDetailTime(at(time)), expected) << time;
}

TEST(URLEncode, EscapesOnlyWhatMayNotStandInAnAddress)
{
    const QString encoded = URLEncode::encodeURL("http://h/题 1%2F50%.png?a=b&c#d");
    EXPECT_EQ(encoded, "http://h/%E9%A2%98%201%2F50%25.png?a=b&c#d");
    EXPECT_EQ(URLEncode::encodeURL(encoded), encoded);
    // A percent sign is kept only before two hex digits: %25 stays, while %a, %g1 and the cut-off
    // %2 have theirs escaped.
    EXPECT_EQ(URLEncode::encodeURL("%252f%a%g1%2"), "%252f%25a%25g1%252");
}
