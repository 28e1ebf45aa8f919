#pragma once
// A classroom seat's picture: the seat's own furniture by major level (handed to its classroom,
// which shows it with the room's), and the bar of a lazy student (tap to slap) or of a hyped
// one from their own pools.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Station/Visuals/ClassroomPropVisual.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class ClassroomSeatVisual : public StudentSeatVisual {
public:
    static constexpr const char* HypePool = "seat_progression_visual_hype";
    static constexpr const char* LazyPool = "seat_progression_visual_lazy";

    // The seat's props of one major level: index i appears at major level i + 1.
    struct PropProgression {
        int32_t index = 0;
        std::vector<ClassroomPropVisual*> props;
        template <class V>
        void Fields(V& v) {
            v("index", index)("props", props);
        }
    };

    template <class V>
    void Fields(V& v) {
        StudentSeatVisual::Fields(v);
        v("propProgressions", propProgressions);
    }

    void Initialize(Abstraction::Station::IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) override;
    const std::vector<PropProgression>& PropProgressions() const { return propProgressions; }

protected:
    SeatProgressionVisual* GetProgressionVisual(Abstraction::Student::IStudent* student) override;

private:
    std::vector<PropProgression> propProgressions;
    Engine::Core::IObjectPool<SeatProgressionVisual*>* lazyProgressionPool = nullptr;
    Engine::Core::IObjectPool<SeatProgressionVisual*>* hypeProgressionPool = nullptr;
};

}  // namespace Game::Station::Visuals
