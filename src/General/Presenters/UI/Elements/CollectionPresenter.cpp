/*
 * Fills a collection's card and runs its combine from payment to reward. New data refreshes the
 * name, result, parts, fixtures, rewards and tutorial anchor. Combine starts a routine that takes
 * a session lock, withdraws the price, plays the animation, grants the result and then finishes
 * with signals. _combining and _isGranted record how far a paid combine has come, so that
 * OnDisable can complete it when the card goes away halfway.
 */
#include "General/Presenters/UI/Elements/CollectionPresenter.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Schema.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/CollectionData.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Extensions/StringExtensions.h"
#include "General/Managers/ActionsManager.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

constexpr float CombineDuration = 1.5f;

} // namespace

void CollectionPresenter::Describe(Engine::Schema<CollectionPresenter>& schema) {
    using Self = CollectionPresenter;
    schema.Field("nameLabel", &Self::_nameLabel);
    schema.Field("partsPresenters", &Self::_partsPresenters);
    schema.Field("fixturesPresenters", &Self::_fixturesPresenters);
    schema.Field("animationPartsImages", &Self::_animationPartsImages);
    schema.Field("combinePointTransform", &Self::_combinePointTransform);
    schema.Field("resultItemRenderer", &Self::_resultItemRenderer);
    schema.Field("resultItemCollectedColor", &Self::_resultItemCollectedColor);
    schema.Field("resultItemNotCollectedColor", &Self::_resultItemNotCollectedColor);
    schema.Field("rewardPanelPresenter", &Self::rewardPanelPresenter);
    schema.Field("combineButton", &Self::_combineButton);
    schema.Field("collectedEffect", &Self::_collectedEffect);
    schema.Id<AudioRecordData>("combineAudioRecordId", &Self::_combineAudioRecordId);
    schema.Field("resultAnimator", &Self::_resultAnimator);
    schema.Action("Combine", &Self::Combine);
    // CombineInstructions gives each part an image by index, so with too few images some parts
    // would be missing from the animation.
    schema.Expect("an animation image for every part element",
                  [](const Self& self) { return self._animationPartsImages.size() >= self._partsPresenters.size(); });
}

void CollectionPresenter::OnWake() {
    // The panel has to be initialized before any rewards are listed in it.
    rewardPanelPresenter->Initialize();
    // A card from the panel's pool gets its first collection before it wakes, when its rewards could not be laid out.
    if (Data() != nullptr) {
        ListRewards(*rewardPanelPresenter, Data()->Rewards());
    }
}

void CollectionPresenter::OnDataChanged() {
    const CollectionData* collection = Data();
    // Without a collection there is nothing to draw, and TintResult below reads Data() unchecked.
    if (collection == nullptr) {
        return;
    }
    _nameLabel->SetTranslationTerm(collection->Name());
    _resultItemRenderer->SetSprite(ItemsCollection::Instance().Require(collection->ResultItemId()).Icon());
    TintResult();
    ShowParts(_partsPresenters, collection->Parts());
    ListRewards(*rewardPanelPresenter, collection->Rewards());
    ShowParts(_fixturesPresenters, collection->Fixtures());
    Owner().SetName(fmt::format("Collection #{}", collection->Id()));
    // The anchor's name carries the collection id, so a card that gets another collection takes
    // over a new name. OnDisable releases it.
    _tutorialPointData.TakeOver(fmt::format("UI.Collections.Combine#{}", collection->Id()), *_combinePointTransform);
}

// Stopping the routine first keeps it from resuming later and finishing a second time. Disabled
// during the animation, the card grants and finishes here; disabled during the effect, the grant
// is already done and only the finish remains.
void CollectionPresenter::OnDisable() {
    if (_combining != nullptr) {
        StopRoutines();
        GrantCombine();
        FinishCombine();
    }
    rewardPanelPresenter->Reset();
    _tutorialPointData.Release();
}

// With 5 presenters and 3 requirements, the first 3 are filled and shown and the last 2 hidden.
// Requirements beyond the number of presenters are not shown.
void CollectionPresenter::ShowParts(const std::vector<Engine::Handle<ItemRequirementPresenter>>& presenters,
                                    const ItemRequirementList& requirements) const {
    for (size_t i = 0; i < presenters.size(); ++i) {
        if (i < requirements.size()) {
            presenters[i]->SetData(requirements[i]);
            presenters[i]->Show();
        } else {
            presenters[i]->Hide();
        }
    }
}

void CollectionPresenter::TintResult() const {
    _resultItemRenderer->SetColor(Data()->CollectedTimes() > 0 ? _resultItemCollectedColor
                                                               : _resultItemNotCollectedColor);
}

void CollectionPresenter::Combine() {
    // Goes out before payment is tried, so it tells of the request and not of a completed combine.
    SignalsManager::Instance().Send(CombineCollectionSignal{.CollectionId = Data()->Id()});
    StartRoutine(CombineInstructions(*Data()));
}

// Works on the collection it was given and not on Data(), which may change while the routine
// waits.
Engine::Routine CollectionPresenter::CombineInstructions(CollectionData& collection) {
    _combineLock = SessionHold::Lock(Hash());
    // A refusal ends here with the lock released and _combining still null, so OnDisable has
    // nothing to complete.
    if (ErrorData error; !collection.WithdrawCombinePrice(error)) {
        ShowRefusal(error);
        _combineLock.Release();
        co_return;
    }
    // Set only after payment: from here on the combine must be granted and finished, by this
    // routine or by OnDisable.
    _combining = &collection;
    _isGranted = false;
    _combineButton->SetInteractable(false);
    _resultAnimator->SetTrigger("Combine");
    const ItemRequirementList& parts = collection.Parts();
    for (size_t i = 0; i < _animationPartsImages.size(); ++i) {
        // Images beyond the number of parts are switched off, as they may still show a part from
        // an earlier combine.
        _animationPartsImages[i]->SetEnabled(i < parts.size());
        if (i < parts.size()) {
            _animationPartsImages[i]->SetSprite(parts[i]->Item().Icon());
        }
    }
    PlaySound(_combineAudioRecordId);
    co_await Seconds(CombineDuration);

    GrantCombine();
    // Follows the grant because the colour depends on CollectedTimes.
    TintResult();
    _collectedEffect->Play();
    co_await WaitWhile([this] { return _collectedEffect->IsPlaying(); });
    FinishCombine();
}

void CollectionPresenter::GrantCombine() {
    // The exchange returns the old flag: the first call sees false and completes the combine, a
    // second sees true and does nothing.
    if (!std::exchange(_isGranted, true)) {
        _combining->CompleteCombine();
    }
}

void CollectionPresenter::FinishCombine() {
    // Cleared before any signal is sent, so a listener that disables the card does not make
    // OnDisable finish the same combine again.
    const CollectionData& collection = *std::exchange(_combining, nullptr);
    _combineButton->SetInteractable(true);
    _combineLock.Release();
    auto& bus = SignalsManager::Instance();
    bus.Send(
        AnalyticsSignal(fmt::format("collection_{}_combined", StringExtensions::ToAnalyticsFormat(collection.Name()))));
    bus.Send(CollectionCombinedSignal{.CollectionId = collection.Id()});
    ActionsManager::Instance().Schedule(SendSignal(HideAllDialogsSignal{}));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
