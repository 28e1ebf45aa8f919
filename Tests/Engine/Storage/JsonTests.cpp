// JSON value forms of saved records: exact golden texts for what is written, and tolerant but
// strict-typed reading of what comes back.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Storage/JsonRecord.h"

using namespace Engine::Core;
using namespace Engine::Storage;

namespace {

// Shared by the tests here except the local date-time one, which passes offsets of its own.
const JsonOptions Utc{};  // no local offset

// The same Save serves both directions: ToSaveJson and FromSaveJson each hand it a visitor, and
// the visitor decides whether a member is written or assigned. That is why Save is a template and
// takes its members as non-const.
struct SaveData {
    TimeSpan playTime;
    DateTime saveDate;
    OrderedMap<std::string, std::string> data;
    std::optional<std::string> userId;
    template <class V>
    void Save(V& v) {
        // The strings are the JSON member names and the order of the calls is the order of the
        // text. Renaming or reordering one changes the saved form and breaks the golden texts
        // below.
        v("playTime", playTime)("saveDate", saveDate)("data", data)("userId", userId);
    }
};

// The defaults are neither zero nor empty, so a test can tell a member that kept its default from
// one that was merely cleared.
struct Cell {
    int32_t level = 1;
    std::string name = "desk";
    template <class V>
    void Save(V& v) {
        v("level", level)("name", name);
    }
};

// The negative value shows that an enum without a table of names is written as its signed number,
// as a value (-3) and as a map key ("-3").
enum class Mood : int32_t { Calm = 0, Angry = -3 };

// The golden text in EveryValueForm is built from these defaults, so a new member or a changed
// default has to be matched there. Integer members sit at the limits of their types, where a
// conversion through a narrower type, or through double, would lose digits.
struct Everything {
    bool flag = true;
    int64_t smallest = std::numeric_limits<int64_t>::min();
    uint64_t largest = std::numeric_limits<uint64_t>::max();
    int32_t i32 = std::numeric_limits<int32_t>::min();
    uint32_t u32 = std::numeric_limits<uint32_t>::max();
    uint16_t u16 = 65535;
    int8_t i8 = -128;
    Mood mood = Mood::Angry;
    // A whole number in a floating member keeps a point, 60.0, which tells it apart from an
    // integer in the text.
    float interval = 60.0f;
    // The float and the double next to it must both give 0.1. Widening the float to double before
    // formatting would give 0.10000000149011612.
    float ratio = 0.1f;
    double precise = 0.1;
    // JSON has no number for these three values, so they are written as the strings "NaN",
    // "Infinity" and "-Infinity" and read back from them.
    float nan = std::numeric_limits<float>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    float negInf = -std::numeric_limits<float>::infinity();
    Vec3 position{1.5f, -2, 0};
    Vec2Int tile{3, -4};
    // Integer keys become quoted member names. A std::map is walked in key order, so "-7" comes
    // before "12".
    std::map<int32_t, uint32_t> byHash{{-7, 1}, {12, 2}};
    std::map<Mood, bool> moods{{Mood::Angry, true}};
    std::vector<Cell> cells{Cell{2, "a"}};
    // An empty pointer or optional is written as null, while a pointer that holds an object is
    // written as that object, with nothing to mark the pointer.
    std::unique_ptr<Cell> none;
    std::shared_ptr<Cell> some = std::make_shared<Cell>();
    std::optional<int32_t> maybe;
    template <class V>
    void Save(V& v) {
        v("flag", flag)("smallest", smallest)("largest", largest)("i32", i32)("u32", u32)("u16", u16)("i8", i8);
        v("mood", mood)("interval", interval)("ratio", ratio)("precise", precise)("nan", nan)("inf", inf);
        v("negInf", negInf)("position", position)("tile", tile)("byHash", byHash)("moods", moods)("cells", cells);
        v("none", none)("some", some)("maybe", maybe);
    }
};

struct Derived : Cell {
    bool extra = false;
    template <class V>
    void Save(V& v) {
        // The base passes its members to the same visitor, so they land in the same object, ahead
        // of extra, and not in a nested one.
        Cell::Save(v);
        v("extra", extra);
    }
};

// Expects the read to fail and returns its message for an exact comparison. T appears in no
// parameter, so each call has to name it. A read that succeeds marks the test as failed but does
// not stop it.
template <class T>
std::string ReadError(std::string_view text) {
    T value{};
    std::string error;
    EXPECT_FALSE(FromSaveJson(text, value, &error, Utc)) << text;
    return error;
}

}  // namespace

