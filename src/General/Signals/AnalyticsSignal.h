/*
 * Carries an event name, and optionally one parameter with its value, from whoever reports it to
 * whoever listens on the bus; it cannot be changed through its public methods.
 */
#pragma once

#include "General/Signals/ISignal.h"

#include <string>
#include <utility>

namespace Vesperlock::inline General::inline Signals {

/// One analytics event, with at most one named parameter.
class AnalyticsSignal : public ISignal {
public:
    explicit AnalyticsSignal(std::string e) : _event(std::move(e)) {}

    // The flag records which constructor ran, so an empty parameter or value still counts as
    // given.
    AnalyticsSignal(std::string e, std::string parameter, std::string value)
        : _event(std::move(e)), _parameter(std::move(parameter)), _value(std::move(value)), _hasParameter(true) {}

    const std::string& Event() const { return _event; }
    const std::string& Parameter() const { return _parameter; }
    const std::string& Value() const { return _value; }
    bool HasParameter() const { return _hasParameter; }

private:
    std::string _event;
    std::string _parameter;
    std::string _value;
    bool _hasParameter = false;
};

} // namespace Vesperlock::inline General::inline Signals
