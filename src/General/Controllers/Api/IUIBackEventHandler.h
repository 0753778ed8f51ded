#pragma once

namespace Vesperlock::inline General::inline Controllers {

class IUIBackEventHandler {
public:
    virtual ~IUIBackEventHandler() = default;
    virtual void OnBack() = 0;
};

} // namespace Vesperlock::inline General::inline Controllers
