#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Support/EngineTest.h"

#include <cmath>
#include <cstdlib>

namespace Vesperlock::Tests {
namespace {

using Engine::AudioOutput;

/// The clip "tone" is half a second of 440 Hz.
class AudioSourceTest : public EngineTest {
protected:
    struct Heard {
        float Peak = 0;
        float Frequency = 0;
        /// The longest stretch without a sound, in seconds.
        float Gap = 0;
    };

    void AddTypes() override { Engine::AddAudioTypes(Engine::TypeRegistry::Current()); }

    Engine::AudioSource& LoadSource() {
        Content.Write("sounds/tone.ogg", "");
        const auto command =
            fmt::format("sox -n -r 44100 '{}/sounds/tone.ogg' synth 0.5 sine 440 vol 0.5", Content.Path());
        EXPECT_EQ(std::system(command.c_str()), 0);
        LoadScene("- {name: Source, AudioSource: {clip: tone}}");
        return Find<Engine::AudioSource>("Source");
    }

    Heard Listen(float seconds) {
        Heard heard;
        std::vector<float> samples(AudioOutput::LoopbackRate / 60);
        float last = 0;
        float silence = 0;
        for (int frame = 0; frame < Engine::RoundToInt(seconds / FrameTime); ++frame) {
            Step();
            AudioOutput::Current().Mix(samples);
            for (const float sample : samples) {
                heard.Peak = std::max(heard.Peak, std::abs(sample));
                heard.Frequency += std::exchange(last, sample) < 0 && sample >= 0 ? 1 / seconds : 0;
                silence = std::abs(sample) < 0.01f ? silence + 1.0f / AudioOutput::LoopbackRate : 0;
                heard.Gap = std::max(heard.Gap, silence);
            }
        }
        return heard;
    }

    bool IsSilent() {
        Listen(0.05f);
        return Listen(0.05f).Peak < 0.001f;
    }
};

TEST_F(AudioSourceTest, PlaysForTheSameFramesWithAndWithoutADevice) {
    auto& source = LoadSource();
    const auto countFrames = [&] {
        source.Play(0.25f);
        int frames = 0;
        for (; source.IsPlaying() && frames < 600; ++frames) {
            Step();
        }
        return frames;
    };
    source.SetPitch(2);
    const int withoutDevice = countFrames();
    EXPECT_NEAR(withoutDevice, 30, 2);
    ASSERT_TRUE(AudioOutput::Current().OpenLoopback());
    EXPECT_EQ(countFrames(), withoutDevice);
}

TEST_F(AudioSourceTest, IsHeardAfterItsDelayAtItsVolumeAndPitchUntilItEnds) {
    ASSERT_TRUE(AudioOutput::Current().OpenLoopback());
    auto& source = LoadSource();
    source.Play(0.2f);
    EXPECT_TRUE(IsSilent());
    Listen(0.15f);
    const Heard plain = Listen(0.1f);
    EXPECT_GT(plain.Peak, 0.2f);
    EXPECT_NEAR(plain.Frequency, 440, 15);

    source.SetVolume(0.5f);
    source.SetPitch(1.5f);
    Listen(0.05f);
    const Heard changed = Listen(0.1f);
    EXPECT_NEAR(changed.Peak, plain.Peak / 2, 0.02f);
    EXPECT_NEAR(changed.Frequency, 660, 15);

    Listen(0.1f);
    EXPECT_TRUE(IsSilent());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopHasNoGapAndIsSilentWhenMutedInTheBackgroundOrStopped) {
    ASSERT_TRUE(AudioOutput::Current().OpenLoopback());
    auto& source = LoadSource();
    source.SetLoop(true);
    source.Play();
    Listen(0.1f);
    EXPECT_LT(Listen(4).Gap, 0.001f);

    source.SetMute(true);
    EXPECT_TRUE(IsSilent());
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    EXPECT_FALSE(IsSilent());

    Engine::Application::Current().SetPaused(true);
    EXPECT_TRUE(IsSilent());
    Engine::Application::Current().SetPaused(false);
    EXPECT_FALSE(IsSilent());

    source.Stop();
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioSourceTest, AMissingFileFailsTheLoadAndADamagedOneThePlaying) {
    EXPECT_THROW(LoadScene("- {name: Source, AudioSource: {clip: tone}}"), Engine::ContentError);
    Content.Write("sounds/tone.ogg", "not a sound");
    LoadScene("- {name: Source, AudioSource: {clip: tone}}");
    auto& source = Find<Engine::AudioSource>("Source");
    EXPECT_THROW(source.Play(), Engine::Error);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace Vesperlock::Tests
