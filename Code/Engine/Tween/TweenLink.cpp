#include "Engine/Tween/TweenLink.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

void TweenLink::Ensure(Core::SceneObject& object) {
    if (object.GetComponent<TweenLink>()) return;
    // Registered so that copying a tweened object (Scene::Instantiate) copies its link too.
    auto& registry = Assets::TypeRegistry::Instance();
    if (!registry.FindComponent(std::type_index(typeid(TweenLink)))) registry.RegisterComponent<TweenLink>("TweenLink");
    object.AddComponent<TweenLink>();
}

void TweenLink::OnDestroyed() {
    if (auto* manager = GetScene().App().FindGlobal<TweenManager>()) manager->KillTarget(&Object());
}

}  // namespace Engine::Tween
