/*
 * Moves a view over a larger area and arranges the children of lists and pages. scrollTo is the
 * one place that changes the scroll and the child offset derived from it. Drags call it at once;
 * update, scheduled on demand, measures speed during a drag and afterwards glides to a goal,
 * springs back or coasts, then unschedules itself. Lists and pages recompute the inner size in
 * onChildrenChanged.
 */
#include "platform/ui/ScrollView.h"

namespace orbit {
namespace {

// Rates are per second: what is left decays as exp(-rate * time).
constexpr float kFrictionRate = 3.5f, kSpringRate = 14, kSpeedSmoothingRate = 30;
constexpr float kRestingSpeed = 12, kPageFlickSpeed = 300;
constexpr float kPullBeyondEnds = 0.4f;

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : Panel(size), m_direction(direction) {
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::setSize(Size size) {
    Panel::setSize(size);
    // Lists and pages are arranged by the view's size, so this comes before jumpTo, which clamps
    // to the new range and stops any motion.
    onChildrenChanged();
    jumpTo(m_scroll);
}

Size ScrollView::innerSize() const {
    return {std::max(m_innerSize.width, size().width), std::max(m_innerSize.height, size().height)};
}

void ScrollView::setInnerSize(Size size) {
    m_innerSize = size;
    // Cut at the far end only: a negative scroll, from a pull beyond the start, survives and
    // springs back later.
    scrollTo(std::min(m_scroll, range()));
    if (m_goal) glideTo(*m_goal);
}

float ScrollView::range() const {
    return isVertical() ? innerSize().height - size().height : innerSize().width - size().width;
}

void ScrollView::scrollTo(float scroll) {
    m_scroll = scroll;
    // With a view 400 high on an area of 1000, top is -600: scroll 0 shifts the children by -600
    // and shows the area's top, scroll 600 shifts by 0 and shows its bottom.
    const float top = size().height - innerSize().height;
    m_childOffset = isVertical() ? Vec2{0, top + scroll} : Vec2{-scroll, top};
}

void ScrollView::jumpTo(float scroll) {
    m_goal.reset();
    m_speed = 0;
    scrollTo(std::clamp(scroll, 0.f, range()));
}

void ScrollView::glideTo(float scroll) {
    m_goal = std::clamp(scroll, 0.f, range());
    m_speed = 0;
    scheduleUpdate();
}

bool ScrollView::takesDrag(Vec2 direction) const {
    // Content that fits takes no drag. Equal parts count as horizontal.
    return range() > 0 && isVertical() == (std::abs(direction.y) > std::abs(direction.x));
}

void ScrollView::dragged(Vec2 offset) {
    // True on the first move of a drag only, which ends any coasting.
    if (!std::exchange(m_dragging, true)) m_speed = 0;
    m_goal.reset();
    const float step = along(offset) * (m_scroll < 0 || m_scroll > range() ? kPullBeyondEnds : 1);
    // Summed up, because several moves may arrive between two updates.
    m_draggedThisFrame += step;
    scrollTo(m_scroll + step);
    scheduleUpdate();
}

void ScrollView::dragEnded() { m_dragging = false; }

void ScrollView::wheeled(Vec2 amount) { glideTo(m_goal.value_or(m_scroll) + along(amount)); }

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    const float dragged = std::exchange(m_draggedThisFrame, 0.f);
    if (m_dragging) {
        // A finger held still adds 0, so the speed fades before the lift and a pause ends in no
        // fling.
        m_speed = mix(dragged / dt, m_speed, std::exp(-kSpeedSmoothingRate * dt));
    } else if (m_goal) {
        scrollTo(mix(*m_goal, m_scroll, std::exp(-kSpringRate * dt)));
        if (std::abs(m_scroll - *m_goal) < 0.5f) jumpTo(*m_goal);
    } else if (m_scroll < 0 || m_scroll > range()) {
        // glideTo clamps its goal, so from -30 this heads for 0.
        glideTo(m_scroll);
    } else if (std::abs(m_speed) > kRestingSpeed) {
        const float kept = std::exp(-kFrictionRate * dt);
        // The exact path of a decaying speed, so the distance does not depend on the frame rate:
        // from 700 points a second it coasts about 197 before resting.
        scrollTo(m_scroll + m_speed * (1 - kept) / kFrictionRate);
        m_speed *= kept;
    } else {
        unscheduleUpdate();
    }
}

void ListView::setGap(float points) {
    m_gap = points;
    onChildrenChanged();
}

Node* ListView::item(int index) const {
    const std::vector<Node*> items = children();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void ListView::onChildrenChanged() {
    const std::vector<Node*> items = children();
    if (m_selected >= std::ssize(items)) m_selected = -1;
    // The loop adds one gap too many, taken off here: three items of 50 with a gap of 10 make 170.
    float length = items.empty() ? 0 : -m_gap;
    for (const Node* item : items) length += (isVertical() ? item->size().height : item->size().width) + m_gap;
    setInnerSize(isVertical() ? Size{0, length} : Size{length, 0});

    // Read after setInnerSize, because a short list still starts at the top of the view.
    Vec2 topLeft{0, innerSize().height};
    for (Node* item : items) {
        const Size size = item->size();
        item->setPosition(topLeft - Vec2{0, size.height} + size.at(item->anchor()));
        topLeft += isVertical() ? Vec2{0, -size.height - m_gap} : Vec2{size.width + m_gap, 0};
    }
}

void ListView::tapped(const Touch& touch) {
    const std::vector<Node*> items = children();
    const auto hit = std::ranges::find_if(items, [&](Node* item) { return item->worldBox().contains(touch.location); });
    if (hit == items.end()) return;
    m_selected = static_cast<int>(hit - items.begin());
    // Called through a copy, so the handler may set another one while it runs.
    if (const auto handler = m_onSelect) handler(this);
}

bool ListView::isCulled(const Node& child) const { return child.box().intersection(Rect::of(size())).empty(); }

void PageView::turnTo(int page) {
    // The inner max keeps the bounds in order when there are no pages.
    m_page = std::clamp(page, 0, std::max(m_pageCount - 1, 0));
    glideTo(m_page * size().width);
}

void PageView::onChildrenChanged() {
    m_pageCount = 0;
    for (Node* page : children()) {
        page->setPosition(Vec2{size().width * m_pageCount++, 0} + page->size().at(page->anchor()));
    }
    setInnerSize({size().width * m_pageCount, 0});
    m_page = std::min(m_page, std::max(m_pageCount - 1, 0));
}

void PageView::dragEnded() {
    ScrollView::dragEnded();
    // A flick counts as half a page: released at 0.2 pages, a fast swipe forward rounds 0.7 to
    // page 1, a slow one returns to 0. The speed is read before turnTo, which resets it.
    const float flick = std::abs(speed()) > kPageFlickSpeed ? std::copysign(0.5f, speed()) : 0;
    turnTo(static_cast<int>(std::lround(scroll() / size().width + flick)));
}

void PageView::wheeled(Vec2 amount) { turnTo(m_page + (along(amount) > 0 ? 1 : -1)); }

void PageView::drawSubtree(DrawList& list, const Paint& paint) {
    constexpr float kPitch = 22, kWidth = 16, kHeight = 3, kLift = 12;
    ScrollView::drawSubtree(list, paint);
    for (int page = 0; m_marksShown && m_pageCount > 1 && page < m_pageCount; ++page) {
        // Three pages put the marks at -22, 0 and 22 from the middle.
        const float centre = size().width / 2 + (page - (m_pageCount - 1) / 2.f) * kPitch;
        list.fill({centre - kWidth / 2, kLift, kWidth, kHeight},
                  {paint.transform, paint.tint * kWhite.withAlpha(page == m_page ? 255 : 70)});
    }
}

}  // namespace orbit
