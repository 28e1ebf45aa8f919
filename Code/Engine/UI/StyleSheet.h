#pragma once
// A parsed style sheet: rules of selectors and declarations, indexed by the rightmost part of
// each selector so an element only tests the rules that can match it.
//
// Selectors: type (Label), #name, .class, *, the pseudo-classes :hover :active :disabled
// :enabled, the descendant combinator (blank) and the child combinator (>), and lists (a, b).
// Specificity and source order work as in CSS.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/UI/StyleProperty.h"

namespace Engine::UI {

enum PseudoState : uint8_t { PseudoHover = 1, PseudoActive = 2, PseudoDisabled = 4, PseudoEnabled = 8 };

struct CompoundSelector {
    std::string type;  // empty: any
    std::string name;  // #name
    std::vector<std::string> classes;
    uint8_t pseudo = 0;
    bool childOfPrevious = false;  // '>' between this part and the one before
};

struct StyleRule {
    std::vector<CompoundSelector> parts;  // left to right
    uint32_t specificity = 0;             // ids << 16 | classes and pseudo-classes << 8 | types
    uint32_t order = 0;                   // position in the sheet
    std::shared_ptr<const std::vector<StyleDeclaration>> declarations;
    int line = 0;
};

class StyleSheet {
public:
    // Throws UiLoadError naming the file, line and column of the first fault.
    static std::shared_ptr<const StyleSheet> Parse(std::string_view text, const std::string& fileName);
    static std::shared_ptr<const StyleSheet> Load(const std::filesystem::path& file, const std::string& displayName);

    const std::string& FileName() const { return fileName; }
    const std::vector<StyleRule>& Rules() const { return rules; }

    // Indices of rules whose rightmost part requires that name, class or type (or none of them).
    const std::vector<uint32_t>* ByName(std::string_view n) const { return Find(byName, n); }
    const std::vector<uint32_t>* ByClass(std::string_view c) const { return Find(byClass, c); }
    const std::vector<uint32_t>* ByType(std::string_view t) const { return Find(byType, t); }
    const std::vector<uint32_t>& Universal() const { return universal; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::vector<uint32_t>, Hash, std::equal_to<>>;
    static const std::vector<uint32_t>* Find(const Index& i, std::string_view key) {
        auto it = i.find(key);
        return it == i.end() ? nullptr : &it->second;
    }
    void BuildIndex();

    std::string fileName;
    std::vector<StyleRule> rules;
    Index byName, byClass, byType;
    std::vector<uint32_t> universal;
};

}  // namespace Engine::UI
