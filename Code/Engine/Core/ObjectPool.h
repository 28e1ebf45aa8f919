#pragma once
// A generic pool: objects are made by a create hook, handed out by Get, and returned by
// Release. Releasing an object twice is an error (when the check is on); beyond maxSize idle
// objects a released object is destroyed instead of kept.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Engine/Core/ObjectPoolInterface.h"

namespace Engine::Core {

template <class T>
class ObjectPool final : public IObjectPool<T> {
public:
    struct Hooks {
        std::function<T()> create{};
        std::function<void(T&)> onGet{};
        std::function<void(T&)> onRelease{};
        std::function<void(T&)> onDestroy{};
    };

    explicit ObjectPool(Hooks hooks, bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : hooks(std::move(hooks)), collectionCheck(collectionCheck), maxSize(maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("the pool's maximum size must be above 0");
        idle.reserve(static_cast<size_t>(std::max(defaultCapacity, 0)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override { Clear(); }

    T Get() override {
        T item{};
        if (idle.empty()) {
            item = hooks.create();
            ++countAll;
        } else {
            item = idle.back();
            idle.pop_back();
        }
        if (hooks.onGet) hooks.onGet(item);
        return item;
    }

    void Release(T item) override {
        if (collectionCheck && std::find(idle.begin(), idle.end(), item) != idle.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (hooks.onRelease) hooks.onRelease(item);
        if (static_cast<int>(idle.size()) < maxSize) {
            idle.push_back(item);
        } else {
            --countAll;
            if (hooks.onDestroy) hooks.onDestroy(item);
        }
    }

    // Destroys every idle object.
    void Clear() override {
        if (hooks.onDestroy)
            for (auto& i : idle) hooks.onDestroy(i);
        countAll -= static_cast<int>(idle.size());
        idle.clear();
    }

    int CountInactive() const override { return static_cast<int>(idle.size()); }
    int CountAll() const { return countAll; }
    int CountActive() const { return countAll - CountInactive(); }

private:
    Hooks hooks;
    bool collectionCheck;
    int maxSize;
    int countAll = 0;
    std::vector<T> idle;
};

}  // namespace Engine::Core
