#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Presenters/UI/ElementsPanelPresenter.h"

namespace Vesperlock::Engine {
class Image;
}

namespace Vesperlock::inline General::inline Data {
class AvatarData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// An avatar to choose.
class AvatarPresenter final : public UIPresenter<AvatarData> {
public:
    static void Describe(Engine::Schema<AvatarPresenter>& schema);

    /// Announces nothing.
    void ApplyAvatar() const;

private:
    Engine::Handle<Engine::Image> _viewImage;
};

class AvatarsPanelPresenter final : public ElementsPanelPresenter<AvatarPresenter, AvatarData> {};

/// A list of avatars to choose from. Nothing opens it or fills its list: the wardrobe switches avatars itself.
class AvatarsDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<AvatarsDialogPresenter>& schema);

private:
    void OnWake() override;

    Engine::Handle<AvatarsPanelPresenter> _avatarsPanelPresenter;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
