#include "Framework/Core/CaseFolding.h"

#include <algorithm>

#include "Engine/Storage/TextEncoding.h"

namespace Framework::Core {

char32_t SimpleCaseFold(char32_t cp) {
    using CaseFoldingTable::Run;
    const Run* begin = CaseFoldingTable::Runs;
    const Run* end = begin + CaseFoldingTable::RunCount;
    // The last run starting at or before the code point; its members are the only mappings
    // between its first and last code point.
    const Run* run = std::upper_bound(begin, end, cp, [](char32_t c, const Run& r) { return c < r.first; });
    if (run == begin) return cp;
    --run;
    const char32_t offset = cp - run->first;
    if (offset % run->stride != 0 || offset / run->stride >= run->count) return cp;
    return static_cast<char32_t>(static_cast<int64_t>(cp) + run->delta);
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const size_t si = i, sj = j;
        const char32_t x = Engine::Storage::DecodeNext(a, i);
        const char32_t y = Engine::Storage::DecodeNext(b, j);
        if (x == Engine::Storage::ReplacementCharacter || y == Engine::Storage::ReplacementCharacter) {
            // A replacement may stand for different bytes: those must match exactly.
            if (a.substr(si, i - si) != b.substr(sj, j - sj)) return false;
            continue;
        }
        if (x != y && SimpleCaseFold(x) != SimpleCaseFold(y)) return false;
    }
    return i == a.size() && j == b.size();
}

}  // namespace Framework::Core
