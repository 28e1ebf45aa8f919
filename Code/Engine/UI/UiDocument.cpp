/*
 * Ties a scene component to a document that the UI system owns. The first GetDocument, from
 * OnCreated or from an earlier caller, reads the panel file, registers its gradients, makes the
 * document, and then adds the theme sheets and the source layout. Enabling and disabling only
 * change the display style of the root. The component keeps plain pointers to document and system,
 * and its destructor has the system destroy the document.
 */
#include "Engine/UI/UiDocument.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/StyleProperty.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::UI {

namespace {

using Json = nlohmann::json;

// Numbers are read as doubles and checked before they become floats, whose range is smaller.
bool Finite(const Json& j, double limit, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out) && std::fabs(out) <= limit;
}

}  // namespace

// Stops at the first fault, and each failure goes through fail, which puts the label in front of
// the message. By then out may hold the fields read so far, so use it only after true. An absent
// field keeps its default.
bool UiDocument::ReadPanelSettings(const std::string& text, const std::string& label, PanelSettingsFile& out,
                                   std::string& error) {
    out = {};
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // below.
    Json j = Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& what) {
        error = label + ": " + what;
        return false;
    };
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("expected an object");
    // Unknown names are refused before any field is read, so a misspelt "sortorder" is an error
    // instead of a setting that silently stays at its default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "referenceResolution" && key != "screenMatchMode" && key != "match" && key != "sortOrder" &&
            key != "themeStyleSheets" && key != "textGradients")
            return fail(key + ": unknown field");
    }
    PanelSettings& s = out.settings;
    if (auto it = j.find("referenceResolution"); it != j.end()) {
        double w = 0, h = 0;
        if (!it->is_array() || it->size() != 2 || !Finite((*it)[0], 1e6, w) || !Finite((*it)[1], 1e6, h))
            return fail("referenceResolution: expected two numbers");
        // The scale divides by them.
        if (!(w > 0) || !(h > 0)) return fail("referenceResolution: both sizes must be above 0");
        s.referenceWidth = static_cast<float>(w);
        s.referenceHeight = static_cast<float>(h);
    }
    if (auto it = j.find("screenMatchMode"); it != j.end()) {
        // A value of another type becomes an empty mode, matches none of the names and gets the
        // same error as a wrong name.
        const std::string mode = it->is_string() ? it->get<std::string>() : std::string();
        if (mode == "MatchWidthOrHeight")
            s.matchMode = ScreenMatchMode::MatchWidthOrHeight;
        else if (mode == "Expand")
            s.matchMode = ScreenMatchMode::Expand;
        else if (mode == "Shrink")
            s.matchMode = ScreenMatchMode::Shrink;
        else
            return fail("screenMatchMode: expected MatchWidthOrHeight, Expand or Shrink");
    }
    if (auto it = j.find("match"); it != j.end()) {
        double m = 0;
        if (!Finite(*it, 1e6, m)) return fail("match: expected a number");
        s.match = static_cast<float>(m);
    }
    if (auto it = j.find("sortOrder"); it != j.end()) {
        // The parser takes 1.0 for a floating-point number, so it is refused although its value is
        // whole.
        if (!it->is_number_integer()) return fail("sortOrder: expected a whole number");
        // Large unsigned values must be caught before the signed read: 18446744073709551615 would
        // become -1 as int64_t and pass the range check.
        const bool huge = it->is_number_unsigned() && it->get<uint64_t>() > 1000000;
        const int64_t order = huge ? 0 : it->get<int64_t>();
        if (huge || order < -1000000 || order > 1000000)
            return fail("sortOrder: expected a whole number from -1000000 to 1000000");
        s.sortOrder = static_cast<int>(order);
    }
    if (auto it = j.find("themeStyleSheets"); it != j.end()) {
        if (!it->is_array()) return fail("themeStyleSheets: expected a list of style sheet paths");
        for (const auto& p : *it) {
            if (!p.is_string()) return fail("themeStyleSheets: expected a list of style sheet paths");
            // The order of the list is kept, and GetDocument adds the sheets in that order.
            out.themeStyleSheets.push_back(p.get<std::string>());
        }
    }
    if (auto it = j.find("textGradients"); it != j.end()) {
        const char* shape = "textGradients: expected an object of names, each with a top and a bottom colour";
        if (!it->is_object()) return fail(shape);
        for (auto g = it->begin(); g != it->end(); ++g) {
            const std::string where = "textGradients: " + g.key();
            if (g.key().empty()) return fail("textGradients: a gradient needs a name");
            if (!g->is_array() || g->size() != 2 || !(*g)[0].is_string() || !(*g)[1].is_string())
                return fail(where + ": expected a top and a bottom colour");
            Gradient gradient;
            if (!StyleProperty::ParseColor((*g)[0].get<std::string>(), gradient.top) ||
                !StyleProperty::ParseColor((*g)[1].get<std::string>(), gradient.bottom))
                return fail(where + ": not a colour");
            out.textGradients.emplace_back(g.key(), gradient);
        }
    }
    return true;
}

