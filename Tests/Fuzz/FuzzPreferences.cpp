// The preferences file is outside input (the player can edit it, a crash can cut it short).
// Whatever its bytes, the preferences either read it, or move it aside and start empty; they
// never crash. What they read they write back, with one more key, in a form they read again
// to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/Preferences.h"

namespace fs = std::filesystem;
using Engine::Storage::Preferences;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        const auto f = fs::temp_directory_path() / ("fuzz-preferences-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// Both preferences hold the same value under every key of the file's object.
void ExpectSameValues(const std::string& text, const Preferences& a, const Preferences& b) {
    const auto parsed = Engine::Storage::ParseJson(text);
    if (!parsed || !parsed.Value().is_object()) std::abort();  // it was read, so it is an object
    for (const auto& [key, value] : parsed.Value().items()) {
        if (!a.HasKey(key) || !b.HasKey(key)) std::abort();
        if (a.GetString(key, "\x01") != b.GetString(key, "\x01") || a.GetInt(key, -7) != b.GetInt(key, -7))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "preferences.json";
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << text;

    Engine::Storage::FileStore store(Engine::Storage::FileStore::Options{true, false});
    Engine::Core::SimulatedClock clock;
    Preferences first(file, store, clock);
    // A file that was not read has been moved aside, and the preferences are empty.
    if (!fs::exists(file)) {
        if (first.HasKey("")) std::abort();
        return 0;
    }
    first.SetString("fuzz: written", "\xc3\xa9t\xc3\xa9");
    first.Flush();
    const Preferences second(file, store, clock);
    if (!fs::exists(file)) std::abort();  // what was written must read
    if (second.GetString("fuzz: written") != "\xc3\xa9t\xc3\xa9") std::abort();
    ExpectSameValues(text, first, second);
    return 0;
}
