#include "Engine/Input/SwipeRecognizer.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/DistanceUnit.h"

namespace Vesperlock::Engine {

void SwipeRecognizer::OnStart(Fingers /*fingers*/) {
    _lastPoint = _legStart = StartPoint();
    _direction = _velocity = {};
}

void SwipeRecognizer::OnTrack(Fingers /*fingers*/) {
    if (Time::Delta() <= 0) {
        return;
    }
    if (FailsOnDirectionChange && TurnsOnThisLeg()) {
        GiveUp();
        return;
    }
    // The speed of this frame, so that a finger may rest before it sets off.
    const float speed = glm::distance(std::exchange(_lastPoint, FocusPoint()), FocusPoint()) / Time::Delta();
    const Vector2 way = FocusPoint() - StartPoint();
    if (Travel() >= MinDistance && speed >= MinSpeed * DistanceUnit() && DirectionOf(way) != Vector2(0)) {
        _velocity = glm::normalize(way) * speed;
        GiveUp();
        Claim();
        Report(GestureState::Ended);
    }
}

Vector2 SwipeRecognizer::DirectionOf(Vector2 movement) const {
    const Vector2 length = glm::abs(movement);
    return glm::sign(movement) *
           Vector2(length.x > length.y * DirectionThreshold, length.y > length.x * DirectionThreshold);
}

bool SwipeRecognizer::TurnsOnThisLeg() {
    // The way is judged in legs long enough for a trembling finger not to count.
    const Vector2 leg = FocusPoint() - _legStart;
    if (glm::length(leg) < MinDistance * DistanceUnit() / 2) {
        return false;
    }
    _legStart = FocusPoint();
    const Vector2 direction = DirectionOf(leg);
    if (_direction == Vector2(0)) {
        _direction = direction;
    }
    return direction != Vector2(0) && direction != _direction;
}

} // namespace Vesperlock::Engine
