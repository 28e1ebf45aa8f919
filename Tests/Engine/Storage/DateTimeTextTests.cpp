// Text forms of date-times and time spans: what is written, that it reads back, and that
// anything else is refused with a message.
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Storage/DateTimeText.h"

using namespace Engine::Core;
using namespace Engine::Storage;

namespace {
// Values are formatted, compared with exact text, parsed back and compared again; lists of
// malformed text must then come back as error values. The local offset is passed into both
// FormatDateTime and ParseDateTime, so the results do not depend on the time zone of the machine.
// PlusOne is that offset in most cases.
const TimeSpan PlusOne(1, 0, 0);
// The constructor used here stops at whole seconds. The ticks add the fraction in units of 100 ns,
// so 5'000'000 is half a second.
DateTime At(int y, int mo, int d, int h, int mi, int s, int64_t extraTicks, DateTimeKind kind) {
    return DateTime(y, mo, d, h, mi, s, kind).AddTicks(extraTicks);
}
}  // namespace

// The offset shows in the text only for the Local kind; Utc ends in Z and Unspecified in nothing.
struct DateTimeCase {
    DateTime value;
    TimeSpan offset;
    const char* text;
};

TEST(DateTimeText, WrittenFormsReadBackToTheSameValueAndKind) {
    // Trailing zeros of the fraction are dropped: 2'500'000 ticks give .25, and no extra ticks
    // give no point at all. The last two cases are the ends of the range.
    const DateTimeCase cases[] = {
        {At(2026, 12, 25, 10, 0, 0, 5'000'000, DateTimeKind::Utc), PlusOne, "2026-12-25T10:00:00.5Z"},
        {At(2026, 12, 25, 10, 0, 0, 1'234'567, DateTimeKind::Utc), PlusOne, "2026-12-25T10:00:00.1234567Z"},
        {At(2026, 12, 25, 10, 0, 0, 5'000'000, DateTimeKind::Local), PlusOne, "2026-12-25T10:00:00.5+01:00"},
        {At(2026, 6, 1, 23, 59, 59, 0, DateTimeKind::Local), -TimeSpan(5, 30, 0), "2026-06-01T23:59:59-05:30"},
        {At(2026, 3, 1, 8, 30, 15, 2'500'000, DateTimeKind::Unspecified), PlusOne, "2026-03-01T08:30:15.25"},
        {DateTime(), PlusOne, "0001-01-01T00:00:00"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), PlusOne, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateTime(c.value, c.offset), c.text);
        const auto back = ParseDateTime(c.text, c.offset);
        ASSERT_TRUE(back) << c.text << ": " << back.Error();
        // Ticks and kind are compared separately, so a failure shows which of them was lost.
        EXPECT_EQ(back.Value().Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Value().Kind(), c.value.Kind()) << c.text;
    }
}

TEST(DateTimeText, AnotherOffsetConvertsThroughUtcToTheCurrentOne) {
    // Written at +01:00, read where the clock says -02:00: the same moment, three hours earlier
    // on the wall.
    const auto r = ParseDateTime("2026-12-25T10:00:00+01:00", -TimeSpan(2, 0, 0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r.Value().Kind(), DateTimeKind::Local);
    // 10:00 at +01:00 is 09:00 UTC, and two hours behind that is 07:00.
    EXPECT_EQ(r.Value(), DateTime(2026, 12, 25, 7, 0, 0));
}

TEST(DateTimeText, AnythingElseIsRefused) {
    // The list covers missing parts, wrong digit counts, fields out of range, days that do not
    // exist and trailing text. The last entry is well formed, but in UTC it lies an hour before
    // the smallest date-time.
    for (const char* text : {"",
                             "2026-12-25",
                             "2026-12-25 10:00:00",
                             "2026-12-25T10:00",
                             "2026-2-25T10:00:00",
                             "2026-02-30T00:00:00",
                             "2026-12-25T24:00:00",
                             "2026-12-25T10:60:00",
                             "2026-12-25T10:00:60",
                             "2026-12-25T10:00:00.",
                             "2026-12-25T10:00:00.12345678",
                             "2026-12-25T10:00:00Zjunk",
                             "2026-12-25T10:00:00z",
                             "2026-12-25T10:00:00+1:00",
                             "2026-12-25T10:00:00+15:00",
                             "2026-12-25T10:00:00+01:00:00",
                             "0000-01-01T00:00:00",
                             "+2026-12-25T10:00:00",
                             "2026-12-25T10:00:00.5 ",
                             "0001-01-01T00:00:00+01:00"}) {
        const auto r = ParseDateTime(text, TimeSpan());
        EXPECT_FALSE(r) << text;
        if (!r) {
            EXPECT_NE(r.Error().find(text), std::string::npos) << r.Error();
        }
    }
}

struct SpanCase {
    TimeSpan value;
    const char* text;
};

TEST(TimeSpanText, WrittenFormsReadBack) {
    // Days are written only when there are any, and a fraction has all seven digits, unlike in
    // date-times. The last two cases are the ends of the 64-bit tick count: the minimum has no
    // positive counterpart, so simply negating it would overflow.
    const SpanCase cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(0, 12, 40), "00:12:40"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan::FromSeconds(1.5), "-00:00:01.5000000"},
        {TimeSpan(-TimeSpan(400, 0, 0, 0)), "-400.00:00:00"},
        {TimeSpan(std::numeric_limits<int64_t>::max()), "10675199.02:48:05.4775807"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimeSpan(c.value), c.text);
        const auto back = ParseTimeSpan(c.text);
        ASSERT_TRUE(back) << c.text << ": " << back.Error();
        EXPECT_EQ(back.Value(), c.value) << c.text;
    }
    // Fewer fraction digits are accepted too.
    EXPECT_EQ(ParseTimeSpan("00:00:00.5").Value(), TimeSpan::FromSeconds(0.5));
}

TEST(TimeSpanText, AnythingElseIsRefused) {
    // A whole day must be written as 1.00:00:00, so 24:00:00 is refused. The last three entries
    // are out of range: two by a single tick, the third because its day count alone does not fit
    // 64 bits.
    for (const char* text :
         {"", "-", "1:00:00", "00:60:00", "00:00:60", "24:00:00", "00:00", "1.", ".00:00:00", "1.00:00", "00:00:00.",
          "00:00:00.12345678", "a.00:00:00", "--00:00:01", "00:00:00 ", "10675199.02:48:05.4775808",
          "-10675199.02:48:05.4775809", "99999999999999999999.00:00:00"}) {
        const auto r = ParseTimeSpan(text);
        EXPECT_FALSE(r) << text;
    }
}
