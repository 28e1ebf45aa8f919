#pragma once
// A broken data file: names the file, the object and the field, so a player or a designer can
// find the fault. Thrown by every loader of outside input.
#include <stdexcept>
#include <string>

namespace Engine::Assets {

class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string object, std::string field, std::string message);
    const std::string& File() const { return file; }
    const std::string& ObjectName() const { return object; }
    const std::string& Field() const { return field; }
    const std::string& Message() const { return message; }

private:
    std::string file, object, field, message;
};

}  // namespace Engine::Assets
