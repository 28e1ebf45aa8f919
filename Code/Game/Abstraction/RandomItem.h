#pragma once
// The result of a draw from a weighted random table: the item, its amount, and the row's
// reward factor (kept so a saved result can be recomputed). A default-made result is the
// empty one: no item, value 0, raw value 0.
#include <string_view>
#include <utility>

namespace Game::Abstraction {

template <class T, class T2>
struct RandomItem {
public:
    static constexpr std::string_view TypeName = "RandomItem";

    RandomItem() = default;
    RandomItem(T item, T2 value, float rawValue) : item(std::move(item)), value(std::move(value)), rawValue(rawValue) {}

    T Item() const { return item; }
    T2 Value() const { return value; }
    float RawValue() const { return rawValue; }

private:
    T item{};
    T2 value{};
    float rawValue = 0;
};

}  // namespace Game::Abstraction
