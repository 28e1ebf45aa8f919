// The streamed text of a value is the text of its tree: ToSaveJson writes straight into a
// string, and must give exactly what DumpJson(ToJson(...)) gives.
#include <gtest/gtest.h>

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

// Has no table of names, unlike Named, so the two enums take different routes through both
// writers.
enum class Level : int32_t { Low = 1, High = 7 };
enum class Named : int32_t { One, Two };

// The test fills this by position, so the order of the fields matters.
struct Leaf {
    float f = 0;
    double d = 0;
    std::string s;
    template <class V>
    void Save(V& v) {
        v("f", f)("d", d)("s", s);
    }
};

// Only the equality of two texts is checked, so a member can be added here without changing an
// expected string. It must also be passed to v in Save, or it is not covered.
struct Tree {
    bool b = true;
    int8_t i8 = -3;
    uint64_t u64 = std::numeric_limits<uint64_t>::max();
    int64_t i64 = std::numeric_limits<int64_t>::min();
    Level level = Level::High;
    Named named = Named::Two;
    DateTime utc = DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Utc).AddTicks(5000000);
    DateTime local = DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Local);
    TimeSpan span = TimeSpan(1, 2, 3, 4);
    Vec3 position{1.5f, -2, 0.1f};
    Vec2Int cell{-4, 9};
    std::vector<Leaf> leaves;
    std::map<int32_t, std::vector<float>> byHash;
    OrderedMap<std::string, std::optional<int32_t>> maybe;
    // Keys of every integer kind: written as names straight from their digits.
    std::map<Level, int32_t> byLevel{{Level::Low, 1}, {Level::High, 2}};
    std::map<uint64_t, bool> byBig{{0, false}, {std::numeric_limits<uint64_t>::max(), true}};
    std::map<int8_t, int32_t> bySmall{{std::numeric_limits<int8_t>::min(), 1}, {-1, 2}, {0, 3}};
    std::unique_ptr<Leaf> extra;
    std::shared_ptr<Leaf> none;
    Json any = Json::parse(R"({"x":[1,2.5,"y",null,true]})");
    // The empty inner list checks brackets with nothing between them.
    std::vector<std::vector<Named>> nested{{Named::One}, {}};
    template <class V>
    void Save(V& v) {
        v("b", b)("i8", i8)("u64", u64)("i64", i64)("level", level)("named", named)("utc", utc)("local", local);
        v("span", span)("position", position)("cell", cell)("leaves", leaves)("byHash", byHash)("maybe", maybe);
        v("extra", extra)("none", none)("any", any)("nested", nested)("byLevel", byLevel)("byBig", byBig);
        v("bySmall", bySmall);
    }
};

}  // namespace

// Gives Named its texts "one" and "two". The specialization has to come before the test, because
// using the template for Named first would make a later specialization ill-formed.
template <>
struct Engine::Storage::JsonEnumNames<Named> {
    static constexpr std::pair<Named, std::string_view> Names[] = {{Named::One, "one"}, {Named::Two, "two"}};
};

TEST(JsonText, TheStreamedTextOfEveryFormIsTheTextOfItsTree) {
    const JsonOptions options{TimeSpan(1, 0, 0)};
    Random random(31);
    Tree tree;
    // The string mixes characters that need escapes, a well-formed two-byte character and a stray
    // ff byte that must be replaced, so both writers have to agree on all three.
    tree.extra = std::make_unique<Leaf>(Leaf{0.1f, 1e300, "q\"\\\n\x01\xc3\xa9\xff"});
    tree.maybe.insert_or_assign("a", 3);
    // An empty optional inside a map keeps its key and has null as its value.
    tree.maybe.insert_or_assign("b", std::nullopt);
    // Floats and doubles of every size, and the three that are not numbers.
    for (int i = 0; i < 2000; ++i) {
        // Raw bits reach all exponents and may also give NaN or infinity, so nothing is filtered
        // out here.
        uint32_t fbits = static_cast<uint32_t>(random.NextU64());
        uint64_t dbits = random.NextU64();
        float f;
        double d;
        std::memcpy(&f, &fbits, sizeof f);
        std::memcpy(&d, &dbits, sizeof d);
        tree.leaves.push_back(Leaf{f, d, std::to_string(i)});
        tree.byHash[static_cast<int32_t>(random.NextU64())].push_back(random.Range(-1e6f, 1e6f));
    }
    for (const float special : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(), 0.0f, -0.0f, 1e-7f, 3.0f, 123456789.0f})
        tree.leaves.push_back(Leaf{special, static_cast<double>(special), ""});
    // Both sides need the same options, since the local date-time is written with their offset.
    EXPECT_EQ(ToSaveJson(tree, options), DumpJson(ToJson(tree, options)));
}
