#pragma once
// What a link entry may open: an absolute http or https address with a host, or a regular file
// inside the game's Data folder once `..` and symbolic links are resolved, opened as its
// file: address. Everything else (other schemes, a path leading out of Data, a missing file,
// spaces or control characters, user names before a host) is refused with the reason. The
// settings service opens only what this allows, and the data check holds the shipped entries
// to it.
#include <filesystem>
#include <string>

namespace Game::Components {

struct LinkAddress {
    // The address to open; empty when refused.
    std::string address;
    // Why it is refused ("leads outside Data"); empty when allowed.
    std::string refusal;
    bool Allowed() const { return refusal.empty(); }

    static LinkAddress Of(const std::string& entry, const std::filesystem::path& dataRoot);
};

}  // namespace Game::Components
