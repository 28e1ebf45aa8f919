#pragma once
// A headless UI for tests: the shipped data folder (font, base sheet), layouts read from the
// test fixtures, a null render backend, and one document of 1000 x 1000 pixels at scale 1.
#include <memory>
#include <string>

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/UiContext.h"

namespace UiTest {

struct Ui {
    Engine::Render::NullRenderBackend backend{1000, 1000};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::UI::UiContext context{ACADEMY_SOURCE_DATA, &pictures, ACADEMY_TEST_FIXTURES "/ui"};
    Engine::UI::Document doc{context, "test", Settings()};

    Ui() { doc.SetScreenSize(1000, 1000); }
    static Engine::UI::PanelSettings Settings() {
        Engine::UI::PanelSettings s;
        s.referenceWidth = 1000;
        s.referenceHeight = 1000;
        return s;
    }
    void Sheet(const std::string& css) { doc.AddStyleSheet(Engine::UI::StyleSheet::Parse(css, "test.uss")); }
    // An element under the root with an inline style.
    template <class T = Engine::UI::Element>
    T* Add(Engine::UI::Element& parent, const std::string& name, const std::string& css = {}) {
        auto* e = parent.Emplace<T>();
        e->SetName(name);
        std::string error;
        if (!css.empty() && !e->Style().SetText(css, error)) throw std::runtime_error(error);
        return e;
    }
    template <class T = Engine::UI::Element>
    T* Add(const std::string& name, const std::string& css = {}) {
        return Add<T>(doc.Root(), name, css);
    }
};

}  // namespace UiTest
