#include "Game/Platform/SettingsFile.h"

namespace Game::Platform {

std::string SettingsLabel(const std::string& relativePath) {
    return "Data/" + relativePath;
}

std::string WithoutQuotedText(const std::string& message) {
    // "parse error at line 3, column 7: syntax error ...; last read: '...'": keep the place.
    if (const size_t colon = message.find(": "); colon != std::string::npos) return message.substr(0, colon);
    return message;
}

}  // namespace Game::Platform
