#pragma once
// A layout file (XML) below Data/UI:
//
//   <Layout>
//     <Style src="Screens/Store.uss"/>            sheets for the instances of this layout
//     <VisualElement name="root" class="screen" style="flex-grow: 1">
//       <Label name="title" text="Store"/>
//       <Include src="Widgets/ResourceLabel.xml" name="gold_label"/>
//       <RadialCounter name="radial_counter" progress="25"/>
//     </VisualElement>
//   </Layout>
//
// Elements are the registered types (ElementFactory) with their attributes: every element
// takes name, class, style, picking-mode and enabled; each type adds its own. Text content of
// a node is its "text" attribute. An Include instantiates another layout at that point, in a
// container that takes the Include's attributes. Faults are UiLoadErrors with file and line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {

class Element;
class StyleSheet;

class LayoutAsset {
public:
    using LayoutLoader = std::function<std::shared_ptr<const LayoutAsset>(const std::string& path)>;
    using SheetLoader = std::function<std::shared_ptr<const StyleSheet>(const std::string& path)>;

    static std::shared_ptr<const LayoutAsset> Parse(std::string_view xml, const std::string& fileName,
                                                    const LayoutLoader& includes, const SheetLoader& sheets);

    const std::string& FileName() const { return fileName; }
    // A new VisualElement holding the layout's elements (unnamed: callers name it).
    std::unique_ptr<Element> Instantiate() const;
    // Instantiate() added to parent (its content container); returns the container.
    Element* InstantiateInto(Element& parent) const;

    struct Node {
        std::string type;  // "Include" for an include
        std::vector<std::pair<std::string, std::string>> attributes;
        std::vector<Node> children;
        std::shared_ptr<const LayoutAsset> include;
        int line = 0;
    };
    const std::vector<Node>& Nodes() const { return nodes; }

private:
    std::unique_ptr<Element> Build(const Node& node) const;

    std::string fileName;
    std::vector<Node> nodes;
    std::vector<std::shared_ptr<const StyleSheet>> sheets;
};

}  // namespace Engine::UI
