/*
 * Throws random input at the game to shake out failures: taps, strokes, two-finger touches,
 * pinches, the back key and typing. For each input a roll picks the kind, Aim or AnyPoint picks
 * the places, and the game then steps on for a random while, often not at all. Each choice is
 * drawn from the driver's own random source, so adding, dropping or reordering a draw changes
 * everything that follows it.
 */
#include "Engine/Core/World.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Screen.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Sight.h"
#include "Playtest/Words.h"

#include <array>

namespace Vesperlock::Playtest {
namespace {

/// A player without a plan or any patience.
class Monkey {
public:
    explicit Monkey(Driver& game) : _game(game), _hand(game), _random(game.Random()) {}

    void Act() {
        // The limits are running totals out of 100: 45 taps, 15 bursts of taps, 15 strokes, 8
        // still touches with two fingers, 5 double strokes, 4 pinches, 5 back presses and 3 texts.
        const int roll = _random.Range(0, 100);
        if (roll < 45) {
            _hand.Tap(Aim());
        } else if (roll < 60) {
            Hammer(Aim());
        } else if (roll < 75) {
            _hand.Touch({Stroke()}, _random.Range(1, 20));
        } else if (roll < 83) {
            // Each finger starts and ends at the same point, so both rest where they are put.
            const Vector2 first = Aim();
            const Vector2 second = Aim();
            _hand.Touch({{first, first}, {second, second}}, _random.Range(0, 4));
        } else if (roll < 88) {
            _hand.Touch({Stroke(), Stroke()}, _random.Range(1, 20));
        } else if (roll < 92) {
            _hand.Pinch(_random.Range(0.3f, 3.0f));
        } else if (roll < 97) {
            _hand.PressBack();
        } else {
            constexpr std::array Texts{"a", " ", "Жук", "<b>{0}", "'; --", "🐒"};
            _hand.Type(Texts[_random.Range(0, std::ssize(Texts))]);
        }
        // Half of all inputs follow the last at once, while things still move.
        _game.Step(_random.Range(0, 2) * _random.Range(1, 60));
    }

private:
    Vector2 AnyPoint() {
        // One less than the size keeps the point on the screen: at a width of 1080, x runs from 0
        // to 1079.
        return Vector2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)} *
               Vector2(Engine::Screen::Current().Size() - 1);
    }

    /// Mostly at something that answers: blind taps would seldom find a dialog's small buttons. Whether something else
    /// lies over it is not asked, which would cost more than all the rest of the game.
    Vector2 Aim() {
        // One aim in four is blind, so places where nothing answers are touched as well.
        if (_random.Range(0, 4) == 0) {
            return AnyPoint();
        }
        std::vector<Engine::Component*> targets = Engine::World::Current().FindComponents<Engine::Component>();
        std::erase_if(targets, [](Engine::Component* target) {
            return dynamic_cast<Engine::IClickHandler*>(target) == nullptr &&
                   dynamic_cast<Engine::Collider*>(target) == nullptr;
        });
        while (!targets.empty()) {
            // A random target is swapped to the end and dropped if it is not on the screen. That
            // tries the targets in random order, none of them twice, and asks for sight only until
            // one shows. When none is left, the aim is blind.
            std::swap(targets[_random.Range(0, static_cast<int>(targets.size()))], targets.back());
            if (const auto sight = Sight::Of(targets.back()->Owner()); sight && sight->OnScreen) {
                const Engine::Rect& shown = *sight->OnScreen;
                // Keeps to the middle of the part that shows: if that is 100 wide and starts at
                // 200, x falls between 220 and 280.
                return shown.Min + shown.Size * Vector2{_random.Range(0.2f, 0.8f), _random.Range(0.2f, 0.8f)};
            }
            targets.pop_back();
        }
        return AnyPoint();
    }

    Hand::Stroke Stroke() {
        const Vector2 from = Aim();
        // Ends between a tenth of the way and the whole way to a random point, so short and long
        // strokes both occur.
        return {from, Engine::Lerp(from, AnyPoint(), _random.Range(0.1f, 1.0f))};
    }

    void Hammer(Vector2 point) {
        // The upper limit is left out, which makes 2 to 4 taps on the same spot.
        for (int taps = _random.Range(2, 5); taps > 0; --taps) {
            _hand.Touch({{point, point}}, _random.Range(0, 2));
        }
    }

    Driver& _game;
    Hand _hand;
    // A reference, so that draws advance the driver's source and not a copy of it.
    Engine::Random& _random;
};

void RunMonkey(Call& call) {
    Monkey monkey(call.Game);
    for (int inputs = ReadInteger(call.Arguments[0]); inputs > 0; --inputs) {
        monkey.Act();
    }
}

} // namespace

void AddMonkeyCommand(CommandTable& table) {
    table.push_back({"monkey N", RunMonkey});
}

} // namespace Vesperlock::Playtest
