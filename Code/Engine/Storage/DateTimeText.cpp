/*
 * Turns date-times and time spans into text and back, working in ticks. Both parsers move a
 * Scanner from left to right, check each field's range, and accept the text only when nothing is
 * left over. Malformed or out-of-range text comes back as a failed Result that quotes it through
 * ForLog. The local offset is passed in by the caller and matters only for values of the local
 * kind.
 */
#include "Engine/Storage/DateTimeText.h"

#include "Engine/Storage/TextEncoding.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <limits>

namespace Engine::Storage {

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;

namespace {

// A cursor over the text; every read checks the end first.
struct Scanner {
    std::string_view s;
    size_t pos = 0;

    bool AtEnd() const { return pos >= s.size(); }
    bool Take(char c) {
        if (AtEnd() || s[pos] != c) return false;
        ++pos;
        return true;
    }
    // Exactly n digits.
    bool Digits(int n, int32_t& out) {
        // A failed read may already have moved pos past some digits, so callers must give up
        // rather than try another form from there.
        out = 0;
        for (int i = 0; i < n; ++i) {
            if (AtEnd() || s[pos] < '0' || s[pos] > '9') return false;
            out = out * 10 + (s[pos++] - '0');
        }
        return true;
    }
    // A fraction after '.': one to seven digits, as ticks.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        int n = 0;
        while (!AtEnd() && s[pos] >= '0' && s[pos] <= '9') {
            // An eighth digit is refused, not rounded, since it would be finer than one tick.
            if (++n > 7) return false;
            ticks = ticks * 10 + (s[pos++] - '0');
        }
        if (n == 0) return false;
        // Scales a short fraction up to seven places: ".25" reads as 25 and becomes 2500000 ticks.
        for (; n < 7; ++n) ticks *= 10;
        return true;
    }
};

// ".fffffff" without its trailing zeros; nothing for a whole second.
void AppendFraction(std::string& out, int64_t ticks) {
    if (ticks == 0) return;
    // Expects less than one second of ticks. The digits are filled in from the right, so 2500000
    // gives ".2500000" and is cut to ".25". The trimming stops before the point because a nonzero
    // value has a nonzero digit.
    char digits[8] = {'.'};
    for (int i = 7; i >= 1; --i, ticks /= 10) digits[i] = static_cast<char>('0' + ticks % 10);
    size_t length = 8;
    while (digits[length - 1] == '0') --length;
    out.append(digits, length);
}

Result<DateTime> Bad(std::string_view text) {
    return Result<DateTime>::Fail(
        fmt::format("\"{}\" is not a date-time of the form yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]", ForLog(text)));
}

}  // namespace

void AppendDateTime(std::string& out, DateTime value, TimeSpan localOffset) {
    fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(),
                   value.Day(), value.Hour(), value.Minute(), value.Second());
    AppendFraction(out, value.Ticks() % TimeSpan::TicksPerSecond);
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            out += 'Z';
            break;
        case DateTimeKind::Local: {
            // The sign is taken off first because division and remainder would both come out
            // negative: -330 minutes becomes 330, then 5 and 30, written "-05:30".
            const int64_t minutes = localOffset.Ticks() / TimeSpan::TicksPerMinute;
            const int64_t a = minutes < 0 ? -minutes : minutes;
            fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
            break;
        }
        case DateTimeKind::Unspecified:
            break;
    }
}

std::string FormatDateTime(DateTime value, TimeSpan localOffset) {
    std::string out;
    AppendDateTime(out, value, localOffset);
    return out;
}