TEST(JsonGolden, FreshDocumentHasItsFourMembersInDeclaredOrder) {
    SaveData doc;
    doc.userId = "u1";
    EXPECT_EQ(ToSaveJson(doc, Utc),
              R"({"playTime":"00:00:00","saveDate":"0001-01-01T00:00:00","data":{},"userId":"u1"})");
    // An empty optional is still written, as null; the member is not left out.
    doc.userId.reset();
    // Added before "alpha" so that insertion order and alphabetical order differ. This value is
    // replaced below and never reaches the expected text.
    doc.data["zeta"] = R"({"a":"say \"hi\""})";
    doc.data["alpha"] = "1";
    doc.data["zeta"] = "true";  // assigning again keeps the first place
    // One day, two hours, three minutes and four seconds give "1.02:03:04". With no whole days the
    // day part is dropped, as in "00:00:00" above.
    doc.playTime = TimeSpan(1, 2, 3, 4);
    // The Utc kind adds the Z; the default date above is written without any suffix.
    doc.saveDate = DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(ToSaveJson(doc, Utc),
              R"({"playTime":"1.02:03:04","saveDate":"2026-12-25T10:00:00Z","data":{"zeta":"true","alpha":"1"},)"
              R"("userId":null})");
}

TEST(JsonGolden, EveryValueForm) {
    EXPECT_EQ(ToSaveJson(Everything{}, Utc),
              R"({"flag":true,"smallest":-9223372036854775808,"largest":18446744073709551615,"i32":-2147483648,)"
              R"("u32":4294967295,"u16":65535,"i8":-128,"mood":-3,"interval":60.0,"ratio":0.1,"precise":0.1,)"
              R"("nan":"NaN","inf":"Infinity","negInf":"-Infinity","position":{"x":1.5,"y":-2.0,"z":0.0},)"
              R"("tile":{"x":3,"y":-4},"byHash":{"-7":1,"12":2},"moods":{"-3":true},"cells":[{"level":2,"name":"a"}],)"
              R"("none":null,"some":{"level":1,"name":"desk"},"maybe":null})");
    EXPECT_EQ(ToSaveJson(Derived{}, Utc), R"({"level":1,"name":"desk","extra":false})");
}

