#pragma once
// The operations of an object pool, as callers see them (the generic pool and the scene-object
// pools both offer them).
namespace Engine::Core {

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual T Get() = 0;
    virtual void Release(T item) = 0;
    virtual void Clear() = 0;
    virtual int CountInactive() const = 0;
};

// Returns its object to the pool when it goes out of scope.
template <class T>
class PooledObject {
public:
    PooledObject(IObjectPool<T>* pool, T item) : pool(pool), item(item) {}
    PooledObject(PooledObject&& o) noexcept : pool(o.pool), item(o.item) { o.pool = nullptr; }
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    PooledObject& operator=(PooledObject&&) = delete;
    ~PooledObject() {
        if (pool) pool->Release(item);
    }
    T Get() const { return item; }

private:
    IObjectPool<T>* pool;
    T item;
};

}  // namespace Engine::Core
