#pragma once
// The three pages the settings screen opens (Data/Settings/Links.json). Each entry is an
// absolute http or https address, or a file below the game's Data folder named relative to it
// (the privacy policy is such a page: it must be readable without a network).
#include <array>
#include <string>
#include <utility>

namespace Game::Components {

struct LinkSettings {
    std::string chatInvite;
    std::string socialPage;
    std::string privacyPolicy;

    template <class V>
    void Save(V& v) {
        v("chatInvite", chatInvite);
        v("socialPage", socialPage);
        v("privacyPolicy", privacyPolicy);
    }
    // Every entry with its member name, for checks and messages.
    std::array<std::pair<const char*, const std::string*>, 3> Entries() const {
        return {{{"chatInvite", &chatInvite}, {"socialPage", &socialPage}, {"privacyPolicy", &privacyPolicy}}};
    }
};

}  // namespace Game::Components
