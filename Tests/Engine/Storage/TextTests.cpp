// GUID texts, UTF-8 decoding and the ASCII form of saved texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Storage/Guid.h"
#include "Engine/Storage/TextEncoding.h"

using namespace Engine::Core;
using namespace Engine::Storage;

namespace {
// Returns the same 64 bits on each draw, which makes the generated GUID predictable.
struct Fixed : IRandom {
    uint64_t value;
    explicit Fixed(uint64_t v) : value(v) {}
    uint64_t NextU64() override { return value; }
};
}  // namespace

TEST(Guid, VersionAndVariantBitsAreForcedOverTheRandomOnes) {
    // All zeros show which bits are forced to one, and all ones show which are forced to zero. The
    // version digit is 4 both times; the variant digit becomes 8 or b, because only its top two
    // bits are fixed, to 10.
    Fixed zeros(0), ones(~0ull);
    EXPECT_EQ(NewGuid(zeros), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(NewGuid(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    Random random(11);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = NewGuid(random);
        EXPECT_TRUE(IsGuidV4(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
    // In turn: empty, one digit short, version 3, variant c, a hyphen replaced by a digit so that
    // the length is still 36, and upper-case digits.
    for (const char* bad : {"", "00000000-0000-4000-8000-00000000000", "00000000-0000-3000-8000-000000000000",
                            "00000000-0000-4000-c000-000000000000", "0000000000000-4000-8000-000000000000",
                            "ABCDEF00-0000-4000-8000-000000000000"})
        EXPECT_FALSE(IsGuidV4(bad)) << bad;
}

struct TextCase {
    const char* name;
    std::string input;
    std::string ascii;
    std::string decoded;
};

TEST(TextEncoding, OneReplacementPerCharacterOrIllFormedSequence) {
    const std::string fffd = "\xEF\xBF\xBD";
    // Replacements count characters or ill-formed sequences, not bytes: e2 82 is a valid beginning
    // cut short and gives one. In c0 af, ed a0 80 and f4 90 80 80 the first two bytes can never go
    // together, so each byte gives one of its own.
    const TextCase cases[] = {
        {"ascii", "Desk #1\t~", "Desk #1\t~", "Desk #1\t~"},
        {"two-byte", "caf\xc3\xa9", "caf?", "caf\xc3\xa9"},
        {"three-byte", "\xe6\x97\xa5\xe6\x9c\xac", "??", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"four-byte (a surrogate pair in UTF-16)", "a\xf0\x9f\x98\x80z", "a?z", "a\xf0\x9f\x98\x80z"},
        {"stray byte", "a\xffz", "a?z", "a" + fffd + "z"},
        {"truncated at the end", "a\xc3", "a?", "a" + fffd},
        {"truncated three-byte", "\xe2\x82z", "?z", fffd + "z"},
        {"overlong", "\xc0\xaf", "??", fffd + fffd},
        {"encoded surrogate", "\xed\xa0\x80", "???", fffd + fffd + fffd},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "????", fffd + fffd + fffd + fffd},
        {"replacement character itself", fffd, "?", fffd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToAscii(c.input), c.ascii) << c.name;
        EXPECT_EQ(DecodeUtf8(c.input), c.decoded) << c.name;
        EXPECT_TRUE(IsValidUtf8(c.decoded)) << c.name;
        // Input is valid exactly when decoding leaves it unchanged. A replacement character
        // already in the input is therefore valid.
        EXPECT_EQ(IsValidUtf8(c.input), c.input == c.decoded) << c.name;
    }
}

// Outside text in a log line: characters kept, ill-formed sequences replaced, every control
// character escaped, so the line is valid UTF-8 and stays one line.
TEST(TextEncoding, ForLogKeepsCharactersReplacesIllFormedSequencesAndEscapesControls) {
    const std::string fffd = "\xef\xbf\xbd";
    const std::pair<std::string, std::string> cases[] = {
        {"Desk #1 caf\xc3\xa9 \xe2\x98\x95", "Desk #1 caf\xc3\xa9 \xe2\x98\x95"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0end", 7), "nul\\u0000end"},
        {"\x1b[31mred\x7f", "\\u001b[31mred\\u007f"},
        {"c1 \xc2\x85 next line", "c1 \\u0085 next line"},
        {"cut \xc3", "cut " + fffd},
        {"\xff\xc0\xaf", fffd + fffd + fffd},
        {"\xed\xa0\x80", fffd + fffd + fffd},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ForLog(input), expected) << input;
        EXPECT_TRUE(IsValidUtf8(ForLog(input))) << input;
    }
}
