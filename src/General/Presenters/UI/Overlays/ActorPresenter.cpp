/*
 * Slides an actor's portrait in and out as show and hide signals arrive. OnWake resolves the actor
 * from the configured id and subscribes; after that the two handlers mirror each other, moving and
 * fading together over the same time. The canvas is on from the start of a showing until the end
 * of the next hiding.
 */
#include "General/Presenters/UI/Overlays/ActorPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/ActorsCollection.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

// The anchored x of a hidden portrait; a shown one rests at 0.
constexpr float OffScreenX = -750;
constexpr float SlideDuration = 0.2f;

} // namespace

void ActorPresenter::Describe(Engine::Schema<ActorPresenter>& schema) {
    schema.Id<ActorData>("actorData", &ActorPresenter::_actorData);
    schema.Field("actorTransform", &ActorPresenter::_actorTransform);
    schema.Field("nameLabel", &ActorPresenter::_nameLabel);
}

// The portraits live for the whole run, so they listen from the start and never stop.
void ActorPresenter::OnWake() {
    SetData(&ActorsCollection::Instance().Require(_actorData));
    _canvas.Attach(Owner());
    SignalsManager::Instance().AddListener<&ActorPresenter::OnShowActor>(this);
    SignalsManager::Instance().AddListener<&ActorPresenter::OnHideActor>(this);
}

void ActorPresenter::OnShowActor(const ShowActorSignal& signal) {
    // Every portrait hears every signal, and the id picks the one that answers.
    if (signal.ActorId != _actorData) {
        return;
    }
    _canvas.SetOn(true);
    // Alpha and position are set outright, so the entrance starts from the hidden pose wherever an
    // earlier tween left the portrait.
    _canvas.Group().SetAlpha(0);
    _nameLabel->SetText(Engine::Localization::Translate(Data()->Name()));
    _actorTransform->SetAnchoredPosition({OffScreenX, 0});
    Tweens::Sequence(this)
        .Append(Tweens::AnchoredMove(*_actorTransform, {0, 0}, SlideDuration))
        .Join(Tweens::Fade(_canvas.Group(), 1, SlideDuration));
}

void ActorPresenter::OnHideActor(const HideActorSignal& signal) {
    if (signal.ActorId != _actorData) {
        return;
    }
    // Likewise starts from the fully shown pose, even if the entrance had not finished.
    _canvas.Group().SetAlpha(1);
    _actorTransform->SetAnchoredPosition({0, 0});
    // The canvas goes off only on completion; switched off sooner, it would cut the slide and the
    // fade short.
    Tweens::Sequence(this)
        .Append(Tweens::AnchoredMove(*_actorTransform, {OffScreenX, 0}, SlideDuration))
        .Join(Tweens::Fade(_canvas.Group(), 0, SlideDuration))
        .OnComplete(this, [this] { _canvas.SetOn(false); });
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
