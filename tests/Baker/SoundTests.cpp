/*
 * Bakes sound sources, decodes the results with sox and measures the samples, so the tests judge
 * length and loudness rather than encoded bytes. Decode writes to one shared file and loads it
 * before it returns, and PeakBetween then measures a stretch of the loaded sound.
 */
#include "BakeFixture.h"
#include "Baker/Pipeline/Process.h"
#include "Baker/Sound/Waveform.h"

#include <span>

namespace Vesperlock::Baker {
namespace {

class SoundTest : public BakeFixture {
protected:
    Waveform Decode(std::string_view path) const {
        EXPECT_TRUE(RunProcess({"sox", Baked(path), "-t", "f32", "-c", "1", Baked("decoded")}).Succeeded);
        return Waveform::Load(Baked("decoded"), 1);
    }

    static float PeakBetween(const Waveform& sound, double from, double to) {
        // The sound is mono, so frame offsets serve as sample offsets. The stretch must lie within
        // the sound, as subspan requires.
        const auto samples = std::span(sound.Samples).subspan(FramesIn(from), FramesIn(to - from));
        return Waveform{.Samples = {samples.begin(), samples.end()}}.Peak();
    }
};

TEST_F(SoundTest, MusicLastsWholeBarsAndRingsOnIntoItsStart) {
    // A quarter note lasts 0.5 s at 120 a minute, so two bars of 3/4 make 3 s. The chord fills the
    // last second and the loop opens with rests, so what sounds there must be the chord's tail
    // wrapped around.
    const std::string header = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 49\n";
    WriteFile(Content("sound/music/ringing.abc"), header + "z3|z[CEG]2|]\n");
    WriteFile(Content("sound/music/resting.abc"), header + "C3|Ez2|]\n");
    BakeCleanly();

    EXPECT_EQ(Decode("sounds/music/resting.ogg").Samples.size(), FramesIn(3));
    const Waveform loop = Decode("sounds/music/ringing.ogg");
    ASSERT_EQ(loop.Samples.size(), FramesIn(3));
    EXPECT_GT(PeakBetween(loop, 0, 0.05), PeakBetween(loop, 2.95, 3) / 2);
}

TEST_F(SoundTest, RecipePlacesAndLevelsItsLayers) {
    // A peak of -12 dB is about 0.25, and the layer 6 dB lower about 0.125. The last layer ends at
    // 0.5 s, so a length near 0.49 s shows that the two seconds of padding are trimmed off.
    WriteFile(Content("sound/beeps.sox"), "peak -12\n"
                                          "layer 0,0.4 0 synth 0.1 sine 440 fade 0.02 0.1 0.02\n"
                                          "layer 0.2 -6 synth 0.1 sine 440 fade 0.02 0.1 0.02\n"
                                          "mix pad 0 2\n");
    BakeCleanly();

    const Waveform sound = Decode("sounds/beeps.ogg");
    ASSERT_NEAR(static_cast<double>(sound.Samples.size()) / SampleRate, 0.49, 0.01);
    EXPECT_NEAR(PeakBetween(sound, 0, 0.1), 0.25, 0.02);
    EXPECT_LT(PeakBetween(sound, 0.13, 0.17), 0.01);
    EXPECT_NEAR(PeakBetween(sound, 0.2, 0.3), 0.125, 0.01);
    EXPECT_NEAR(PeakBetween(sound, 0.4, 0.48), 0.25, 0.02);
}

} // namespace
} // namespace Vesperlock::Baker
