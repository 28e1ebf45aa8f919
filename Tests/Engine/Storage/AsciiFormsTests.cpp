// The three ASCII forms of a text (a copy, bytes, in place) agree, ill-formed UTF-8 included.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Storage/TextEncoding.h"

using namespace Engine::Storage;

// ToAscii's copy is the reference that MakeAscii and ToAsciiBytes must match, for empty, plain,
// multi-byte, cut-off and surrogate input. Agreement alone would let all three be wrong together,
// so the end pins one result: the two bytes of the accented letter become a single '?'.
TEST(AsciiForms, InPlaceAndBytesGiveTheSameTextAsTheCopy) {
    for (const std::string& text : {std::string(""), std::string("plain"), std::string("Caf\xc3\xa9 \xe2\x98\x95!"),
                                    std::string("\xf0\x9f\x98\x80 end"), std::string("bad \xff\xc3( \xe2\x82 x"),
                                    std::string("\xed\xa0\x80 surrogate"), std::string("\xc3")}) {
        SCOPED_TRACE(text);
        const std::string copy = ToAscii(text);
        std::string inPlace = text;
        MakeAscii(inPlace);
        EXPECT_EQ(inPlace, copy);
        const auto bytes = ToAsciiBytes(text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), copy);
    }
    std::string cafe = "Caf\xc3\xa9";
    MakeAscii(cafe);
    EXPECT_EQ(cafe, "Caf?");
}
