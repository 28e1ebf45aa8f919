/*
 * Keeps an identifier's text and hash in step, compares identifiers and reads them from JSON. The
 * constructor and the reader both go through SetId, which rehashes.
 */
#include "Framework/Core/Identifier.h"

#include "Framework/Core/CaseFolding.h"
#include "Framework/Core/IdentifierHash.h"

namespace Framework::Core {

Identifier::Identifier(std::string newId) { SetId(std::move(newId)); }

void Identifier::SetId(std::string newId) {
    id = std::move(newId);
    idHash = HashIdentifier(id);
}

bool Identifier::Equals(const Abstraction::IIdentifier& other) const {
    // Decides by hash, so case counts here, while the text overload ignores it: an Identifier "A"
    // equals the text "a" but not the Identifier "a".
    return &other == this || other.Hash() == idHash;
}

bool Identifier::Equals(std::string_view str) const { return EqualsOrdinalIgnoreCase(str, id); }

bool Identifier::Equals(int32_t num) const { return num == idHash; }

}  // namespace Framework::Core

void Engine::Assets::Codec<Framework::Core::Identifier>::Read(const Json& j, Framework::Core::Identifier& out,
                                                               ReadContext& ctx, const std::string& f) {
    // The bare text form leaves lockEdit as it was; the object form always writes it, as false
    // when the key is absent.
    if (j.is_string()) {
        out.SetId(j.get<std::string>());
        return;
    }
    if (!j.is_object()) ctx.Fail(f, "expected an identifier (its id text)");
    std::string id;
    bool lockEdit = false;
    JsonReader r(j, ctx, f);
    r.Required("id", id)("lockEdit", lockEdit);
    r.Finish();
    // Written only after Finish, from locals, and through SetId so that the hash follows the text.
    out.SetId(std::move(id));
    out.SetLockEdit(lockEdit);
}
