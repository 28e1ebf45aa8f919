/*
 * Checks the game scene's feedback objects and turns each broken rule into a line of text.
 * CheckWorldFeedback needs only a scene and collects all its findings instead of stopping at the
 * first. RegisterFeedbackChecks wraps it in a data rule, passes the findings to the report and
 * adds a check of the picture files, which needs the data folder as well.
 */
#include "Game/Feedback/FeedbackChecks.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/WorldText.h"
#include "Game/Feedback/ClassBuffFeedback.h"
#include "Game/Feedback/ClickFeedbackManager.h"
#include "Game/Feedback/EmoticonFeedbackManager.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"
#include "Game/Feedback/ResourcesUiFeedbackManager.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/Feedback/StationResourceGeneratedFeedback.h"
#include "Game/Station/StudentStationBase.h"

namespace Game::Feedback {

namespace {

template <class T>
void ExactlyOne(const Engine::Core::Scene& scene, const char* name, std::vector<std::string>& out) {
    std::vector<T*> all;
    scene.FindAll(all, true);
    // The message carries the count, so a missing object (0) can be told from a duplicate (2 or
    // more).
    if (all.size() != 1) out.push_back("the game scene holds " + std::to_string(all.size()) + " " + name + " (one wanted)");
}

}  // namespace

std::vector<std::string> CheckWorldFeedback(const Engine::Core::Scene& scene) {
    std::vector<std::string> out;
    ExactlyOne<ResourcesFeedbackManager>(scene, "ResourcesFeedbackManager", out);
    ExactlyOne<ResourcesUiFeedbackManager>(scene, "ResourcesUiFeedbackManager", out);
    ExactlyOne<ClickFeedbackManager>(scene, "ClickFeedbackManager", out);
    ExactlyOne<EmoticonFeedbackManager>(scene, "EmoticonFeedbackManager", out);
    // The classroom menu flies each new class buff through the one reveal overlay.
    ExactlyOne<ClassBuffFeedback>(scene, "ClassBuffFeedback", out);

    std::vector<Station::Feedback::StationResourceGeneratedFeedback*> feedbacks;
    scene.FindAll(feedbacks, true);
    std::map<const Abstraction::Station::IStudentStation*, int> perStation;
    // Feedbacks are counted under the station they name as parent; one with no parent falls under
    // the null key, which no station looks up.
    for (auto* f : feedbacks) ++perStation[f->Parent()];
    std::vector<Station::StudentStationBase*> stations;
    scene.FindAll(stations, true);
    for (auto* s : stations) {
        // A station that no feedback names gets a fresh entry of 0 here and is reported too. The
        // lookup converts the pointer to the IStudentStation base, the type the counts are keyed
        // by.
        const int n = perStation[s];
        if (n != 1)
            out.push_back("station '" + s->ObjectName() + "' has " + std::to_string(n) +
                          " StationResourceGeneratedFeedback (one wanted)");
    }
    // A world text's outline is in world units like its size: an outline written in the UI's
    // pixels (2) draws each glyph as a blot metres wide.
    std::vector<Engine::Render::WorldText*> texts;
    scene.FindAll(texts, true);
    // The limit grows with the text: at font size 4 an outline of 1 still passes, because the
    // comparison is strict, while 1.5 is reported.
    for (auto* t : texts)
        if (t->OutlineWidth() > t->FontSize() * MaxOutlineShare)
            out.push_back(fmt::format("the world text on '{}' has outlineWidth {} (world units), more than a quarter of "
                                      "its fontSize {}",
                                      t->Object().Path(), t->OutlineWidth(), t->FontSize()));
    return out;
}

void RegisterFeedbackChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("world feedback", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // Without a scene the whole rule ends here, the picture check included, and reports
        // nothing.
        if (!world.scene) return;
        for (auto& v : CheckWorldFeedback(*world.scene)) report.Violation("world feedback", world.source + ": " + v);
        // Each emotion has its picture (a bubble without one would show nothing).
        if (auto* bubbles = world.Find<EmoticonFeedbackManager>())
            for (int i = 0; i < EmoticonFeedbackManager::EmotionCount; ++i) {
                // The path comes from the same PicturePath that the manager loads from at
                // creation, so a changed folder or name is followed here without an edit.
                const auto path = bubbles->PicturePath(static_cast<Abstraction::Student::StudentEmotion>(i));
                if (!std::filesystem::exists(data.DataRoot() / path))
                    report.Violation("world feedback", "the emotion picture " + path + " is missing");
            }
    });
}

}  // namespace Game::Feedback
