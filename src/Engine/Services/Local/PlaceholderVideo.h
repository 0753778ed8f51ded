#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {

class Image;

/// The card that stands in for a video: it stays for a few seconds while its bar fills.
class PlaceholderVideo final : public Component {
public:
    static void Describe(Schema<PlaceholderVideo>& schema);

    CallbackList<> OnEnded;

private:
    void OnUpdate() override;

    Handle<Image> _progress;
    float _duration = 0;
    float _played = 0;
};

} // namespace Vesperlock::Engine
