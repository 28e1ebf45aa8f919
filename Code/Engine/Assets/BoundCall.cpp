/*
 * Binds a component's method by name and calls it later with a stored text argument. When read
 * from data, the names are checked at once but the binding waits in a fixup, which tries the
 * candidate components in turn.
 */
#include "Engine/Assets/BoundCall.h"

namespace Engine::Assets {

// Unbinds first, so a failed Bind also drops the earlier binding.
bool BoundCall::Bind(Core::Component* to, std::string_view name, std::string text) {
    Unbind();
    const BoundMethod* m = to ? TypeRegistry::Instance().FindMethod(*to, name) : nullptr;
    if (!m) return false;
    target = to;
    methodName = std::string(name);
    argument = std::move(text);
    method = m;
    return true;
}

bool BoundCall::Invoke() const {
    if (!IsBound()) return false;
    method->invoke(*target, argument);
    return true;
}

void Codec<BoundCall>::Read(const Json& j, BoundCall& out, ReadContext& ctx, const std::string& f) {
    out = BoundCall();
    if (j.is_null()) return;
    std::string targetRef, name, argument;
    JsonReader r(j, ctx, f);
    r.Required("target", targetRef).Required("method", name)("argument", argument);
    r.Finish();
    if (targetRef.empty()) ctx.Fail(f + ".target", "expected a reference to a component");
    if (name.empty()) ctx.Fail(f + ".method", "expected the name of a method");
    if (!ctx.fixups) ctx.Fail(f, "references cannot be used here");
    // The fixup outlives this call, so it keeps its own copy of the context, without the queue.
    ReadContext saved = ctx;
    saved.fixups = nullptr;
    // The fixup writes through this address, so the BoundCall must not move before it has run.
    BoundCall* slot = &out;
    ctx.fixups->push_back([slot, targetRef, name, argument, saved, f]() {
        std::string offered;
        for (Core::Component* c : FindComponentsForRef(targetRef, saved, f + ".target")) {
            if (slot->Bind(c, name, argument)) return;
            if (const auto* type = TypeRegistry::Instance().FindComponent(*c))
                for (const auto& m : type->methods) offered += (offered.empty() ? "" : ", ") + m.name;
        }
        // Reached only when no candidate bound; the message lists the methods they declare, as in
        // "Show, Click".
        saved.Fail(f + ".method", "no method '" + name + "' on '" + targetRef + "'" +
                                      (offered.empty() ? std::string(" (it declares none)")
                                                       : " (it declares " + offered + ")"));
    });
}

}  // namespace Engine::Assets
