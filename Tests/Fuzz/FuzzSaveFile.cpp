// Save files are outside input: whatever the bytes, decrypting and reading them either gives a
// record or an error; it never crashes, hangs or leaks. A record that was read is written and
// read again, and must come out the same, so the written forms are checked as well.
// The first byte picks what the rest is: a cipher text under the test key, or a plain text
// (which is also put through the cipher and must come back unchanged).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Aes.h"
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/TextEncoding.h"

using namespace Engine::Core;
using namespace Engine::Storage;

namespace {

enum class Kind : int32_t { None = 0, Some = 7 };

struct Item {
    int32_t id = 0;
    float value = 0;
    std::string name;
    std::optional<uint64_t> big;
    Kind kind = Kind::None;
    template <class V>
    void Save(V& v) {
        v("id", id)("value", value)("name", name)("big", big)("kind", kind);
    }
};

struct Record {
    TimeSpan playTime;
    DateTime saveDate;
    OrderedMap<std::string, std::string> data;
    std::optional<std::string> userId;
    std::vector<Item> items;
    std::map<int32_t, std::vector<float>> byHash;
    OrderedMap<uint16_t, std::vector<std::vector<int8_t>>> grid;
    std::unique_ptr<Item> extra;
    Vec3 position;
    Vec2Int cell;
    double precise = 0;
    bool flag = false;
    Json any;
    template <class V>
    void Save(V& v) {
        v("playTime", playTime)("saveDate", saveDate)("data", data)("userId", userId)("items", items);
        v("byHash", byHash)("grid", grid)("extra", extra)("position", position)("cell", cell)("precise", precise);
        v("flag", flag)("any", any);
    }
};

// A key for this target only, made from a seed so that no key is written out anywhere.
const Aes& TestCipher() {
    static const Aes aes = [] {
        Random random(0xF0220);
        Bytes key, iv;
        for (int i = 0; i < 32; ++i) key.push_back(static_cast<uint8_t>(random.NextU64()));
        for (int i = 0; i < 16; ++i) iv.push_back(static_cast<uint8_t>(random.NextU64()));
        return Aes(key, iv);
    }();
    return aes;
}

void Read(std::string_view text) {
    // A fixed offset so local date-times are deterministic.
    const JsonOptions options{TimeSpan(1, 0, 0)};
    Record record;
    std::string error;
    if (!FromSaveJson(text, record, &error, options)) {
        if (error.empty()) std::abort();  // a failure always says why
        return;
    }
    const std::string once = ToSaveJson(record, options);
    Record again;
    if (!FromSaveJson(once, again, &error, options)) std::abort();  // what we write, we read
    if (ToSaveJson(again, options) != once) std::abort();           // and it stays the same
    (void)ToAscii(once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1) {
        const auto cipher = TestCipher().Encrypt(rest);
        if (!cipher) std::abort();
        const auto plain = TestCipher().Decrypt(cipher.Value());
        if (!plain || plain.Value() != Bytes(rest.begin(), rest.end())) std::abort();
        Read(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
    } else {
        const auto plain = TestCipher().Decrypt(rest);
        if (plain) Read(DecodeUtf8(plain.Value()));
    }
    return 0;
}
