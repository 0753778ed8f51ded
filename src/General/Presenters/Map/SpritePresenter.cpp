#include "General/Presenters/Map/SpritePresenter.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

namespace Vesperlock::inline General::inline Presenters {

void SpritePresenter::Highlight(float duration) {
    constexpr float Peak = 0.8f;
    const float half = duration / 2;
    Tweens::Sequence(this)
        .Append(Tweens::To(*this, _brightness, Peak, half).OnUpdate(this, [this] { ApplyBrightness(); }))
        .Append(Tweens::To(*this, _brightness, 0.0f, half).OnUpdate(this, [this] { ApplyBrightness(); }));
}

// Taken when it wakes rather than on its first frame, so that a highlight asked for at once is seen.
void SpritePresenter::OnWake() {
    _renderer = &Owner().GetComponent<Engine::SpriteRenderer>();
}

void SpritePresenter::ApplyBrightness() const {
    _renderer->Parameters().Set("_Brightness", _brightness);
}

} // namespace Vesperlock::inline General::inline Presenters
