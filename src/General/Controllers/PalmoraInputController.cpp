#include "General/Controllers/PalmoraInputController.h"

#include "Engine/Input/Gestures.h"
#include "Engine/UI/Image.h"
#include "General/Controllers/Api/InputListeners.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Presenters/Helpers/NonDrawingGraphic.h"
#include "General/Presenters/Tutorials/TutorialMaskRaycaster.h"
#include "General/Signals/Input/InputSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Controllers {
namespace {

using Engine::GestureState;

SwipeDirection DirectionOf(Vector2 velocity) {
    if (std::abs(velocity.x) > std::abs(velocity.y)) {
        return velocity.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return velocity.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

} // namespace

void PalmoraInputController::OnWake() {
    // A picture, or a touch area that stands in for one, keeps its touches from the town; a bare label does not.
    Engine::Gestures::Current().LeaveToInterface<Engine::Image>();
    Engine::Gestures::Current().LeaveToInterface<NonDrawingGraphic>();
    Engine::Gestures::Current().LeaveToInterface<TutorialMaskRaycaster>();

    _tapRecognizer.MaxSeconds = 0.3f;
    _tapRecognizer.MaxDistance = 0.3f;
    _tapRecognizer.ReportsBegan = true;
    _scaleRecognizer.ZoomSpeed = 1;
    _swipeRecognizer.DirectionThreshold = 1.2f;
    _swipeRecognizer.MinDistance = 0.25f;
    _swipeRecognizer.MinSpeed = 1;
    _swipeRecognizer.FailsOnDirectionChange = true;

    _tapRecognizer.OnStateChanged.Add<&PalmoraInputController::OnTap>(this);
    _panRecognizer.OnStateChanged.Add<&PalmoraInputController::OnPan>(this);
    _swipeRecognizer.OnStateChanged.Add<&PalmoraInputController::OnSwipe>(this);
    _scaleRecognizer.OnStateChanged.Add<&PalmoraInputController::OnScale>(this);

    const auto recognizers = Recognizers();
    for (size_t first = 0; first < recognizers.size(); ++first) {
        for (size_t second = first + 1; second < recognizers.size(); ++second) {
            recognizers[first]->AllowSimultaneous(*recognizers[second]);
        }
    }
}

void PalmoraInputController::OnEnable() {
    for (Engine::GestureRecognizer* recognizer : Recognizers()) {
        Engine::Gestures::Current().Add(*recognizer);
    }
}

void PalmoraInputController::OnDisable() {
    for (Engine::GestureRecognizer* recognizer : Recognizers()) {
        Engine::Gestures::Current().Remove(*recognizer);
    }
}

std::array<Engine::GestureRecognizer*, 4> PalmoraInputController::Recognizers() {
    return {&_panRecognizer, &_scaleRecognizer, &_tapRecognizer, &_swipeRecognizer};
}

void PalmoraInputController::OnTap(GestureState state) {
    const Vector3 position(_tapRecognizer.FocusPoint(), 0);
    if (state == GestureState::Began) {
        SignalsManager::Instance().Send(InputBeginTapSignal{.Position = position});
    } else if (state == GestureState::Ended) {
        SignalsManager::Instance().Send(InputTapSignal{.Position = position});
    }
}

void PalmoraInputController::OnPan(GestureState state) {
    auto& signals = SignalsManager::Instance();
    const Vector3 position(_panRecognizer.FocusPoint(), 0);
    switch (state) {
    case GestureState::Began:
        signals.Send(InputBeginDragSignal{.Position = {_panRecognizer.StartPoint(), 0}});
        break;
    case GestureState::Executing:
        signals.Send(InputDragSignal{.Position = position, .Velocity = _panRecognizer.Velocity()});
        break;
    case GestureState::Ended:
        signals.Send(InputEndDragSignal{.Position = position});
        break;
    }
}

void PalmoraInputController::OnSwipe(GestureState state) {
    if (state == GestureState::Ended) {
        SignalsManager::Instance().Send(InputSwipeSignal{
            .Position = {_swipeRecognizer.StartPoint(), 0},
            .Direction = static_cast<int>(DirectionOf(_swipeRecognizer.Velocity())),
        });
    }
}

void PalmoraInputController::OnScale(GestureState state) {
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    if (state == GestureState::Executing && location != nullptr && location->CanZoom()) {
        SignalsManager::Instance().Send(InputZoomSignal{.Delta = 1 - 1 / _scaleRecognizer.ScaleMultiplier()});
    }
}

} // namespace Vesperlock::inline General::inline Controllers
