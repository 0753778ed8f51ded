#pragma once

/// How a person plays, for `play person`: every figure of the model in one place. Times are in seconds of game time,
/// distances in shares of the screen.
namespace Vesperlock::Playtest::Person {

/// How long a listed object has to be in sight before the person knows it, by how the list shows it: a picture is
/// matched at a glance, an outline takes longer, and a word has first to be read and turned into a thing.
constexpr float PictureRecognition = 3;
constexpr float SilhouetteRecognition = 5;
constexpr float NameRecognition = 7;
constexpr float AnagramRecognition = 7;
/// Each sighting takes between (1 - spread) and (1 + spread) times that.
constexpr float RecognitionSpread = 0.3f;
/// What share of an object's drawn area must be in sight for it to count as seen.
constexpr float LeastSeenShare = 0.25f;
/// Of the light's radius: where the night is less than half, so what lies there can be made out.
constexpr float LitShare = 0.8f;

/// The chance that a tap meant for an object lands beside it, and how far beyond half its picture it then lands, as a
/// share of the screen's height.
constexpr float MissChance = 0.2f;
constexpr float MissDistance = 0.08f;
/// From knowing an object to the finger landing on it, and after a tap before looking again.
constexpr float TapReaction = 0.4f;

/// One drag across the room moves the view by at most this much of the screen, and the person looks again before the
/// next one: together a person's pace of panning.
constexpr float PanStroke = 0.3f;
constexpr float PanPause = 0.5f;
/// How much of the view a step of the sweep over the room moves on, so that views overlap a little.
constexpr float SweepStep = 0.75f;
/// Of the light's lit radius: how far apart the places are where the person holds the light while exploring the dark.
constexpr float LightSweepStep = 1.2f;

/// In the gem mill: the time a person looks at the board before each swipe, and the chance that they see a swipe that
/// serves a goal where there is one, rather than the first plain line of three.
constexpr float LeastMillThought = 2;
constexpr float MostMillThought = 4;
constexpr float GoalMoveChance = 0.6f;

} // namespace Vesperlock::Playtest::Person
