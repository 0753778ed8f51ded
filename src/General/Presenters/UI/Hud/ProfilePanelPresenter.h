#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
class RawImage;
class ShineEffect;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ProfileData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The player: the dressed avatar, the level with its progress and the nick, with the ways into the profile's
/// dialogs and the bank.
class ProfilePanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<ProfilePanelPresenter>& schema);

    void ChangeAvatar() const;
    void ChangeNick() const;
    void ChangeSettings() const;
    void AddFunds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelChanged() const;
    void OnLevelProgressChanged() const;
    void OnHighlightCollectionsButton() const;

    Engine::Handle<Engine::RawImage> _avatarImage;
    Engine::Handle<Engine::Image> _progressImage;
    Engine::Handle<Engine::Label> _levelLabel;
    Engine::Handle<Engine::Label> _nickLabel;
    int _experienceAudioRecordId = 0;
    int _highlightAudioRecordId = 0;
    Engine::Handle<Engine::ShineEffect> _collectionsButtonShinyEffect;

    ProfileData* _profileData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
