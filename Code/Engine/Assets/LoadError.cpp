/*
 * Builds the error's what() text once and keeps its parts for separate access.
 */
#include "Engine/Assets/LoadError.h"

namespace Engine::Assets {

namespace {
std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                    const std::string& message) {
    // Empty parts are left out, as in "a.json, field 'speed': expected a number".
    std::string s = file.empty() ? std::string("<data>") : file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += ", field '" + field + "'";
    return s + ": " + message;
}
}  // namespace

// The base is initialised before the members, so Compose reads the texts before they are moved.
LoadError::LoadError(std::string f, std::string o, std::string fi, std::string m)
    : std::runtime_error(Compose(f, o, fi, m)), file(std::move(f)), object(std::move(o)), field(std::move(fi)),
      message(std::move(m)) {}

}  // namespace Engine::Assets