TEST(JsonGolden, EverythingReadsBackAsWritten) {
    Everything written;
    written.flag = false;
    written.cells.push_back(Cell{7, "b"});
    // The two pointers swap roles against their defaults: the read has to create an object where
    // the default has none, and drop one where the default has one.
    written.none = std::make_unique<Cell>(Cell{9, "n"});
    written.some.reset();
    written.maybe = 5;
    const std::string text = ToSaveJson(written, Utc);
    Everything read;
    // Takes away the default cell, so both cells in the result must come from the text.
    read.cells.clear();
    std::string error;
    ASSERT_TRUE(FromSaveJson(text, read, &error, Utc)) << error;
    // Comparing texts covers all members at once, including the NaN, which would fail a comparison
    // by value because it is not equal to itself.
    EXPECT_EQ(ToSaveJson(read, Utc), text);
    EXPECT_TRUE(std::isnan(read.nan));
    EXPECT_EQ(read.negInf, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.smallest, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(read.largest, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(read.byHash.at(-7), 1u);
    ASSERT_TRUE(read.none);
    EXPECT_EQ(read.none->level, 9);
    EXPECT_FALSE(read.some);
}

// The value is held as a double in either case; asFloat says whether it is narrowed before it is
// written.
struct NumberCase {
    double value;
    bool asFloat;
    const char* text;
};

TEST(JsonNumbers, ShortestTextWithPointZeroOnWholeNumbers) {
    // Some cases lie on either side of the change to exponent form: 1e14 is written out in full
    // and 1e15 is not; 1e-5 is written out and 1.5e-7 is not.
    const NumberCase cases[] = {
        {0.1, true, "0.1"},
        {60.0, true, "60.0"},
        {0.5, true, "0.5"},
        {-0.0, true, "-0.0"},
        {123456.79, true, "123456.79"},
        {16777216.0, true, "16777216.0"},
        {2092641536.0, true, "2092641500.0"},  // the float's eight digits, not the exact integer
        {1e-5, true, "0.00001"},
        {1.5e-7, true, "1.5e-07"},
        {1e20, true, "1e+20"},
        {3.4028234663852886e38, true, "3.4028235e+38"},
        {0.1, false, "0.1"},
        {1.0 / 3.0, false, "0.3333333333333333"},
        {1e14, false, "100000000000000.0"},
        {1e15, false, "1e+15"},
        {5e-324, false, "5e-324"},
        {std::numeric_limits<double>::max(), false, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        // The cast selects the float form, whose digits need only identify the nearest float, so
        // they can be fewer than the same value needs as a double.
        const std::string text = c.asFloat ? ToSaveJson(static_cast<float>(c.value), Utc) : ToSaveJson(c.value, Utc);
        EXPECT_EQ(text, c.text) << (c.asFloat ? "float " : "double ") << c.value;
    }
}

TEST(JsonNumbers, FloatsRoundTripBitForBitAsTheirOwnShortestDigits) {
    Random random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bits, not random values in a range, reach all magnitudes, including subnormal
        // numbers and both signs.
        const auto bits = static_cast<uint32_t>(random.NextU64());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN and the infinities are written as quoted strings, which the digit comparison below
        // could not parse.
        if (!std::isfinite(f)) continue;
        const std::string text = ToSaveJson(f, Utc);
        float back = 0;
        ASSERT_TRUE(FromSaveJson(text, back, nullptr, Utc)) << text;
        // Compares bytes because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&f, &back, sizeof f), 0) << text;
        // The same significant digits as the float's own shortest form.
        char buf[32];
        // Without a precision, to_chars gives the shortest digits that read back to the same
        // float. It adds no terminating zero, so the string is built from the end pointer.
        const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
        const std::string own(buf, r.ptr);
        // Reduces a scientific text to its digits: "-1.5e-07" becomes "15". Sign and exponent can
        // be dropped because the byte comparison has already covered them.
        const auto mantissa = [](std::string s) {
            s = s.substr(0, s.find('e'));
            std::erase(s, '.');
            std::erase(s, '-');
            return s;
        };
        // Reading the text as a double and printing that again strips padding zeros:
        // "2092641500.0" gives 2.0926415e+09 and so 20926415, the float's own digits. A text made
        // from the widened double would carry extra digits and fail.
        double parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        char buf2[32];
        const auto r2 = std::to_chars(buf2, buf2 + sizeof buf2, parsed, std::chars_format::scientific);
        ASSERT_EQ(mantissa(std::string(buf2, r2.ptr)), mantissa(own)) << text;
    }
}

TEST(JsonNumbers, IntegersReadOnlyWithinTheirRange) {
    uint8_t u8 = 0;
    EXPECT_TRUE(FromSaveJson("255", u8, nullptr, Utc));
    EXPECT_EQ(u8, 255);
    int32_t i32 = 0;
    EXPECT_TRUE(FromSaveJson("3.0", i32, nullptr, Utc));  // a whole float from another writer
    EXPECT_EQ(i32, 3);
    int64_t i64 = 0;
    EXPECT_TRUE(FromSaveJson("-9223372036854775808", i64, nullptr, Utc));
    EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());

    EXPECT_EQ(ReadError<uint8_t>("256"), "256 is out of range for an unsigned 8-bit integer");
    EXPECT_EQ(ReadError<uint32_t>("-1"), "-1 is out of range for an unsigned 32-bit integer");
    EXPECT_EQ(ReadError<int64_t>("9223372036854775808"),
              "9223372036854775808 is out of range for a signed 64-bit integer");
    // A fraction is a type error, unlike 3.0 above, which has a whole value.
    EXPECT_EQ(ReadError<int32_t>("1.5"), "expected an integer, found a number");
    // 1e300 is whole, so the range check is what refuses it. The message shows the number as
    // formatted again, 1e+300, not as it stood in the text.
    EXPECT_EQ(ReadError<int32_t>("1e300"), "1e+300 is out of range for a signed 32-bit integer");
    EXPECT_EQ(ReadError<int32_t>("\"7\""), "expected an integer, found a string");
    // The spelling is exact: "NaN" is read as a number, "nan" is just a string.
    EXPECT_EQ(ReadError<float>("\"nan\""), "expected a number, found a string");
}

TEST(JsonStrings, EscapesAndIllFormedUtf8) {
    EXPECT_EQ(ToSaveJson(std::string("q\"b\\n\n\r\t\b\f\x01\x1f/\x7f\xc3\xa9"), Utc),
              "\"q\\\"b\\\\n\\n\\r\\t\\b\\f\\u0001\\u001f/\x7f\xc3\xa9\"");
    // Each ill-formed sequence becomes one U+FFFD; the text is still written.
    EXPECT_EQ(ToSaveJson(std::string("ok\xff\xc3(\xe2\x82"), Utc), "\"ok\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\"");
    std::string back;
    ASSERT_TRUE(FromSaveJson("\"a\\u00e9\\ud83d\\ude00\"", back, nullptr, Utc));
    EXPECT_EQ(back, "a\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(JsonReading, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Cell cell;
    ASSERT_TRUE(FromSaveJson(R"({"unknown":[1,{"deep":null}],"name":"board"})", cell, nullptr, Utc));
    EXPECT_EQ(cell.level, 1);
    EXPECT_EQ(cell.name, "board");
    // Any member order.
    SaveData doc;
    ASSERT_TRUE(FromSaveJson(R"({"userId":"u","data":{"b":"2","a":"1"},"playTime":"00:12:40"})", doc, nullptr, Utc));
    EXPECT_EQ(doc.playTime, TimeSpan(0, 12, 40));
    EXPECT_EQ(doc.saveDate.Ticks(), 0);
    EXPECT_EQ(doc.data.begin()->first, "b");  // the order of the text
    EXPECT_EQ(doc.userId, "u");
}

TEST(JsonReading, NestedNullsTakeDefaults) {
    // Null gives the default of the member's type, not the one its owner sets: cells loses its
    // initial element, some loses its Cell, and position becomes Vec3{} instead of (1.5, -2, 0).
    Everything e;
    ASSERT_TRUE(
        FromSaveJson(R"({"cells":null,"some":null,"position":null,"maybe":null,"byHash":null})", e, nullptr, Utc));
    EXPECT_TRUE(e.cells.empty());
    EXPECT_FALSE(e.some);
    EXPECT_EQ(e.position, Vec3{});
    EXPECT_TRUE(e.byHash.empty());
    std::vector<Cell> cells;
    // A null element still counts: the list gets one Cell with its own defaults.
    ASSERT_TRUE(FromSaveJson("[null]", cells, nullptr, Utc));
    EXPECT_EQ(cells.at(0).name, "desk");
}

TEST(JsonReading, NullForAnObjectRecordReadsAsNoObject) {
    // Starts away from the defaults to show that a failed read resets the target: level goes from
    // 5 back to 1.
    Cell cell{5, "kept?"};
    std::string error;
    EXPECT_FALSE(FromSaveJson("null", cell, &error, Utc));
    EXPECT_EQ(cell.level, 1);
    EXPECT_EQ(cell.name, "desk");
    EXPECT_FALSE(error.empty());
    std::vector<int> list{1};
    // A null list is refused at the top level, although a null list member reads as empty.
    EXPECT_FALSE(FromSaveJson("null", list, nullptr, Utc));
    // Where null is a value of the type, it is one.
    std::optional<Cell> maybe = Cell{};
    EXPECT_TRUE(FromSaveJson("null", maybe, nullptr, Utc));
    EXPECT_FALSE(maybe);
}

struct ErrorCase {
    const char* text;
    const char* error;
};

TEST(JsonReading, WrongTypesNameTheMemberPath) {
    // Paths join members with dots and put array indexes and integer map keys in plain brackets. A
    // path is left out when the top-level value itself has the wrong type.
    const ErrorCase cases[] = {
        {R"({"flag":1})", "flag: expected a boolean, found an integer"},
        {R"({"cells":[{"level":1},{"level":"high"}]})", "cells[1].level: expected an integer, found a string"},
        {R"({"byHash":{"5":"x"}})", "byHash[5]: expected an integer, found a string"},
        {R"({"byHash":{"five":1}})", "byHash[five]: the key \"five\" is not a 32-bit integer"},
        {R"({"some":{"name":3}})", "some.name: expected a string, found an integer"},
        {R"({"position":{"x":"left"}})", "position.x: expected a number, found a string"},
        {R"({"cells":{}})", "cells: expected an array, found an object"},
        {R"({"some":[]})", "some: expected an object, found an array"},
        {R"([])", "expected an object, found an array"},
    };
    for (const auto& c : cases) {
        Everything e;
        // Set to the opposite of the default, so the check after the read can see that the target
        // was reset.
        e.flag = false;
        std::string error;
        EXPECT_FALSE(FromSaveJson(c.text, e, &error, Utc)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(e.flag) << "a failed read leaves the default";
    }
    // Text keys are quoted inside the brackets, unlike integer keys.
    EXPECT_EQ(ReadError<SaveData>(R"({"data":{"x":1}})"), "data[\"x\"]: expected a string, found an integer");
    EXPECT_EQ(ReadError<SaveData>(R"({"saveDate":"yesterday"})"),
              "saveDate: \"yesterday\" is not a date-time of the form yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]");
}

TEST(JsonReading, MalformedTextIsAnErrorNamingThePlace) {
    // Among these are an empty text, unclosed objects, a trailing comma, a bad escape, a missing
    // comma, a second value after the first and a byte that is not UTF-8.
    for (const char* text : {"", "{", "{\"level\": 1", "{\"level\": 1,}", "nul", "\"\\x\"", "[1 2]", "{}{}", "\xff"}) {
        Cell cell;
        std::string error;
        EXPECT_FALSE(FromSaveJson(text, cell, &error, Utc)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
    // One level too many: with a limit of 256, the 257th opening bracket stands at offset 256,
    // counted from zero, which is the place the message names.
    const std::string deep = std::string(MaxJsonDepth + 1, '[') + std::string(MaxJsonDepth + 1, ']');
    // Json accepts a value of any shape, so only the depth can make this read fail.
    Json any;
    std::string error;
    EXPECT_FALSE(FromSaveJson(deep, any, &error, Utc));
    EXPECT_EQ(error, "nesting deeper than 256 levels at offset 256");
    EXPECT_TRUE(FromSaveJson(std::string(MaxJsonDepth, '[') + std::string(MaxJsonDepth, ']'), any, nullptr, Utc));
}

TEST(JsonTopLevel, PlainValuesAndContainers) {
    EXPECT_EQ(ToSaveJson(true, Utc), "true");
    EXPECT_EQ(ToSaveJson(uint32_t{7}, Utc), "7");
    EXPECT_EQ(ToSaveJson(std::string("a"), Utc), "\"a\"");
    EXPECT_EQ(ToSaveJson(std::unique_ptr<Cell>(), Utc), "null");
    // The elements of vector<bool> are proxies and not bool references, so this container needs a
    // check of its own.
    EXPECT_EQ(ToSaveJson(std::vector<bool>{true, false}, Utc), "[true,false]");
    // Keeps insertion order, 5 before -2, where a std::map would sort them.
    OrderedMap<int32_t, float> m;
    m[5] = 1.0f;
    m[-2] = 0.25f;
    EXPECT_EQ(ToSaveJson(m, Utc), R"({"5":1.0,"-2":0.25})");

    bool b = false;
    EXPECT_TRUE(FromSaveJson("true", b, nullptr, Utc));
    EXPECT_TRUE(b);
    EXPECT_FALSE(FromSaveJson("null", b, nullptr, Utc));
    OrderedMap<int32_t, float> back;
    ASSERT_TRUE(FromSaveJson(R"({"5":1.0,"-2":0.25})", back, nullptr, Utc));
    EXPECT_EQ(back, m);
}

TEST(JsonDateTimes, LocalValuesUseTheGivenOffset) {
    const JsonOptions plusOne{TimeSpan(1, 0, 0)};
    // The fraction is written without trailing zeros, so half a second is ".5".
    const DateTime local = DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Local).AddSeconds(0.5);
    EXPECT_EQ(ToSaveJson(local, plusOne), "\"2026-12-25T10:00:00.5+01:00\"");
    DateTime back;
    // 10:00:00.5 at +01:00 is 09:00:00.5 in UTC and 12:00:00.5 at the reader's +03:00, hence the
    // two hours added in the comparison below.
    ASSERT_TRUE(FromSaveJson("\"2026-12-25T10:00:00.5+01:00\"", back, nullptr, JsonOptions{TimeSpan(3, 0, 0)}));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back, local.AddHours(2));
}
