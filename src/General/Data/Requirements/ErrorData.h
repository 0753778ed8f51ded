#pragma once

#include <string>

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// Why a requirement is not met: a translated message and an icon, either of which may be empty.
class ErrorData {
public:
    ErrorData() = default;
    ErrorData(const Engine::Sprite* icon, std::string message) : _message(std::move(message)), _icon(icon) {}

    const std::string& ToString() const { return _message; }
    const Engine::Sprite* Icon() const { return _icon; }

private:
    std::string _message;
    const Engine::Sprite* _icon = nullptr;
};

} // namespace Vesperlock::inline General::inline Data
