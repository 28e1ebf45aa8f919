/*
 * Turns a configured link entry into an address to open, or into the reason for refusing it.
 * LinkAddress::Of rejects empty text and unwanted bytes first and then lets the prefix decide: web
 * entries are checked by WebAddress and returned as written, other schemes are refused, and the
 * rest is looked up as a path below the data root. That lookup asks the file system, so the file
 * must exist at the time of the call.
 */
#include "Game/Components/LinkAddress.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Game::Components {

namespace fs = std::filesystem;

namespace {

LinkAddress Refused(std::string why) { return {{}, std::move(why)}; }

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 0x7f.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The scheme before the first ':' when the text starts like one ("mailto:", "javascript:").
bool HasScheme(const std::string& entry) {
    const size_t colon = entry.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(entry[0]))) return false;
    return std::all_of(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(colon), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

// A path as a file: address: every byte outside the unreserved set and '/' escaped.
std::string FileAddress(const fs::path& file) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // A space, 0x20, becomes %20: the high four bits pick '2' and the low four pick '0'.
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

LinkAddress WebAddress(const std::string& entry, size_t schemeEnd) {
    // schemeEnd is the index of the ':', so 3 more skips "://"; for https that is 5 + 3 = 8.
    const size_t hostStart = schemeEnd + 3;
    // With no path, query or fragment the search gives npos, which min turns into the end of the
    // entry.
    const size_t hostEnd = std::min(entry.find_first_of("/?#", hostStart), entry.size());
    const std::string authority = entry.substr(hostStart, hostEnd - hostStart);
    if (authority.empty() || authority[0] == ':') return Refused("has no host");
    // "https://example.org@elsewhere.example/" goes to elsewhere: nothing of ours needs a user.
    if (authority.find('@') != std::string::npos) return Refused("names a user before its host");
    return {entry, {}};
}

}  // namespace

LinkAddress LinkAddress::Of(const std::string& entry, const fs::path& dataRoot) {
    if (entry.empty()) return Refused("is empty");
    if (std::any_of(entry.begin(), entry.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return Refused("holds a space or a control character");
    const std::string lower = Lower(entry.substr(0, 8));
    if (lower.starts_with("https://")) return WebAddress(entry, 5);
    if (lower.starts_with("http://")) return WebAddress(entry, 4);
    // Has to follow the two web checks, because HasScheme is true for http and https too.
    if (HasScheme(entry)) return Refused("is neither an http or https address nor a file inside Data");

    std::error_code ec;
    const fs::path root = fs::canonical(dataRoot, ec);
    if (ec) return Refused("cannot be looked up: the game's Data folder cannot be found");
    // Resolves `..` and every symbolic link, so what is compared is where the file really is.
    const fs::path file = fs::canonical(root / entry, ec);
    if (ec) return Refused("names no file inside Data");
    // Compares whole path components, so a root /game/Data does not match /game/DataOld/x as a
    // text prefix would. The root must be used up and the file must have a component left, which
    // also refuses "." (the root itself). An absolute entry replaces the root in the join above
    // and is caught here as well.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || fileAt == file.end()) return Refused("leads outside Data");
    if (!fs::is_regular_file(file, ec)) return Refused("is not a file");
    return {FileAddress(file), {}};
}

}  // namespace Game::Components
