// Providers, the pool manager and scene-object pools.
#include <gtest/gtest.h>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/BaseComponentProvider.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Framework/Core/PoolManager.h"
#include "Framework/Core/SceneController.h"

using namespace Framework;
using namespace Engine::Core;

namespace {

class ICounter {
public:
    static constexpr std::string_view TypeName = "ICounter";
    virtual ~ICounter() = default;
    virtual int& Count() = 0;
};
struct Counter : ICounter {
    int n = 0;
    int& Count() override { return n; }
};
// Hands out a Counter as ICounter. The object is shared by all providers of this type in the
// scene, not held one per component.
struct CounterProvider : Core::BaseComponentProvider<ICounter, Counter> {
    void Clear(bool v) { clearOnDestroy = v; }
};

struct Pooled : Engine::Core::Component {
    int hits = 0;
    template <class V>
    void Fields(V& v) {
        v("hits", hits);
    }
};
struct OtherPooled : Engine::Core::Component {};

struct PooledPool : Core::ObjectPoolBase<Pooled> {
    std::string Name() const override { return "pooled"; }
    // Fills in what scene data would normally supply. Call it before EndBuild, because the pool is
    // created and registers itself there.
    void Configure(Pooled* t, int cap, int max) {
        templateObject = t;
        defaultCapacity = cap;
        maxSize = max;
    }
};

struct Fixture : ::testing::Test {
    Fixture() {
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<Pooled>("TestPooled");
        // Components added from here on are created only at EndBuild. Each test adds and
        // configures its own objects first and then ends the build itself.
        scene.BeginBuild();
        scene.CreateObject("controller").AddComponent<Core::SceneController>();
        manager = &scene.CreateObject("pools").AddComponent<Core::PoolManager>();
    }
    Application app;
    Engine::Core::Scene& scene = app.CreateScene("s");
    Core::PoolManager* manager = nullptr;
};

}  // namespace

TEST_F(Fixture, ProviderSharesOneObjectUntilClearedOnDestroy) {
    auto& a = scene.CreateObject("a").AddComponent<CounterProvider>();
    auto& b = scene.CreateObject("b").AddComponent<CounterProvider>();
    scene.EndBuild();
    ASSERT_NE(a.GetModel(), nullptr);
    EXPECT_EQ(a.GetModel(), b.GetModel());
    a.GetModel()->Count() = 5;
    // The provider that goes is not the last one, and clearOnDestroy is off, so the count of 5
    // must still be readable through the other.
    scene.Destroy(b.Object());
    app.Step(0.01);
    EXPECT_EQ(a.GetModel()->Count(), 5) << "without clearOnDestroy the object stays";
    // Set before Destroy, because the flag is looked at when the component goes.
    a.Clear(true);
    scene.Destroy(a.Object());
    app.Step(0.01);
    EXPECT_EQ(CounterProvider::Instance(), nullptr);
}

TEST_F(Fixture, PoolManagerKeepsTheFirstPoolOfANameAndChecksTheElementType) {
    scene.EndBuild();
    // The pools are only registered and looked up, never asked for an object, so a creator
    // returning null is enough.
    auto none = [] { return static_cast<Pooled*>(nullptr); };
    ObjectPool<Pooled*> first({.create = none}), second({.create = none});
    manager->CachePool<Pooled>("p", &first);
    manager->CachePool<Pooled>("p", &second);
    IObjectPool<Pooled*>* got = nullptr;
    ASSERT_TRUE(manager->TryGetPool<Pooled>("p", got));
    // The second pool under the name is ignored without an error; the first one stays registered.
    EXPECT_EQ(got, &first);
    IObjectPool<OtherPooled*>* wrong = nullptr;
    // The name is known but the element type differs: the lookup fails and leaves the pointer
    // null, where a blind cast would give a pool of the wrong type.
    EXPECT_FALSE(manager->TryGetPool<OtherPooled>("p", wrong));
    EXPECT_EQ(wrong, nullptr);
    EXPECT_FALSE(manager->TryGetPool<Pooled>("q", got));
}

TEST_F(Fixture, GetContainerMakesOneObjectPerName) {
    scene.EndBuild();
    auto& a = manager->GetContainer("students");
    auto& b = manager->GetContainer("students");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Object().Name(), "students Container");
    EXPECT_EQ(a.Parent(), &manager->GetTransform());
    // One child shows that the second call found the container and did not make another of the
    // same name.
    EXPECT_EQ(manager->Object().ChildCount(), 1u);
}

TEST_F(Fixture, SceneObjectPoolCopiesTheTemplateAndRegistersItself) {
    auto& templates = scene.CreateObject("templates");
    // Keeps the template itself inactive and uncreated. The copies are placed under the pool's
    // object, which is active, so they come to life when taken.
    templates.SetActive(false);
    auto& tpl = scene.CreateObject("student", &templates).AddComponent<Pooled>();
    tpl.hits = 3;
    auto& poolObj = scene.CreateObject("pool");
    auto& pool = poolObj.AddComponent<PooledPool>();
    // At most one idle object is kept, which is what makes the second Release below destroy its
    // object.
    pool.Configure(&tpl, 2, 1);
    scene.EndBuild();

    IObjectPool<Pooled*>* registered = nullptr;
    ASSERT_TRUE(manager->TryGetPool<Pooled>("pooled", registered));
    EXPECT_EQ(registered, &pool);

    Pooled* a = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, &tpl);
    EXPECT_EQ(a->hits, 3);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_TRUE(a->Object().ActiveInHierarchy());
    EXPECT_EQ(a->Object().Parent(), &poolObj);
    Pooled* b = pool.Get();
    // Moves the object away from the pool, so that the check after Release proves it was put back
    // under the pool's object.
    a->Object().SetParent(nullptr);
    pool.Release(a);
    EXPECT_EQ(a->Object().Parent(), &poolObj);
    EXPECT_FALSE(a->Object().ActiveSelf());
    // Releasing an idle object again is refused. Otherwise it would be in the pool twice and could
    // be given to two users.
    EXPECT_THROW(pool.Release(a), std::logic_error);
    pool.Release(b);  // beyond the maximum idle size of 1: destroyed at the end of the frame
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_TRUE(b->Object().IsDestroyed());
    // Only a is idle, so Get must reuse it; a fresh copy would have another address.
    EXPECT_EQ(pool.Get(), a);
}

// Built by hand without the fixture, since the fixture always adds a PoolManager.
TEST(PoolWithoutManager, TheScenePoolSaysItCannotRegister) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<Pooled>("TestPooled");
    Application app;
    Engine::Core::Scene& scene = app.CreateScene("s");
    scene.BeginBuild();
    scene.CreateObject("controller").AddComponent<Core::SceneController>();
    auto& templates = scene.CreateObject("templates");
    templates.SetActive(false);
    auto& tpl = scene.CreateObject("student", &templates).AddComponent<Pooled>();
    auto& pool = scene.CreateObject("students").AddComponent<PooledPool>();
    pool.Configure(&tpl, 1, 1);
    // Capture starts before EndBuild, as the pool tries to register while it is being created.
    LogCapture log;
    scene.EndBuild();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The pool pooled on 'students' cannot register")) << log.Dump();
    EXPECT_NE(pool.Get(), nullptr) << "it still works as a pool";
}