Result<DateTime> ParseDateTime(std::string_view text, TimeSpan localOffset) {
    Scanner sc{text};
    int32_t y, mo, d, h, mi, se;
    if (!(sc.Digits(4, y) && sc.Take('-') && sc.Digits(2, mo) && sc.Take('-') && sc.Digits(2, d) && sc.Take('T') &&
          sc.Digits(2, h) && sc.Take(':') && sc.Digits(2, mi) && sc.Take(':') && sc.Digits(2, se)))
        return Bad(text);
    // The fields are checked before a DateTime is built from them. A second of 60 is refused, so
    // leap seconds cannot be read.
    if (!DateTime::IsValidDate(y, mo, d) || h > 23 || mi > 59 || se > 59) return Bad(text);
    int64_t fraction = 0;
    if (sc.Take('.') && !sc.Fraction(fraction)) return Bad(text);
    const int64_t ticks = DateTime(y, mo, d, h, mi, se).Ticks() + fraction;

    // Text that ends here names no zone, so the value is kept as written and localOffset plays no
    // part.
    if (sc.AtEnd()) return Result<DateTime>::Ok(DateTime(ticks, DateTimeKind::Unspecified));
    if (sc.Take('Z')) {
        if (!sc.AtEnd()) return Bad(text);
        return Result<DateTime>::Ok(DateTime(ticks, DateTimeKind::Utc));
    }
    // The sign has to be looked at before Take moves past it.
    const bool negative = !sc.AtEnd() && sc.s[sc.pos] == '-';
    if (!sc.Take('+') && !sc.Take('-')) return Bad(text);
    int32_t oh, om;
    if (!(sc.Digits(2, oh) && sc.Take(':') && sc.Digits(2, om)) || !sc.AtEnd() || oh > 14 || om > 59) return Bad(text);
    const int64_t offset = (negative ? -1 : 1) * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute);
    // Goes to UTC and then to the current offset: 12:00 at "+01:00" is 11:00 UTC, which at a local
    // offset of -05:00 gives 06:00.
    const int64_t local = ticks - offset + localOffset.Ticks();
    // The shift can leave the calendar at either end: 0001-01-01T00:00:00+01:00 read at offset
    // zero would be an hour before tick 0.
    if (local < 0 || local > DateTime::MaxTicks)
        return Result<DateTime>::Fail(
            fmt::format("\"{}\" is outside the representable dates at the local offset", ForLog(text)));
    return Result<DateTime>::Ok(DateTime(local, DateTimeKind::Local));
}

std::string FormatTimeSpan(TimeSpan value) {
    return value.ToString();
}

Result<TimeSpan> ParseTimeSpan(std::string_view text) {
    const auto bad = [&] {
        return Result<TimeSpan>::Fail(
            fmt::format("\"{}\" is not a time span of the form [-][d.]hh:mm:ss[.fffffff]", ForLog(text)));
    };
    Scanner sc{text};
    const bool negative = sc.Take('-');
    // Days: the digits before a '.', when the text has a '.' before its first ':'.
    uint64_t days = 0;
    const size_t colon = text.find(':');
    const size_t dot = text.find('.');
    // In "1.02:03:04.5" the first '.' comes before the first ':', so it ends the days; in
    // "02:03:04.5" it comes after and starts the fraction.
    if (dot != text.npos && colon != text.npos && dot < colon) {
        // A '.' at the start or right after the sign has no day digits before it.
        if (sc.pos == dot) return bad();
        for (; sc.pos < dot; ++sc.pos) {
            const char c = text[sc.pos];
            // Testing before the multiplication keeps days * 10 + 9 within 64 unsigned bits,
            // however many digits follow. The real bound on days is checked further down.
            if (c < '0' || c > '9' || days > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) / 10)
                return bad();
            days = days * 10 + static_cast<uint64_t>(c - '0');
        }
        ++sc.pos;
    }
    int32_t h, m, s;
    if (!(sc.Digits(2, h) && sc.Take(':') && sc.Digits(2, m) && sc.Take(':') && sc.Digits(2, s)) || h > 23 || m > 59 ||
        s > 59)
        return bad();
    int64_t fraction = 0;
    if (sc.Take('.') && !sc.Fraction(fraction)) return bad();
    if (!sc.AtEnd()) return bad();
    // Largest magnitude: that of the most negative span, one tick more than the positive limit.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    const uint64_t dayTicks = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    // Dividing the limit, instead of multiplying days first, keeps the product below from
    // overflowing.
    if (days > limit / dayTicks) return bad();
    const uint64_t rest = static_cast<uint64_t>(h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute +
                                                s * TimeSpan::TicksPerSecond + fraction);
    const uint64_t total = days * dayTicks;
    // The same care for the sum: rest is less than one day, so limit - rest cannot wrap, whereas
    // total + rest might pass the limit.
    if (total > limit - rest) return bad();
    const uint64_t magnitude = total + rest;
    // The negation is done unsigned because the most negative span has no positive int64_t
    // counterpart: a magnitude of 2^63 stays 2^63 and converts to the int64_t minimum.
    const int64_t ticks = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return Result<TimeSpan>::Ok(TimeSpan(ticks));
}

}  // namespace Engine::Storage
