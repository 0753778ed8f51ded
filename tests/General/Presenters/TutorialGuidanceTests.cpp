/*
 * Checks that a tutorial leaves nothing switched when it ends early, whether by an error or
 * because its scene is unloaded. The test tutorial turns on arrows, locks, a mask and texts
 * through one guidance object, waits, and then fails or goes on waiting. Both tests first confirm
 * that something was switched and then share one check that looks at the session, the scene and
 * the visible texts.
 */
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

/// A tutorial that switches everything there is to switch, and then either fails on a missing object or waits.
class SwitchingTutorial final : public Engine::Component {
public:
    bool FailsOnMissingObject = false;

private:
    void OnEnable() override { StartRoutine(Instructions()); }

    Routine Instructions() {
        // A local of the routine, so it lives as long as the suspended routine does. An exception
        // or the unloading of the scene ends that life, and the release of everything switched
        // below hangs on it.
        TutorialGuidance guidance;
        guidance.ShowArrow(ArrowOf(FindSceneObject("Buttons Panel/EnergyBlock")));
        guidance.SwitchOff(FindSceneObject("/Buildings/Conservatory/Destroyed").GetComponent<Engine::Collider>());
        guidance.Lock(Hash());
        guidance.LockInput(2001);
        guidance.ShowMaskPoint({0, 0, 0}, 2);
        guidance.ShowBubble({0, 4, 0}, "Over here");
        guidance.ShowMessagePopup({.MessageTranslationKey = "Tutorial.LowEnergy.Message01",
                                   .TitleTranslationKey = "Tutorial.LowEnergy.Title",
                                   .Pivot = {0.5f, 0.5f}});
        // Gives the tests a moment in which everything is switched on and nothing has failed yet.
        co_await Seconds(1);
        if (FailsOnMissingObject) {
            FindSceneObject("/Buildings/Observatory/Lighthouse");
        }
        // The tests do not send this signal, so the routine is still waiting when its scene is
        // unloaded.
        co_await WaitForSignal<GameStoppedSignal>();
    }
};

class TutorialGuidanceTest : public PlayTest {
protected:
    void SetUp() override { Run("idle"); }

    Engine::Scene& StartTutorial(bool failsOnMissingObject) {
        auto& scene = Engine::World::Current().AddScene(std::make_unique<Engine::SceneObject>("Tutorial Scene"));
        Engine::SceneObject& object = scene.Root().CreateChild("Tutorial");
        // Adding the component to an active object could enable it at once and start the routine
        // before the flag is set. Switched off first, the object starts it at SetActive(true),
        // with the flag in place.
        object.SetActive(false);
        auto& tutorial = object.AddComponent<SwitchingTutorial>();
        tutorial.FailsOnMissingObject = failsOnMissingObject;
        object.SetActive(true);
        return scene;
    }

    /// Nothing of the tutorial is left: every hold released, the guidance gone, the collider on again.
    void ExpectNothingLeft() {
        // Gives the removal time to finish before anything is looked at.
        Run("wait 0.5");
        const auto& session = GameSessionData::Current();
        EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
        EXPECT_FALSE(session.IsTutorialMaskVisible);
        EXPECT_FALSE(session.HasActiveTutorial);
        EXPECT_FALSE(Engine::World::Current().Find("EnergyBlock/Arrow"));
        EXPECT_TRUE(FindSceneObject("/Buildings/Conservatory/Destroyed").GetComponent<Engine::Collider>().IsEnabled());
        const std::string texts = Run("texts");
        EXPECT_THAT(texts, testing::Not(HasSubstr("Over here")));
        EXPECT_THAT(texts, testing::Not(HasSubstr("Tea and pie")));
        // The flags alone do not prove that touches arrive. This tap needs the collider on and the
        // input free before it can open the repair dialog.
        Run("tap Buildings/Conservatory/Destroyed\n idle");
        EXPECT_THAT(Run("texts"), HasSubstr("Repair Dialog")) << "the town does not take touches again";
    }
};

TEST_F(TutorialGuidanceTest, ATutorialThatFailsOnAMissingObjectUndoesWhatItSwitched) {
    StartTutorial(true);
    // Half a second falls inside the tutorial's wait of one second; the wait below then carries it
    // past the failing lookup.
    Run("wait 0.5");
    EXPECT_TRUE(GameSessionData::Current().IsTutorialMaskVisible);
    EXPECT_TRUE(Engine::World::Current().Find("EnergyBlock/Arrow"));
    EXPECT_FALSE(FindSceneObject("/Buildings/Conservatory/Destroyed").GetComponent<Engine::Collider>().IsEnabled());
    try {
        Run("wait 1");
        // Reached only if Run did not throw, which would mean that the error was lost.
        ADD_FAILURE() << "the missing object was not reported";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("No object at Buildings/Observatory/Lighthouse"));
    }
    ExpectNothingLeft();
}

TEST_F(TutorialGuidanceTest, ATutorialWhoseSceneIsUnloadedUndoesWhatItSwitched) {
    Engine::Scene& scene = StartTutorial(false);
    // Past the first second, so the routine is now held by the signal and not by the timer.
    Run("wait 1.5");
    EXPECT_TRUE(GameSessionData::Current().BlockAnyInput());
    Engine::World::Current().Unload(scene);
    ExpectNothingLeft();
}

} // namespace
} // namespace Vesperlock::Tests
