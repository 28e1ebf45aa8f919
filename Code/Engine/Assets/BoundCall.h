#pragma once
// A callback bound in data: a component and the name of a method its type declares
// (TypeRegistry: `static void Methods(V&)`), such as a button's click listener or an animation
// listener's "on finish". In files:
//   "onFinish": {"target": "Seat/Bar#LazyBar", "method": "Click"}
//   "onFinish": {"target": "Seat/Bar", "method": "Show", "argument": "Attention"}
// Without "#Type" the first component of the object that declares the method is bound. A
// method its type does not declare is a load error naming the file, the object and the field
// (".method"); so is a target that is not there. null (or no field) binds nothing. Copies of a
// subtree (Instantiate) call the copy of their target when it lies inside the subtree.
#include <string>
#include <string_view>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TypeRegistry.h"

namespace Engine::Assets {

class BoundCall {
public:
    BoundCall() = default;

    // Binds in code; false (and nothing bound) when the target's type declares no such method.
    bool Bind(Core::Component* target, std::string_view methodName, std::string argument = {});
    void Unbind() { *this = BoundCall(); }

    bool IsBound() const { return target && method; }
    Core::Component* Target() const { return target; }
    const std::string& MethodName() const { return methodName; }
    const std::string& Argument() const { return argument; }

    // Calls the bound method (with the argument when it takes one); false when nothing is bound.
    bool Invoke() const;

    // For copies: the target is a reference the Remapper redirects.
    template <class V>
    void Fields(V& v) {
        v("target", target);
    }

private:
    friend struct Codec<BoundCall>;

    Core::Component* target = nullptr;
    std::string methodName;
    std::string argument;
    const BoundMethod* method = nullptr;
};

template <>
struct Codec<BoundCall> {
    static void Read(const Json& j, BoundCall& out, ReadContext& ctx, const std::string& f);
};

}  // namespace Engine::Assets
