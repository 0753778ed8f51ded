/*
 * Moves a content rectangle within its parent by finger, by momentum and by a spring at the ends.
 * Drags and coasting both move it through Shift, and Overshoot tells them how far it has left its
 * range. At each canvas step the content coasts if no finger holds it, or else its velocity is
 * measured, and then listeners are told of changes.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.08f;
// A decaying speed never quite reaches zero, so below this many canvas units per second it is
// taken as rest.
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.25f;
/// Per second: the stiffness of the spring at the ends, and how fast a drag's velocity follows the finger.
constexpr float SpringRate = 18;
constexpr float FollowRate = 30;

/// How far content follows a finger that pulls it past an end: ever less, and never by a whole viewport.
float Stretched(float pull, float viewport) {
    constexpr float Give = 0.5f;
    // A pull of 100 on a viewport of 400 gives 50 / 1.125, about 44.
    return pull * Give / (1 + std::abs(pull) * Give / std::max(viewport, 1.0f));
}

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::_content);
    schema.Field("horizontal", &ScrollView::_horizontal);
    schema.Field("vertical", &ScrollView::_vertical);
    schema.Field("ends", &ScrollView::_ends);
    schema.Field("inertia", &ScrollView::_inertia);
    schema.Field("onValueChanged", &ScrollView::_onValueChanged);
    schema.Field("onDragBegin", &ScrollView::_onDragBegin);
    schema.Field("onDragEnd", &ScrollView::_onDragEnd);
}

RectTransform& ScrollView::Content() const {
    return *_content;
}

Vector2 ScrollView::NormalizedPosition() const {
    // What lies hidden beyond the lower left edge. Content of 1000 in a viewport of 400 with 150
    // hidden below is at 150 / 600 = 0.25.
    const Vector2 hidden = Viewport().Rect().Min - ContentBounds().Min;
    const Vector2 excess = Excess();
    return {excess.x > 0 ? hidden.x / excess.x : 0, excess.y > 0 ? hidden.y / excess.y : 0};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Content moves against the position: from 0.25 to 1 with an excess of 600 it shifts by -450.
    // Where the content fits, the distance is 0 and nothing moves.
    const Vector2 distance = (NormalizedPosition() - position) * glm::max(Excess(), 0.0f);
    for (const int axis : {0, 1}) {
        if (distance[axis] != 0) {
            Shift(axis, distance[axis]);
            _velocity[axis] = 0;
        }
    }
}

void ScrollView::OnDisable() {
    StopMovement();
    // Disabling during a drag still tells the listeners that it ended.
    EndDrag();
}

bool ScrollView::PrefersDrag(Vector2 direction) const {
    // The stronger direction decides, and an exact diagonal counts as vertical.
    return CanDrag(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    _isDragging = true;
    _dragOrigin = Content().AnchoredPosition();
    std::ranges::for_each(_onDragBegin, &Binding::Invoke);
    OnDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || event.EventCamera == nullptr) {
        return;
    }
    const auto toViewport = [&](Vector2 point) { return Viewport().ToLocal(event.EventCamera->ScreenToWorld(point)); };
    // Counted from where the drag began, not from the last event, so the stretch applied below
    // does not build up from one event to the next.
    const Vector2 wanted = _dragOrigin + Vector2(toViewport(event.Position) - toViewport(event.PressPosition));
    for (const int axis : {0, 1}) {
        if (CanDrag(axis)) {
            Shift(axis, wanted[axis] - Content().AnchoredPosition()[axis]);
            const float pull = Overshoot(axis);
            // Takes back the whole pull and leaves only the stretched part of it, or nothing with
            // clamped ends.
            Shift(axis, (_ends == ScrollEnds::Elastic ? Stretched(pull, Viewport().Size()[axis]) : 0) - pull);
        }
    }
}

void ScrollView::EndDrag() {
    // The exchange lets each drag end only once, even if OnDisable and OnDragEnd both come here.
    if (std::exchange(_isDragging, false)) {
        _mustAnnounce = true;
        std::ranges::for_each(_onDragEnd, &Binding::Invoke);
        OnDragEnded.Raise();
    }
}

void ScrollView::OnCanvasStep() {
    const float seconds = Time::Delta();
    if (!_isDragging) {
        Coast(0, seconds);
        Coast(1, seconds);
    } else if (_inertia && seconds > 0) {
        // _lastPosition is from the previous step, so this must come before AnnounceChange
        // overwrites it.
        const Vector2 velocity = (Content().AnchoredPosition() - _lastPosition) / seconds;
        // At 60 frames a second exp(-0.5) keeps about 61% of the old velocity, which smooths out
        // uneven finger movement.
        _velocity = Lerp(velocity, _velocity, std::exp(-FollowRate * seconds));
    }
    AnnounceChange();
}

void ScrollView::Coast(int axis, float seconds) {
    if (!Scrolls(axis)) {
        return;
    }
    float& speed = _velocity[axis];
    const float overshoot = Overshoot(axis);
    if (_ends == ScrollEnds::Elastic && std::abs(overshoot) > RestingDistance) {
        // A critically damped spring, solved exactly so that the frame rate does not matter.
        const float decay = std::exp(-SpringRate * seconds);
        // From rest at an overshoot of 50, a step of 1/60 s gives a push of 15 and a decay of
        // 0.74, leaving about 48.2 and a speed near -200.
        const float push = (speed + SpringRate * overshoot) * seconds;
        speed = (speed - SpringRate * push) * decay;
        Shift(axis, (overshoot + push) * decay - overshoot);
        // Once this close, the speed is dropped, and the next step takes the path below, which
        // removes the remainder.
        if (std::abs(Overshoot(axis)) <= RestingDistance) {
            speed = 0;
        }
        return;
    }
    // Raising to the power of the time makes the slowing independent of the frame rate: two half
    // seconds leave the same 8% as one whole.
    speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedLeftAfterASecond, seconds);
    Shift(axis, speed * seconds);
    // Elastic content that still has speed may run past its end, where the spring takes over in
    // the next step.
    if ((_ends == ScrollEnds::Clamped || speed == 0) && Overshoot(axis) != 0) {
        Shift(axis, -Overshoot(axis));
        speed = 0;
    }
}

void ScrollView::AnnounceChange() {
    // Position and excess are stored in statements of their own, so that neither comparison is
    // skipped and left to report an old change later.
    const bool hasMoved = std::exchange(_lastPosition, Content().AnchoredPosition()) != Content().AnchoredPosition();
    const bool hasResized = std::exchange(_lastExcess, Excess()) != Excess();
    if (std::exchange(_mustAnnounce, false) || hasMoved || hasResized) {
        std::ranges::for_each(_onValueChanged, &Binding::Invoke);
        OnValueChanged.Raise(NormalizedPosition());
    }
}

RectTransform& ScrollView::Viewport() const {
    // The viewport is looked up each time, so content given a new parent scrolls within that one.
    const SceneObject* parent = Content().Owner().Parent();
    if (parent == nullptr) {
        throw Error("The content of a scroll view needs a viewport for its parent");
    }
    return RectTransform::Of(*parent);
}

Rect ScrollView::ContentBounds() const {
    const Rect rect = Content().Rect();
    const Vector2 scale = Content().LocalScale();
    // Scale is counted but rotation is not, so the content is taken to be upright in the viewport.
    return {.Min = Vector2(Content().LocalPosition()) + rect.Min * scale, .Size = rect.Size * scale};
}

Vector2 ScrollView::Excess() const {
    return ContentBounds().Size - Viewport().Size();
}

bool ScrollView::CanDrag(int axis) const {
    return Scrolls(axis) && Excess()[axis] > RestingDistance;
}

float ScrollView::Overshoot(int axis) const {
    constexpr float RoundingError = 0.01f;
    const float pastLowEdge = (ContentBounds().Min - Viewport().Rect().Min)[axis];
    const float pastHighEdge = pastLowEdge + Excess()[axis];
    // Gives the shortest way back, with its sign: content of 1000 in a viewport of 400, its low
    // edge 50 inside, has edges at 50 and 650 and overshoots by 50. Edges on either side of 0 give
    // 0. For content that fits, the excess is negative and the edges swap, hence the min and max.
    const float overshoot = std::clamp(0.0f, std::min(pastLowEdge, pastHighEdge), std::max(pastLowEdge, pastHighEdge));
    return std::abs(overshoot) > RoundingError ? overshoot : 0;
}

void ScrollView::Shift(int axis, float distance) {
    Vector2 position = Content().AnchoredPosition();
    position[axis] += distance;
    Content().SetAnchoredPosition(position);
}

} // namespace Vesperlock::Engine
