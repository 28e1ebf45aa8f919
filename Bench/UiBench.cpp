// UI documents: a screen of 2,000 elements (200 rows of a label, a button and small boxes).
// A full restyle or relayout with drawing must fit well inside the 16.7 ms of a 60 Hz frame;
// a frame in which nothing changed must cost next to nothing and allocate nothing. The same
// relayout drawn by the software renderer (what screenshots use, and the window without a GPU)
// shows what filling the pixels adds.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiContext.h"

using namespace Engine::UI;

namespace {

template <class Backend>
struct ScreenOn {
    Backend backend{1080, 1920};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    UiContext context{ACADEMY_SOURCE_DATA, &pictures};
    Document doc{context, "bench"};
    int elements = 0;

    ScreenOn() {
        Engine::Core::Log::SetConsoleEnabled(false);
        if constexpr (requires { backend.SetKeepLists(false); }) backend.SetKeepLists(false);
        doc.SetScreenSize(1080, 1920);
        doc.AddStyleSheet(context.LoadStyleSheet("Main.uss"));
        doc.AddStyleSheet(StyleSheet::Parse(
            ".row { flex-direction: row; height: 60px; align-items: center; padding: 4px; background-color: #FFF6E5;"
            " border-radius: 8px; margin-bottom: 4px; }"
            ".dot { width: 12px; height: 12px; margin: 2px; background-color: #F39C12; border-radius: 6px; }"
            ".name { flex-grow: 1; font-size: 24px; } .row Button { width: 120px; font-size: 22px; padding: 4px; }",
            "bench.uss"));
        auto* list = doc.Root().Emplace<ScrollView>();
        list->Style().SetFlexGrow(1);
        elements = 4;  // root, scroll view, viewport, content
        for (int r = 0; elements + 10 <= 2000; ++r) {
            auto* row = list->Emplace<Element>();
            row->AddClass("row");
            row->Emplace<Label>("Row " + std::to_string(r))->AddClass("name");
            for (int d = 0; d < 7; ++d) row->Emplace<Element>()->AddClass("dot");
            row->Emplace<Button>("Buy");
            elements += 10;
        }
        for (; elements < 2000; ++elements) doc.Root().Emplace<Element>();
        Frame();
    }
    void Frame() {
        backend.BeginFrame({0, 0, 0, 1});
        backend.Draw(doc.Draw());
        backend.EndFrame();
    }
};

using Screen = ScreenOn<Engine::Render::NullRenderBackend>;

void UiFullRestyleLayoutDraw(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.doc.Root().MarkStyleDirty();
        s.doc.InvalidateLayout();
        s.Frame();
    }
    state.counters["elements"] = s.elements;
}

void UiFullLayoutDraw(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.doc.InvalidateLayout();
        s.Frame();
    }
    state.counters["elements"] = s.elements;
    state.counters["triangles"] = static_cast<double>(s.doc.Draw().TriangleCount());
}

void UiUnchangedFrame(benchmark::State& state) {
    Screen s;
    s.Frame();
    const size_t before = Bench::Allocations();
    size_t frames = 0;
    for (auto _ : state) {
        s.Frame();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames));
    state.counters["elements"] = s.elements;
}

// One element fades: a restyle of it and a rebuild of the list from the cached geometry of all.
void UiOneElementFades(benchmark::State& state) {
    Screen s;
    Element* row = s.doc.Root().Q({}, "row");
    float opacity = 1;
    for (auto _ : state) {
        opacity = opacity > 0.5f ? 0.4f : 0.9f;
        row->Style().SetOpacity(opacity);
        s.Frame();
    }
    state.counters["elements"] = s.elements;
}

// The relayout of UiFullLayoutDraw, its list filled into 1080 x 1920 pixels by SDL's software
// renderer.
void UiFullLayoutDrawSoftware(benchmark::State& state) {
    ScreenOn<Engine::Render::SoftwareRenderBackend> s;
    for (auto _ : state) {
        s.doc.InvalidateLayout();
        s.Frame();
    }
    state.counters["elements"] = s.elements;
}

}  // namespace

BENCHMARK(UiFullLayoutDrawSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(UiOneElementFades)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiFullRestyleLayoutDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(UiFullLayoutDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(UiUnchangedFrame)->Unit(benchmark::kMicrosecond);
