#pragma once
// A map that keeps its entries in the order they were first added: a record written to JSON
// then keeps that order, and a key assigned again keeps its place. Look-ups go through a hash
// index, so it stays fast for large maps. Keys must not be changed through the iterators.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Storage {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& e : init) insert_or_assign(e.first, e.second);
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        index.clear();
    }
    void reserve(size_t n) {
        entries.reserve(n);
        index.reserve(n);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    iterator find(const K& key) {
        const auto it = index.find(key);
        return it == index.end() ? entries.end() : entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        const auto it = index.find(key);
        return it == index.end() ? entries.end() : entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return index.contains(key); }

    V& at(const K& key) {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }
    const V& at(const K& key) const {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... A>
    std::pair<iterator, bool> try_emplace(const K& key, A&&... args) {
        if (const auto it = index.find(key); it != index.end())
            return {entries.begin() + static_cast<std::ptrdiff_t>(it->second), false};
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<A>(args)...));
        index.emplace(key, entries.size() - 1);
        return {std::prev(entries.end()), true};
    }

    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto r = try_emplace(key);
        r.first->second = std::forward<M>(value);
        return r;
    }

    // Removes the entry, keeping the order of the others. Linear in the size.
    size_t erase(const K& key) {
        const auto it = index.find(key);
        if (it == index.end()) return 0;
        const size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index)
            if (i > at) --i;
        return 1;
    }

    bool operator==(const OrderedMap& o) const { return entries == o.entries; }

private:
    std::vector<value_type> entries;
    std::unordered_map<K, size_t, Hash> index;
};

}  // namespace Engine::Storage
