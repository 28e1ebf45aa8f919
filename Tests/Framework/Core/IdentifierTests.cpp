#include <gtest/gtest.h>

#include "Framework/Core/Identifier.h"
#include "Framework/Core/IdentifierHash.h"
#include "Framework/Core/NoIdentifier.h"

using namespace Framework::Core;

namespace {
// The hash as the save format defines it, written straight from its definition.
int32_t Reference(std::u16string_view s) {
    uint32_t h1 = 5381, h2 = 5381;
    size_t i = 0;
    while (true) {
        if (i >= s.size() || s[i] == 0) break;
        h1 = (h1 * 33) ^ s[i];
        if (i + 1 >= s.size() || s[i + 1] == 0) break;
        h2 = (h2 * 33) ^ s[i + 1];
        i += 2;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}
}  // namespace

struct HashCase {
    const char* name;
    std::string utf8;
    std::u16string units;
};

class IdentifierHashes : public ::testing::TestWithParam<HashCase> {};

TEST_P(IdentifierHashes, MatchTheSaveFormat) {
    const auto& c = GetParam();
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
    EXPECT_EQ(changed.Hash(), 1099313834);

    const auto& none = NoIdentifier::Instance();
    EXPECT_EQ(&none, &NoIdentifier::Instance());
    EXPECT_EQ(none.Id(), "");
    EXPECT_TRUE(none.Equals(0));
    EXPECT_TRUE(none.Equals(""));
    EXPECT_FALSE(none.Equals(gold));
}
