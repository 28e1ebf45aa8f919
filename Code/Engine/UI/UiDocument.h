#pragma once
// A UI document on a scene object: made in the application's UiRuntime when the component is
// created (or first asked for), named after its object, and gone with the component. Its
// panel settings come from a file below Data/UI:
//
//   {"referenceResolution": [1080, 1920], "screenMatchMode": "MatchWidthOrHeight",
//    "match": 0.5, "sortOrder": 0, "themeStyleSheets": ["Main.uss"]}
//
// (every member optional; the theme sheets are the document's own, before any screen's). A
// layout (sourceAsset) may be instantiated under the root at once, in a container that fills it. The document brings
// its styles and layout up to date after every frame, so layout results and geometry events come headless too.
// Disabling the component hides the whole document.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/PanelSettings.h"
#include "Engine/UI/TextEngine.h"

namespace Engine::UI {

class Document;
class Element;
class UiSystem;

struct PanelSettingsFile {
    PanelSettings settings;
    std::vector<std::string> themeStyleSheets;
    // Named colourings of rich text (<gradient=Name>), registered with the shared context when
    // the document is made.
    std::vector<std::pair<std::string, Gradient>> textGradients;
};

class UiDocument : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("panelSettings", panelSettingsFile)("sourceAsset", sourceAsset);
    }
    ~UiDocument() override;

    // Made on first use. Throws Core::FatalError naming the file and the field when the panel
    // file or the layout cannot be read, and when the UI runtime is not configured.
    Document& GetDocument();
    Element& RootVisualElement();
    const std::string& PanelSettingsPath() const { return panelSettingsFile; }
    void SetPanelSettingsPath(std::string path) { panelSettingsFile = std::move(path); }
    void SetSourceAsset(std::string path) { sourceAsset = std::move(path); }

    // Reads a panel settings file; false with a message naming the file and the field.
    static bool ReadPanelSettings(const std::string& text, const std::string& label, PanelSettingsFile& out,
                                  std::string& error);

    // Documents are made before the components that look into them.
    int CreationOrder() const override { return -50; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;

private:
    std::string panelSettingsFile;
    std::string sourceAsset;
    Document* document = nullptr;
    UiSystem* system = nullptr;
};

}  // namespace Engine::UI
