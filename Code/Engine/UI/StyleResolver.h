#pragma once
// Computes the style of the elements marked dirty (and their subtrees): inherited values from
// the parent, then matching rules of the document's sheets and of the sheets of each ancestor
// (in that order, lower specificity and earlier rules first), then the inline values.
#include <memory>
#include <vector>

#include "Engine/UI/StyleSheet.h"

namespace Engine::UI {

class Element;

class StyleResolver {
public:
    struct Result {
        bool layout = false;  // a value that moves or sizes boxes changed
        bool paint = false;   // only looks changed
    };
    Result Resolve(Element& root, const std::vector<std::shared_ptr<const StyleSheet>>& documentSheets);
    // The elements whose boxes the last Resolve may have moved or sized (its layout result).
    const std::vector<Element*>& LayoutChanged() const { return layoutChanged; }
    static bool Matches(const StyleRule& rule, const Element& e);

private:
    void Walk(Element& e, const ComputedStyle* parent, bool parentEnabled, bool force, Result& result);
    void Collect(const StyleSheet& sheet, uint32_t sheetIndex, const Element& e);

    struct Match {
        uint32_t specificity, sheet, order;
        const StyleRule* rule;
    };
    std::vector<const StyleSheet*> active;
    std::vector<Match> matches;
    std::vector<Element*> layoutChanged;
    bool currentEnabled = true;
};

}  // namespace Engine::UI
