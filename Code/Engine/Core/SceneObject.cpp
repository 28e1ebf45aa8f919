/*
 * Keeps the tree of scene objects and the effective active state that follows from it. An object
 * owns its children and components, while the scene owns the roots, so reparenting moves a
 * unique_ptr from one list to another. SetActive and SetParent both end in UpdateHierarchyActive,
 * which recomputes activeInHierarchy from the top down and hands the affected components to the
 * scene.
 */
#include "Engine/Core/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace Engine::Core {

SceneObject::SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)), transform(*this) {}

SceneObject::~SceneObject() {
    // Children and components go first so their destructors still see a valid parent.
    children.clear();
    components.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    UpdateHierarchyActive(parent ? parent->activeInHierarchy : true);
}

// Stops where the effective state does not change, so a child switched off by its own flag shields
// its whole subtree from a parent's toggling.
void SceneObject::UpdateHierarchyActive(bool parentActive) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components.size(); ++i) scene->ApplyActive(*components[i]);
    // Passes the member rather than now, since a callback above may have toggled this object
    // again.
    for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateHierarchyActive(activeInHierarchy);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsDescendantOf(*this)) return;
    // Must be read before the move, as Position() goes through the current parent.
    const Vec3 world = transform.Position();
    auto& from = parent ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Takes ownership out of the list first; erasing the slot while it still held the pointer
    // would delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    (newParent ? newParent->children : scene->roots).push_back(std::move(self));
    transform.Changed();
    if (worldPositionStays) transform.SetPosition(world);
    UpdateHierarchyActive(parent ? parent->activeInHierarchy : true);
}

// An empty path yields this object, and among siblings of equal name the first wins. "Desk/Lamp"
// looks up "Desk", then "Lamp" among its children.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : node->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = parent; p; p = p->parent)
        if (p == &other) return true;
    return false;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object = this;
    // Both back pointers are set before Register, so the scene receives a component that already
    // knows its owner.
    ref.scene = scene;
    components.push_back(std::move(c));
    scene->Register(ref);
    return ref;
}

}  // namespace Engine::Core
