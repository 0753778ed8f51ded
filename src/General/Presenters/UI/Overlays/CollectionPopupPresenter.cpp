/*
 * Briefly shows the progress of a collection when one of its parts is collected. Listening for
 * items begins only once GameLoadedSignal has arrived. OnItemCollected then fills the picture
 * slots from the collection, locks the session and its input, and plays one sequence that fades
 * in, holds and fades out. The end of that sequence hides the canvas and releases both locks.
 */
#include "General/Presenters/UI/Overlays/CollectionPopupPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

// The popup stands at ShownY and drifts 100 units on to GoneY while it fades out.
constexpr float ShownY = 300;
constexpr float GoneY = 400;
constexpr float HoldSeconds = 1.3f;

} // namespace

void CollectionPopupPresenter::Describe(Engine::Schema<CollectionPopupPresenter>& schema) {
    using Self = CollectionPopupPresenter;
    schema.Field("popupTransform", &Self::_popupTransform);
    schema.Field("itemsImages", &Self::_itemsImages);
    schema.Field("normalColor", &Self::_normalColor);
    schema.Field("noItemColor", &Self::_noItemColor);
    schema.Field("animationDuration", &Self::_animationDuration).AtLeast(0);
    schema.Field("titleLabel", &Self::_titleLabel);
}

void CollectionPopupPresenter::OnWake() {
    _canvas.Attach(Owner());
    SignalsManager::Instance().AddListener<GameLoadedSignal, &CollectionPopupPresenter::OnGameLoaded>(this);
}

void CollectionPopupPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<GameLoadedSignal, &CollectionPopupPresenter::OnGameLoaded>(this);
    SignalsManager::Instance().RemoveListener<&CollectionPopupPresenter::OnItemCollected>(this);
}

void CollectionPopupPresenter::OnGameLoaded() {
    // Added this late so that items collected before the game has loaded raise no popup.
    SignalsManager::Instance().AddListener<&CollectionPopupPresenter::OnItemCollected>(this);
}

void CollectionPopupPresenter::OnItemCollected(const ItemCollectedSignal& signal) {
    CollectionsCollection::Instance().GetCollectionsByPartItemId(signal.ItemId, _collections);
    // Only the first collection containing the item counts, and once it has been collected at
    // least one time its parts raise no more popups.
    if (_collections.empty() || _collections.front()->CollectedTimes() > 0) {
        return;
    }
    const CollectionData& collection = *_collections.front();
    const ItemRequirementList& parts = collection.Parts();
    for (std::size_t slot = 0; slot < _itemsImages.size(); ++slot) {
        // Slots beyond a short collection's parts would show another collection's pictures.
        Engine::Image& image = *_itemsImages[slot];
        // With five slots and three parts, slots 3 and 4 are switched off. A slot hidden by a
        // short collection comes back for a longer one, as every slot is set each time.
        image.Owner().SetActive(slot < parts.size());
        if (slot >= parts.size()) {
            continue;
        }
        const ItemData& item = parts[slot]->Item();
        image.SetSprite(item.Icon());
        // Parts the player holds none of keep their picture but take the missing colour.
        image.SetColor(item.Count() > 0 ? _normalColor : _noItemColor);
        // Only the part just collected is punched, so it stands out among those already held.
        if (item.Id() == signal.ItemId) {
            Tweens::PunchScale(image.Transform(), {1, 1, 1}, 0.5f, 2, 1).SetDelay(0.2f);
        }
    }
    _titleLabel->SetText(Engine::Localization::Translate(collection.Name()));
    _canvas.SetOn(true);
    _canvas.Group().SetAlpha(0);
    // Already at the height the first move aims for, so the popup enters by fading alone; this
    // also undoes the rise of the previous showing.
    _popupTransform->SetAnchoredPosition({0, ShownY});

    GameSessionData& session = GameSessionData::Current();
    // Both locks are taken under this presenter's Hash(), and the completion must release them
    // with the same key.
    session.Lock(Hash());
    session.LockInput(Hash());
    // Each move runs alongside its fade. With an _animationDuration of 0.5, the popup takes 0.5 +
    // 1.3 + 0.5 = 2.3 s, and the locks last as long.
    Tweens::Sequence(this)
        .Append(
            Tweens::AnchoredMove(*_popupTransform, {_popupTransform->AnchoredPosition().x, ShownY}, _animationDuration))
        .Join(Tweens::Fade(_canvas.Group(), 1, _animationDuration))
        .AppendInterval(HoldSeconds)
        .Append(
            Tweens::AnchoredMove(*_popupTransform, {_popupTransform->AnchoredPosition().x, GoneY}, _animationDuration))
        .Join(Tweens::Fade(_canvas.Group(), 0, _animationDuration))
        .OnComplete(this, [this] {
            _canvas.SetOn(false);
            GameSessionData::Current().Unlock(Hash());
            GameSessionData::Current().UnlockInput(Hash());
        });
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
