#include "platform/core/Ref.h"

#include <vector>

namespace orbit {
namespace {

// Never destroyed, so that no scene is torn down among the statics at exit.
std::vector<Ref<Counted>>& frameHolds() {
    static auto* const holds = new std::vector<Ref<Counted>>;
    return *holds;
}

}  // namespace

void Counted::release() {
    if (--m_holders > 0) return;
    m_holders = 1;  // A Ref taken during destruction must not start another.
    delete this;
}

void holdUntilFrameEnd(Counted& object) { frameHolds().emplace_back(&object); }

void releaseFrameHolds() {
    while (!frameHolds().empty()) std::exchange(frameHolds(), {}).clear();
}

}  // namespace orbit
