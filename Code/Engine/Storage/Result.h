#pragma once
// A value or a message saying why there is none. Storage reports every failure this way:
// outside input and the file system fail often enough that exceptions would be the normal
// path, and a failure must never escape into the frame.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Storage {

template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) {
        Result r;
        r.value.emplace(std::move(value));
        return r;
    }
    static Result Fail(std::string message) {
        Result r;
        r.error = std::move(message);
        return r;
    }

    bool IsOk() const { return value.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const T& Value() const& { return *value; }
    T& Value() & { return *value; }
    T&& Value() && { return std::move(*value); }
    const std::string& Error() const { return error; }

private:
    Result() = default;
    std::optional<T> value;
    std::string error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    static Result Ok() { return Result(true, {}); }
    static Result Fail(std::string message) { return Result(false, std::move(message)); }

    bool IsOk() const { return ok; }
    explicit operator bool() const { return ok; }
    const std::string& Error() const { return error; }

private:
    Result(bool ok, std::string error) : ok(ok), error(std::move(error)) {}
    bool ok;
    std::string error;
};

}  // namespace Engine::Storage
