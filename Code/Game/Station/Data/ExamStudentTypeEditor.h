#pragma once
// One student type an exam can promote to: the type, the classrooms whose exam bonus adds to
// its chance, and its own base chance in percent.
#include <cstdint>
#include <vector>

#include "Framework/Abstraction/IIdentifier.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Game/Abstraction/Student/IStudentStateData.h"

namespace Game::Station::Data {

struct ExamStudentTypeEditor {
    Framework::Core::DataAssetWithId* studentType = nullptr;
    std::vector<Framework::Core::DataAssetWithId*> relatedClasses;
    int32_t baseSuccessChance = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("studentType", studentType);
        v("relatedClasses", relatedClasses)("baseSuccessChance", baseSuccessChance);
    }

    // None when the asset is not a student type.
    Abstraction::Student::IStudentStateData* StudentTypeData() const {
        return dynamic_cast<Abstraction::Student::IStudentStateData*>(studentType);
    }
    std::vector<const Framework::Abstraction::IIdentifier*> RelatedClassesIdentifiers() const {
        std::vector<const Framework::Abstraction::IIdentifier*> out;
        for (auto* c : relatedClasses)
            if (c) out.push_back(&c->Identifier());
        return out;
    }
    int32_t BaseSuccessChance() const { return baseSuccessChance; }
};

}  // namespace Game::Station::Data
