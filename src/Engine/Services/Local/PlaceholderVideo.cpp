/*
 * Counts frame time up to the configured duration, filling the progress bar on the way, then
 * disables itself and raises `OnEnded`.
 */
#include "Engine/Services/Local/PlaceholderVideo.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"

namespace Vesperlock::Engine {

void PlaceholderVideo::Describe(Schema<PlaceholderVideo>& schema) {
    // The minimum keeps `OnUpdate` from dividing by zero, which the initial value of 0 would
    // cause.
    schema.Field("duration", &PlaceholderVideo::_duration).Required().AtLeast(0.1);
    schema.Field("progress", &PlaceholderVideo::_progress);
}

void PlaceholderVideo::OnUpdate() {
    _played += Time::Delta();
    _progress->SetFillAmount(_played / _duration);
    if (_played >= _duration) {
        SetEnabled(false);
        OnEnded.Raise();
    }
}

} // namespace Vesperlock::Engine
