/*
 * Reads layout XML once into a tree of nodes, then builds elements from that tree as often as
 * asked. Parse collects the style sheets and gives the other top-level elements to Reader, which
 * recurses, resolves includes and tries each attribute on a throwaway element, so faults surface
 * at load. Instantiate then walks the stored nodes through Build. Sheets and included layouts are
 * shared by all instances, while the elements are new each time.
 */
#include "Engine/UI/LayoutAsset.h"

#include <algorithm>
#include <pugixml.hpp>

#include "Engine/UI/Element.h"
#include "Engine/UI/ElementFactory.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/UiLoadError.h"

namespace Engine::UI {

namespace {

// Bounds the recursion of Read, and so of Build, within one file. Top-level elements have depth 1,
// so 128 levels pass and the 129th fails. The depth is not handed to the include loader.
constexpr int kMaxDepth = 128;

// Turns byte offsets into line and column, both counted from 1, by a binary search over the
// newline positions.
class Lines {
public:
    explicit Lines(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks.push_back(i);
    }
    std::pair<int, int> At(ptrdiff_t offset) const {
        // pugixml reports a negative offset when a node's position is unknown; 0, 0 then means no
        // position.
        if (offset < 0) return {0, 0};
        const auto it = std::lower_bound(breaks.begin(), breaks.end(), static_cast<size_t>(offset));
        const int line = static_cast<int>(it - breaks.begin()) + 1;
        const size_t start = it == breaks.begin() ? 0 : *(it - 1) + 1;
        return {line, static_cast<int>(static_cast<size_t>(offset) - start) + 1};
    }

private:
    std::vector<size_t> breaks;
};

// Holds references to what Parse was given or owns, so it must not outlive that call.
struct Reader {
    const std::string& file;
    const Lines& lines;
    const LayoutAsset::LayoutLoader& includes;

    [[noreturn]] void Fail(const pugi::xml_node& n, const std::string& message) const {
        const auto [line, column] = lines.At(n.offset_debug());
        throw UiLoadError(file, line, column, message);
    }

    LayoutAsset::Node Read(const pugi::xml_node& x, int depth) const {
        if (depth > kMaxDepth) Fail(x, "elements nest too deeply");
        LayoutAsset::Node node;
        node.type = x.name();
        // Kept because the XML document is gone by the time Build may need to report a line.
        node.line = lines.At(x.offset_debug()).first;
        for (const auto& a : x.attributes()) node.attributes.emplace_back(a.name(), a.value());
        std::string text;
        for (const auto& c : x.children()) {
            if (c.type() == pugi::node_element) {
                if (node.type == "Include") Fail(c, "an Include has no children");
                node.children.push_back(Read(c, depth + 1));
            } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                // Text pieces around child elements are joined: "a", a child, then "c" gives "ac".
                text += c.value();
            }
        }
        // Indentation between elements is not text. Other text is kept untrimmed. The cast is
        // needed because isspace is undefined for negative char values.
        const bool blank =
            std::all_of(text.begin(), text.end(), [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); });
        // Added last, so it is applied after a text attribute written on the element.
        if (!blank) node.attributes.emplace_back("text", text);

        std::unique_ptr<Element> probe;
        if (node.type == "Include") {
            std::string src;
            for (auto it = node.attributes.begin(); it != node.attributes.end();) {
                if (it->first == "src") {
                    // Taken out of the list because src is used up here; what remains is applied
                    // to the container.
                    src = it->second;
                    it = node.attributes.erase(it);
                } else {
                    ++it;
                }
            }
            if (src.empty()) Fail(x, "an Include needs src");
            if (!includes) Fail(x, "includes are not available here");
            try {
                node.include = includes(src);
            } catch (const UiLoadError& e) {
                // Reported at the Include in this file, with the inner file's message kept inside.
                Fail(x, "in the included layout: " + std::string(e.what()));
            }
            if (!node.include) Fail(x, "cannot include '" + src + "'");
            // Instantiate returns a plain Element for an include, so the attributes are tried on
            // the same type.
            probe = std::make_unique<Element>();
        } else {
            probe = ElementFactory::Create(node.type);
            if (!probe) Fail(x, "unknown element type '" + node.type + "'");
        }
        // Attributes are checked once here, so instantiating never fails.
        for (const auto& [name, value] : node.attributes) {
            try {
                if (!probe->SetAttribute(name, value)) Fail(x, "unknown attribute '" + name + "' of " + node.type);
            } catch (const AttributeError& e) {
                Fail(x, "attribute '" + name + "': " + e.what());
            }
        }
        return node;
    }
};

}  // namespace

std::shared_ptr<const LayoutAsset> LayoutAsset::Parse(std::string_view xml, const std::string& fileName,
                                                      const LayoutLoader& includes, const SheetLoader& sheetLoader) {
    auto asset = std::make_shared<LayoutAsset>();
    asset->fileName = fileName;
    const Lines lines(xml);
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto [line, column] = lines.At(result.offset);
        throw UiLoadError(fileName, line, column, result.description());
    }
    const pugi::xml_node top = doc.document_element();
    Reader reader{fileName, lines, includes};
    if (!top || std::string_view(top.name()) != "Layout") {
        if (top) reader.Fail(top, "the root element must be Layout");
        // Without any element there is no node to take a position from, so the start of the file
        // is given.
        throw UiLoadError(fileName, 1, 1, "the root element must be Layout");
    }
    for (const auto& c : top.children()) {
        // Comments and loose text directly below Layout are skipped.
        if (c.type() != pugi::node_element) continue;
        if (std::string_view(c.name()) == "Style") {
            const std::string src = c.attribute("src").value();
            if (src.empty()) reader.Fail(c, "a Style needs src");
            if (!sheetLoader) reader.Fail(c, "style sheets are not available here");
            try {
                // Sheets keep their file order. Since Instantiate adds them to the container
                // before any element, a Style placed after an element still covers it.
                asset->sheets.push_back(sheetLoader(src));
            } catch (const UiLoadError& e) {
                reader.Fail(c, "in the style sheet: " + std::string(e.what()));
            }
            continue;
        }
        asset->nodes.push_back(reader.Read(c, 1));
    }
    return asset;
}

std::unique_ptr<Element> LayoutAsset::Build(const Node& node) const {
    // An include yields a fresh container with that layout's own sheets and elements; this node's
    // attributes are then set on it.
    std::unique_ptr<Element> e = node.include ? node.include->Instantiate() : ElementFactory::Create(node.type);
    if (!e) e = std::make_unique<Element>();  // a type unregistered since the file was read
    for (const auto& [name, value] : node.attributes) {
        try {
            e->SetAttribute(name, value);
        } catch (const AttributeError& ex) {
            throw UiLoadError(fileName, node.line, 0, "attribute '" + name + "': " + ex.what());
        }
    }
    for (const auto& c : node.children) e->Add(Build(c));
    return e;
}

std::unique_ptr<Element> LayoutAsset::Instantiate() const {
    auto container = std::make_unique<Element>();
    for (const auto& s : sheets) container->AddStyleSheet(s);
    for (const auto& n : nodes) container->Add(Build(n));
    return container;
}

Element* LayoutAsset::InstantiateInto(Element& parent) const {
    // The parent takes ownership; the returned pointer only refers to the container.
    return parent.Add(Instantiate());
}

}  // namespace Engine::UI