UiDocument::~UiDocument() {
    // Only now, after every destroy callback of the scene has run: screens still reach their
    // elements while they clear their subscriptions.
    if (document && system) system->DestroyDocument(document);
}

// Another component may call this before OnCreated does. Later calls return the same document, so
// panel and layout paths set after the first successful call have no effect.
Document& UiDocument::GetDocument() {
    if (document) return *document;
    UiRuntime& runtime = UiRuntime::Current();
    if (!runtime.IsConfigured())
        throw Core::FatalError("The UI document on '" + ObjectName() + "' needs the UI runtime, which is not set up");
    PanelSettingsFile panel;
    // Without a panel file the document gets the default settings, no theme sheets and no
    // gradients.
    if (!panelSettingsFile.empty()) {
        const std::string label = "UI/" + panelSettingsFile;
        std::ifstream in(runtime.UiRoot() / panelSettingsFile, std::ios::binary);
        if (!in) throw Core::FatalError(label + ": cannot be read (the panel settings of '" + ObjectName() + "')");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (!ReadPanelSettings(text.str(), label, panel, error)) throw Core::FatalError(error);
    }
    // The context keeps one gradient per name for all documents, so a name registered again takes
    // the newest colours everywhere.
    for (const auto& [name, gradient] : panel.textGradients)
        runtime.Context().RegisterGradient(name, gradient.top, gradient.bottom);
    UiSystem& ui = runtime.System();
    Document& made = ui.CreateDocument(ObjectName(), panel.settings);
    // Stored before the sheets and the layout load, so that the destructor also removes a document
    // whose loading threw.
    document = &made;
    system = &ui;
    try {
        for (const auto& sheet : panel.themeStyleSheets) made.AddStyleSheet(runtime.Context().LoadStyleSheet(sheet));
        if (!sourceAsset.empty()) {
            // The layout's container fills the document, so percentages inside it mean the
            // screen; taps on its empty areas go through.
            Element* container = runtime.Context().LoadLayout(sourceAsset)->InstantiateInto(made.Root());
            auto& style = container->Style();
            // Absolute placement takes the container out of the flow, so elements added to the
            // root later do not shrink or shift it.
            style.SetPosition(Position::Absolute);
            style.SetLeft(Length::Px(0));
            style.SetTop(Length::Px(0));
            style.SetWidth(Length::Percent(100));
            style.SetHeight(Length::Percent(100));
            container->SetPickingMode(PickingMode::Ignore);
        }
    } catch (const UiLoadError& e) {
        // The load error names the file, line and column but not who wanted it; several objects
        // may use the same file, so the object's name is added.
        throw Core::FatalError(std::string(e.what()) + " (the UI document of '" + ObjectName() + "')");
    }
    // OnDisabled does nothing while there is no document, so one first made for a disabled
    // component is hidden here. Before the component counts as created, being inactive is not
    // taken for being disabled.
    if (!IsActiveAndEnabled() && IsCreated()) made.Root().Style().SetDisplay(Display::None);
    return made;
}

// Makes the document if need be, and so throws in the same cases as GetDocument.
Element& UiDocument::RootVisualElement() {
    return GetDocument().Root();
}

void UiDocument::OnCreated() {
    GetDocument();
}

// Removes the display value instead of writing a visible one, so that a style sheet's own value
// for the root can apply again.
void UiDocument::OnEnabled() {
    if (document) document->Root().Style().Clear(PropertyId::Display);
}

void UiDocument::OnDisabled() {
    if (document) document->Root().Style().SetDisplay(Display::None);
}

void UiDocument::OnAfterFrame() {
    if (document) document->Update();
}

}  // namespace Engine::UI
