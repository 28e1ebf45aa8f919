#pragma once
// The components one frame phase visits, in creation order (each keyed by its creation number).
// Members join and leave while the phase is being walked: the walk sees the list as it stands
// when it reaches each place, which is what walking every component and checking its state
// there would see. A member leaving leaves a hole, filled again if it rejoins and swept up
// after the walk (or once holes are half the list), so neither costs a shift of the list.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Core {

class Component;

class PhaseList {
public:
    // Joins at its place by creation number (the end, for the newest component).
    void Add(uint64_t order, Component& c);
    void Remove(uint64_t order);
    size_t Size() const { return entries.size() - holes; }

    // Visits, in creation order, each member created before `before`, as the list stands when
    // the walk reaches it: a member joining ahead of the walk's place is visited, one joining
    // behind it is not, one leaving ahead of it is not. Not re-entrant.
    template <class F>
    void Walk(uint64_t before, F&& visit);

private:
    struct Entry {
        uint64_t order;
        Component* member;  // null: a hole
    };
    struct WalkGuard {
        PhaseList& list;
        explicit WalkGuard(PhaseList& l) : list(l) { list.walking = true; }
        ~WalkGuard() {
            list.walking = false;
            if (list.holes) list.Compact();
        }
    };
    size_t Place(uint64_t order) const;
    void Compact();

    std::vector<Entry> entries;
    size_t cursor = 0;
    size_t holes = 0;
    bool walking = false;
};

template <class F>
void PhaseList::Walk(uint64_t before, F&& visit) {
    WalkGuard guard(*this);
    // Members live apart in memory and most steps are short: the walk waits on loading each
    // member, so the ones a few places ahead are asked for early (a hole's null is harmless).
    constexpr size_t ahead = 8;
    for (cursor = 0; cursor < entries.size(); ++cursor) {
        if (cursor + ahead < entries.size()) __builtin_prefetch(entries[cursor + ahead].member);
        const Entry e = entries[cursor];
        if (e.order >= before) break;
        if (e.member) visit(*e.member);
    }
}

}  // namespace Engine::Core
