/*
 * Offers comparison by text, by number or with another identifier, the last two using the cached
 * hash. The text changes only through SetId, so the hash cannot fall behind it.
 */
#pragma once
// A string id with its cached hash. In data files an identifier is its id text, or
// {"id": ..., "lockEdit": ...}.
#include <string>
#include <string_view>

#include "Engine/Assets/Fields.h"
#include "Framework/Abstraction/IIdentifier.h"

namespace Framework::Core {

class Identifier final : public Abstraction::IIdentifier {
public:
    Identifier() = default;
    explicit Identifier(std::string id);

    void SetId(std::string newId);
    const std::string& Id() const override { return id; }
    int32_t Hash() const override { return idHash; }
    std::string ToString() const { return id; }
    bool LockEdit() const { return lockEdit; }
    void SetLockEdit(bool v) { lockEdit = v; }

    bool Equals(const Abstraction::IIdentifier& other) const override;
    bool Equals(std::string_view str) const override;
    bool Equals(int32_t num) const override;

    // Explicit, so that an identifier does not silently become a bare number or text in a
    // comparison or overload.
    explicit operator int32_t() const { return idHash; }
    explicit operator std::string() const { return id; }

private:
    std::string id;
    // Hash 0 means no text was ever set; hashing a text without characters gives 371857150
    // instead.
    int32_t idHash = 0;
    // Takes no part in the hash or in comparisons.
    bool lockEdit = false;
};

}  // namespace Framework::Core

// Must be visible before code uses the codec for Identifier, or the general template would be
// chosen.
template <>
struct Engine::Assets::Codec<Framework::Core::Identifier> {
    static void Read(const Json& j, Framework::Core::Identifier& out, ReadContext& ctx, const std::string& f);
};
