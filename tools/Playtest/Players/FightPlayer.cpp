#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/SceneLabel.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Vesperlock::Playtest {
namespace {

using MonsterFight::MonsterFightCardPresenter;
using MonsterFight::MonsterFightCardsCollection;
using MonsterFight::MonsterFightSessionData;

/// More taps than any field has cards.
constexpr int MostTaps = 64;

/// A closed card as the player remembers it: every face was shown in the preview, and the eye followed each card
/// through the shuffle, so what its view showed then is what lies under it now.
struct Memory {
    MonsterFightCardPresenter* View = nullptr;
    std::string Picture;
    int Power = 0;

    bool Is(std::string_view picture) const { return Picture == picture; }
};

std::string PictureOf(const MonsterFightCardPresenter& view) {
    const auto* sprite = view.Owner().Find("Container/Front/Icon")->GetComponent<Engine::SpriteRenderer>().Sprite();
    return sprite != nullptr ? sprite->Name() : "";
}

int PowerOf(const MonsterFightCardPresenter& view) {
    const std::string& text = view.Owner().Find("Container/Front/Top Power")->GetComponent<Engine::SceneLabel>().Text();
    int power = 0;
    std::from_chars(text.data(), text.data() + text.size(), power);
    return power;
}

std::vector<Memory> ClosedCards() {
    std::vector<Memory> cards;
    for (MonsterFightCardPresenter* view : Engine::World::Current().FindComponents<MonsterFightCardPresenter>()) {
        // An open card stays face up.
        if (view->Data() != nullptr && !view->Data()->Opened) {
            cards.push_back({.View = view, .Picture = PictureOf(*view), .Power = PowerOf(*view)});
        }
    }
    return cards;
}

const Memory* Strongest(const std::vector<Memory>& cards, std::string_view picture) {
    const Memory* best = nullptr;
    for (const Memory& card : cards) {
        if (card.Is(picture) && (best == nullptr || card.Power > best->Power)) {
            best = &card;
        }
    }
    return best;
}

/// Blades while they last; before a blow that would not finish the monster but whose answer would finish the player,
/// a potion; before the last blow, the gifts, which cost no turn. Then whatever hurts least.
const Memory& Choose(const std::vector<Memory>& cards) {
    const MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    const Memory* blade = Strongest(cards, "fight/icon-attack");
    const Memory* potion = Strongest(cards, "fight/icon-heal");
    const Memory* gift = Strongest(cards, "fight/icon-bonus");
    if (blade != nullptr) {
        const bool finishes = blade->Power >= fight.MonsterHealth();
        if (finishes && gift != nullptr) {
            return *gift;
        }
        if (!finishes && fight.PlayerHealth() <= 1 && potion != nullptr) {
            return *potion;
        }
        return *blade;
    }
    for (const std::string_view picture :
         {"fight/icon-heal", "fight/icon-bonus", "fight/icon-time", "fight/icon-defence", "fight/icon-heal-monster"}) {
        if (const Memory* card = Strongest(cards, picture)) {
            return *card;
        }
    }
    return cards.front();
}

bool IsRunning() {
    return MonsterFightCardsCollection::HasInstance();
}

std::string Play(Driver& game) {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    int taps = 0;
    while (fight.MonsterHealth() > 0) {
        const std::vector<Memory> cards = ClosedCards();
        if (fight.PlayerHealth() <= 0 || cards.empty()) {
            throw Engine::Error("lost {} with the monster at {} health, after {} cards", location.AssetName(),
                                fight.MonsterHealth(), taps);
        }
        if (++taps > MostTaps) {
            throw Engine::Error("the cards of {} stay closed however often they are tapped", location.AssetName());
        }
        const Reach reach = Reach::Of(Choose(cards).View->Owner());
        if (!reach.Point) {
            throw Engine::Error("a card {}", reach.Obstacle);
        }
        Hand(game).Tap(*reach.Point);
        game.Idle();
    }
    return fmt::format("won {} with {} cards, {} health left", location.AssetName(), taps, fight.PlayerHealth());
}

} // namespace

const Player FightPlayer{.IsRunning = IsRunning, .Play = Play, .PlayAsPerson = Play};

} // namespace Vesperlock::Playtest
