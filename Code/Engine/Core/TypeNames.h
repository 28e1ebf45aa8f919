#pragma once
// The short names of C++ types: the registered name of a component or asset type (the "type"
// of data files), else the class name without its namespace.
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine::Core {

class TypeNames {
public:
    static void Register(std::type_index type, std::string name);
    static std::string_view Of(std::type_index type);
    static std::string Demangle(const char* mangled);
};

}  // namespace Engine::Core
