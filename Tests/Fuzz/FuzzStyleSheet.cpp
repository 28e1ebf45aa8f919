// Style sheets are outside input: whatever the bytes, parsing either succeeds or throws
// UiLoadError; it never crashes or hangs. A sheet that parses is applied to a small document
// that is then laid out and drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"

using namespace Engine::UI;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)ready;
    static UiContext context("fuzz-data-missing");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes as an inline style: it must refuse or accept, nothing else.
    std::vector<StyleDeclaration> inlineDecls;
    std::string error;
    StyleProperty::ParseList(text, inlineDecls, error);
    try {
        auto sheet = StyleSheet::Parse(text, "Fuzz.uss");
        Document doc(context, "fuzz");
        doc.SetScreenSize(720, 1280);
        doc.AddStyleSheet(sheet);
        Element& root = doc.Root();
        auto* panel = root.Emplace<Element>();
        panel->SetName("panel");
        panel->AddClass("a");
        panel->AddClass("b");
        auto* label = panel->Emplace<Label>("Hello <b>there</b> general");
        label->AddClass("c");
        panel->Emplace<Button>("Go")->SetName("go");
        auto* list = panel->Emplace<ScrollView>();
        for (int i = 0; i < 3; ++i) list->Emplace<Label>("row")->AddClass("row");
        panel->Emplace<ProgressBar>()->SetValue(40);
        for (const auto& d : inlineDecls) label->Style().Set(d);
        doc.Draw();
        doc.PointerMove({100, 100});
        doc.Tap({100, 100});
        doc.Draw();
    } catch (const UiLoadError&) {
    }
    return 0;
}
