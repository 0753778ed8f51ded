#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/GestureRecognizer.h"

namespace Vesperlock::Engine {

/// The gesture service: hands the touches that do not belong to the interface to its recognizers. A touch that lands on
/// the interface is never theirs, and one that lifts over it is cancelled rather than lifted.
class Gestures final : public Object {
public:
    Gestures();

    static Gestures& Current();

    /// A recognizer takes part from the next finger on, until it is removed or destroyed.
    void Add(GestureRecognizer& recognizer);
    /// Ends its gesture, if one is under way.
    void Remove(GestureRecognizer& recognizer);

    /// A touch that lands on an interface object with a component of this kind is not for the gestures.
    template <class Kind>
    void LeaveToInterface() {
        _interfaceKinds.push_back([](const Component& part) { return dynamic_cast<const Kind*>(&part) != nullptr; });
    }

    bool BelongsToInterface(Vector2 point) const;

private:
    friend class GestureRecognizer;

    template <class Step>
    void ForEachRecognizer(Step step);
    void OnTouch(const Touch& touch);
    void OnWheel(const WheelTurn& turn);
    void OnRead();
    void StopAll(bool lifted);
    void StopRivalsOf(const GestureRecognizer& winner);

    std::vector<Handle<GestureRecognizer>> _recognizers;
    std::vector<bool (*)(const Component&)> _interfaceKinds;
    std::vector<Touch> _fingers;
};

} // namespace Vesperlock::Engine
