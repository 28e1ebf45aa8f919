/*
 * Keeps one table of short type names behind a mutex. A lookup that misses derives the name from
 * the demangled type and stores it, so later lookups only read.
 */
#include "Engine/Core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine::Core {

namespace {
struct Registry {
    std::mutex lock;
    std::unordered_map<std::type_index, std::string> names;
};
Registry& Get() {
    static Registry r;
    return r;
}
}  // namespace

void TypeNames::Register(std::type_index type, std::string name) {
    auto& r = Get();
    std::lock_guard g(r.lock);
    r.names[type] = std::move(name);
}

std::string_view TypeNames::Of(std::type_index type) {
    auto& r = Get();
    std::lock_guard g(r.lock);
    auto it = r.names.find(type);
    if (it == r.names.end()) {
        std::string full = Demangle(type.name());
        // Strip namespaces, but keep template arguments whole.
        size_t angle = full.find('<');
        // For A::B<C::D> the angle is at 4, and the search back from there finds the "::" at 1,
        // which leaves B<C::D>.
        size_t cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
        std::string shortName = cut == std::string::npos ? full : full.substr(cut + 2);
        it = r.names.emplace(type, std::move(shortName)).first;
    }
    // The view points into the map's own string, which stays in place when later insertions rehash
    // the table.
    return it->second;
}

std::string TypeNames::Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

}  // namespace Engine::Core
