/*
 * Checks identifier hashes and text equality against answers worked out apart from the code under
 * test. Reference computes the hash from UTF-16 units written by hand, so the conversion from
 * UTF-8 and the hash itself are checked separately, and a few fixed numbers would reveal a mistake
 * made in both. Equality has two forms that must not be mixed up: identifiers compare by
 * case-sensitive hash, text compares with case folded. Folding is tested through Equals in both
 * directions, and then directly on the table.
 */
#include <gtest/gtest.h>

#include "Framework/Core/CaseFolding.h"
#include "Framework/Core/Identifier.h"
#include "Framework/Core/IdentifierHash.h"
#include "Framework/Core/NoIdentifier.h"

using namespace Framework::Core;

namespace {
// The hash as the save format defines it, written straight from its definition.
int32_t Reference(std::u16string_view s) {
    // Unsigned on purpose: the products overflow and must wrap modulo 2^32, which is undefined for
    // signed integers. Units take turns, so for "abc" h1 takes a and c while h2 takes b.
    uint32_t h1 = 5381, h2 = 5381;
    size_t i = 0;
    while (true) {
        // The end of the text and a 0 unit stop the walk alike, at either place of a pair.
        if (i >= s.size() || s[i] == 0) break;
        h1 = (h1 * 33) ^ s[i];
        if (i + 1 >= s.size() || s[i + 1] == 0) break;
        h2 = (h2 * 33) ^ s[i + 1];
        i += 2;
    }
    // For empty text both accumulators are still 5381, and 5381 + 5381 * 1566083941 wraps to
    // 371857150, the value the test of known values expects.
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}
}  // namespace

struct HashCase {
    const char* name;
    std::string utf8;
    // The UTF-16 units that utf8 has to turn into, given by hand and not converted.
    std::u16string units;
};

class IdentifierHashes : public ::testing::TestWithParam<HashCase> {};

