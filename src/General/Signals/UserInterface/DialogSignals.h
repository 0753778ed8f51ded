/*
 * Defines the requests that open, filter or close dialogs, each sent over the bus as a small
 * value. Most name their subject by an id and leave the receiver to look up the record. Text
 * travels either as a translation key, which the receiver has to resolve, or as a finished
 * message.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "General/Signals/ISignal.h"

#include <string>
#include <vector>

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {
class RewardData;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {

/// The player opens a quest.
struct ActivateQuestSignal : ISignal {
    int QuestId = 0;
};

struct CustomizationCompletedSignal : ISignal {};

struct CustomizationDialogFilteredSignal : ISignal {};

struct HideAllDialogsSignal : ISignal {};

struct HideMessagePopupSignal : ISignal {};

struct ShowBankDialogSignal : ISignal {};

struct ShowCollectionsDialogSignal : ISignal {
    /// The collection to bring into view, as a quest's hint asks; with 0 the list shows its top.
    int CollectionId = 0;
};

struct ShowCustomizationDialogSignal : ISignal {};

struct ShowDailyBonusDialogSignal : ISignal {};

struct ShowInventoryDialogSignal : ISignal {
    int FilterCategoryId = 0;
};

struct ShowItemInfoDialogSignal : ISignal {
    int ItemId = 0;
};

struct ShowLocationDialogSignal : ISignal {
    int LocationId = 0;
};

// Both texts are keys, unlike the notification dialog's message, so passing translated text here
// would make it be looked up as a key.
struct ShowMessagePopupSignal : ISignal {
    std::string MessageTranslationKey;
    std::string TitleTranslationKey;
    Vector2 Pivot{};
    bool ShowContinueButton = false;
    bool LockInput = false;
};

struct ShowMonologueDialogSignal : ISignal {
    std::string MessageTranslationTerm;
    int ActorId = 0;
};

struct ShowMonsterFightDialogSignal : ISignal {
    int MonsterId = 0;
    int ActorId = 0;
};

struct ShowNewLevelDialogSignal : ISignal {};

/// `Message` is translated already; `IsGlad` turns on the festive decoration.
struct ShowNotificationDialogSignal : ISignal {
    // A borrowed pointer, null when no icon is given. Dispatch is synchronous, so the sprite has
    // to live at least until the send returns, and longer if a handler keeps the pointer.
    const Engine::Sprite* Icon = nullptr;
    std::string Message;
    bool IsGlad = false;
};

struct ShowPauseDialogSignal : ISignal {};

struct ShowQuestDialogSignal : ISignal {
    int QuestId = 0;
};

struct ShowRateDialogSignal : ISignal {};

struct ShowRepairBuildingDialogSignal : ISignal {
    int BuildingId = 0;
};

struct ShowRouletteDialogSignal : ISignal {};

struct ShowSpecialOfferDialogSignal : ISignal {
    int ActorId = 0;
    int OfferId = 0;
    // Copying the signal copies the pointers and not the rewards, which have to outlive every use
    // a handler makes of them.
    std::vector<const RewardData*> Rewards;
};

struct ShowStoreDialogSignal : ISignal {
    int FilterCategoryId = 0;
};

struct StoreDialogFilteredSignal : ISignal {};

} // namespace Vesperlock::inline General::inline Signals::inline UserInterface
