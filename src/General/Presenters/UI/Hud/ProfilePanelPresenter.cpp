/*
 * Shows the active profile and turns the panel's buttons into signals that ask for dialogs.
 * OnEnable picks the profile, fills every widget and subscribes to level, progress and highlight
 * events; OnDisable removes those three subscriptions. The profile is held by pointer in between,
 * so the handlers and the removal work on the one that was active at enabling. Level changes
 * rewrite a label, while progress changes run a tween and play a sound.
 */
#include "General/Presenters/UI/Hud/ProfilePanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ShineEffect.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Signals/UserInterface/ShowSettingsDialogSignal.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void ProfilePanelPresenter::Describe(Engine::Schema<ProfilePanelPresenter>& schema) {
    using Self = ProfilePanelPresenter;
    schema.Field("avatarImage", &Self::_avatarImage);
    schema.Field("progressImage", &Self::_progressImage);
    schema.Field("levelLabel", &Self::_levelLabel);
    schema.Field("nickLabel", &Self::_nickLabel);
    schema.Id<AudioRecordData>("experienceAudioRecordId", &Self::_experienceAudioRecordId);
    schema.Id<AudioRecordData>("highlightAudioRecordId", &Self::_highlightAudioRecordId);
    schema.Field("collectionsButtonShinyEffect", &Self::_collectionsButtonShinyEffect);
    schema.Action("ChangeAvatar", &Self::ChangeAvatar);
    schema.Action("ChangeNick", &Self::ChangeNick);
    schema.Action("ChangeSettings", &Self::ChangeSettings);
    schema.Action("AddFunds", &Self::AddFunds);
}

void ProfilePanelPresenter::ChangeAvatar() const {
    SignalsManager::Instance().Send(ShowCustomizationDialogSignal{});
}

// Opens the same customization dialog as ChangeAvatar, so both actions lead to one place.
void ProfilePanelPresenter::ChangeNick() const {
    SignalsManager::Instance().Send(ShowCustomizationDialogSignal{});
}

void ProfilePanelPresenter::ChangeSettings() const {
    SignalsManager::Instance().Send(ShowSettingsDialogSignal{});
}

void ProfilePanelPresenter::AddFunds() const {
    SignalsManager::Instance().Send(ShowBankDialogSignal{});
}

// The nick is written only here: a change shows when the panel is next enabled.
void ProfilePanelPresenter::OnEnable() {
    // Has to come first: the handlers and OnDisable use this pointer without testing it.
    _profileData = &ProfilesCollection::Instance().GetActiveProfile();
    _avatarImage->SetTexture(CamerasManager::Instance().AvatarRenderTexture());
    _profileData->OnLevelChanged.Add<&ProfilePanelPresenter::OnLevelChanged>(this);
    // Called by hand because the event tells only of changes after this moment.
    OnLevelChanged();
    _profileData->OnLevelProgressChanged.Add<&ProfilePanelPresenter::OnLevelProgressChanged>(this);
    // Set directly rather than through OnLevelProgressChanged, which would animate the bar and
    // play the experience sound each time the panel is enabled.
    _progressImage->SetFillAmount(_profileData->LevelProgress());
    _nickLabel->SetText(_profileData->Nick());
    SignalsManager::Instance()
        .AddListener<HighlightCollectionsButtonSignal, &ProfilePanelPresenter::OnHighlightCollectionsButton>(this);
}

void ProfilePanelPresenter::OnDisable() {
    _profileData->OnLevelChanged.Remove<&ProfilePanelPresenter::OnLevelChanged>(this);
    _profileData->OnLevelProgressChanged.Remove<&ProfilePanelPresenter::OnLevelProgressChanged>(this);
    SignalsManager::Instance()
        .RemoveListener<HighlightCollectionsButtonSignal, &ProfilePanelPresenter::OnHighlightCollectionsButton>(this);
}

void ProfilePanelPresenter::OnLevelChanged() const {
    // Levels count from zero in the data and from one on screen: level 0 reads "1".
    _levelLabel->SetText(std::to_string(_profileData->Level() + 1));
}

// A level gained fills the bar to its end, empties it and fills it again.
void ProfilePanelPresenter::OnLevelProgressChanged() const {
    constexpr float FillDuration = 0.5f;
    const float progress = _profileData->LevelProgress();
    Engine::Sequence sequence = Tweens::Sequence(this);
    // Progress lower than what the bar shows is taken as the start of a new level. With the bar at
    // 0.8 and progress at 0.3, it runs to 1 in 0.25 s, drops to 0 and runs to 0.3 in another 0.25
    // s. Otherwise a single tween takes the full 0.5 s, so both ways last equally long.
    if (_progressImage->FillAmount() > progress) {
        sequence.Append(Tweens::Fill(*_progressImage, 1, FillDuration / 2).OnComplete(this, [this] {
            Tweens::PunchScale(_levelLabel->Transform(), {1, 1, 1}, 0.2f, 10, 1);
            // Emptied between the two halves; if it stayed full, the second tween would bring the
            // bar down instead of up.
            _progressImage->SetFillAmount(0);
        }));
        sequence.Append(Tweens::Fill(*_progressImage, progress, FillDuration / 2));
    } else {
        sequence.Append(Tweens::Fill(*_progressImage, progress, FillDuration));
    }
    PlaySound(_experienceAudioRecordId);
}

void ProfilePanelPresenter::OnHighlightCollectionsButton() const {
    _collectionsButtonShinyEffect->Play();
    PlaySound(_highlightAudioRecordId);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