TEST_P(IdentifierHashes, MatchTheSaveFormat) {
    const auto& c = GetParam();
    // Checked before the hash, so that a failure shows which half is wrong. The malformed byte FF
    // must become one U+FFFD, which gives even broken text a fixed hash.
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.units) << c.name;
    EXPECT_EQ(HashIdentifier(c.utf8), Reference(c.units)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Identifier, IdentifierHashes,
    ::testing::Values(HashCase{"empty", "", u""}, HashCase{"odd length", "abc", u"abc"},
                      HashCase{"even length", "gold", u"gold"}, HashCase{"non-ASCII", "caf\xC3\xA9", u"caf\u00E9"},
                      HashCase{"surrogate pair", "a\xF0\x9F\x90\xB6", std::u16string{u'a', char16_t(0xD83D), char16_t(0xDC36)}},
                      HashCase{"malformed byte", "a\xFF" "b", u"a\uFFFDb"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "odd length" becomes
        // odd_length.
        std::string n = info.param.name;
        for (auto& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

TEST(Identifier, KnownValuesAndEmbeddedNul) {
    EXPECT_EQ(HashIdentifier(""), 371857150);
    EXPECT_EQ(HashIdentifier("abc"), 1099313834);
    // An embedded 0 unit ends the walk.
    EXPECT_EQ(HashIdentifier(std::string("abc\0xyz", 7)), 1099313834);
    // The last unit of an odd-length text goes into the first accumulator only.
    EXPECT_NE(HashIdentifier("ab"), HashIdentifier("abc"));
}

TEST(Identifier, EqualityRules) {
    const Identifier gold("Gold"), lower("gold");
    EXPECT_TRUE(gold.Equals("GOLD"));   // text: ordinal, ignoring case
    EXPECT_FALSE(gold.Equals(lower));   // identifiers compare by hash, which is case-sensitive
    EXPECT_TRUE(gold.Equals(Identifier("Gold")));
    EXPECT_TRUE(gold.Equals(gold.Hash()));
    EXPECT_FALSE(gold.Equals(gold.Hash() + 1));
    EXPECT_EQ(static_cast<int32_t>(gold), HashIdentifier("Gold"));
    Identifier changed("a");
    changed.SetId("abc");
    // The hash follows the new text. One kept from construction would still be that of "a".
    EXPECT_EQ(changed.Hash(), 1099313834);

    const auto& none = NoIdentifier::Instance();
    EXPECT_EQ(&none, &NoIdentifier::Instance());
    EXPECT_EQ(none.Id(), "");
    // Its hash is 0, although hashing its empty text would give 371857150. It still equals empty
    // text by the text rule.
    EXPECT_TRUE(none.Equals(0));
    EXPECT_TRUE(none.Equals(""));
    EXPECT_FALSE(none.Equals(gold));
}

struct CaseCase {
    const char* name;
    std::string id, text;
    bool equal;
};

class IdentifierTextCase : public ::testing::TestWithParam<CaseCase> {};

// Text equality folds case over the whole of Unicode (one code point to one), and nothing more.
TEST_P(IdentifierTextCase, FollowsSimpleCaseFolding) {
    // Bad bytes must match exactly: FF differs from FE, so the comparison cannot rest on the
    // replacement character that the hash's conversion puts in for a bad byte.
    const auto& c = GetParam();
    EXPECT_EQ(Identifier(c.id).Equals(c.text), c.equal) << c.name;
    // Swapping the sides catches folding that is applied to only one of them.
    EXPECT_EQ(Identifier(c.text).Equals(c.id), c.equal) << c.name << " (the other way round)";
}

INSTANTIATE_TEST_SUITE_P(
    Identifier, IdentifierTextCase,
    ::testing::Values(
        CaseCase{"ascii", "Gold", "gOLD", true},
        CaseCase{"latin accent", "Caf\xC3\xA9", "CAF\xC3\x89", true},                  // é, É
        CaseCase{"latin extended A", "\xC4\x80", "\xC4\x81", true},                    // Ā, ā
        CaseCase{"greek final sigma", "\xCF\x82", "\xCE\xA3", true},                   // ς, Σ
        CaseCase{"cyrillic", "\xD0\x94\xD0\xBE\xD0\xBC", "\xD0\xB4\xD0\x9E\xD0\x9C", true},  // Дом, дОМ
        CaseCase{"kelvin sign", "\xE2\x84\xAA", "k", true},                            // K (U+212A)
        CaseCase{"long s", "\xC5\xBF", "S", true},                                     // ſ
        CaseCase{"capital sharp s folds simply", "\xE1\xBA\x9E", "\xC3\x9F", true},    // ẞ, ß
        CaseCase{"sharp s is not ss", "\xC3\x9F", "ss", false},
        CaseCase{"cherokee", "\xE1\x8E\xA0", "\xEA\xAD\xB0", true},                    // Ꭰ, ꭰ
        CaseCase{"beyond the basic plane", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},  // Deseret
        CaseCase{"dotted capital i has no simple folding", "\xC4\xB0", "i", false},  // İ
        CaseCase{"dotless i has no simple folding", "\xC4\xB1", "I", false},         // ı
        CaseCase{"different letters", "Gold", "Gems", false},
        CaseCase{"a longer text", "Gold", "Golde", false},
        CaseCase{"accent against none", "Caf\xC3\xA9", "CAFE", false},
        CaseCase{"the same bad byte", "a\xFF", "A\xFF", true},
        CaseCase{"a different bad byte", "a\xFF", "a\xFE", false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

// The generated table against code points whose folding is known, and the gaps between its runs.
TEST(Identifier, TheCaseFoldingTableMapsEachCodePointItHolds) {
    // Pairs of a code point and its folding. Points outside the table map to themselves, which is
    // tried right after a run ('[' follows 'Z'), inside a gap and at both ends of the range, 0 and
    // U+10FFFF. In alternating runs only every other point moves: U+0100 goes to U+0101, which
    // stays.
    const std::pair<char32_t, char32_t> cases[] = {
        {U'A', U'a'},           {U'Z', U'z'},           {U'[', U'['},           {U'a', U'a'},
        {U'\u00B5', U'\u03BC'},  // micro sign to mu
        {U'\u00D7', U'\u00D7'},  // the multiplication sign between the capitals
        {U'\u0100', U'\u0101'}, {U'\u0101', U'\u0101'}, {U'\u012E', U'\u012F'},
        {U'\u0130', U'\u0130'}, {U'\u0345', U'\u03B9'}, {U'\u1E9E', U'\u00DF'},
        {U'\u1F88', U'\u1F80'}, {U'\u2126', U'\u03C9'}, {U'\uFF21', U'\uFF41'},
        {U'\U0001E900', U'\U0001E922'}, {U'\U0010FFFF', U'\U0010FFFF'}, {0, 0}};
    for (auto [from, to] : cases)
        EXPECT_EQ(static_cast<uint32_t>(SimpleCaseFold(from)), static_cast<uint32_t>(to)) << std::hex << static_cast<uint32_t>(from);
}
