/*
 * Sends sound signals to the running game and judges the result by the audio sources in the world
 * that play the record's clip. Time moves through the `wait` commands, so the gaps between sends
 * decide whether a repeat is dropped or heard.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "Play/PlayTest.h"

#include <algorithm>

namespace Vesperlock::Tests {
namespace {

constexpr int MapMusic = 2001;
constexpr int RoomMusic = 2002;
constexpr int Repair = 2033;

/// The game's one sound player, in the shipped game.
class SoundPlaybackTest : public PlayTest {
protected:
    void SetUp() override { Run("idle"); }

    static const Engine::AudioClip* ClipOf(int audioRecordId) {
        return AudioRecordsCollection::Instance().GetRecordById(audioRecordId)->GetRandomClipVariation().Clip();
    }

    static std::vector<Engine::AudioSource*> Playing(int audioRecordId) {
        std::vector<Engine::AudioSource*> playing;
        for (Engine::AudioSource* source : Engine::World::Current().FindComponents<Engine::AudioSource>()) {
            // A source counts only while it plays, so one that has finished or been replaced drops
            // out even if it still holds the clip.
            if (source->IsPlaying() && source->Clip() == ClipOf(audioRecordId)) {
                playing.push_back(source);
            }
        }
        return playing;
    }

    static void Play(int audioRecordId, float pitch = 0, bool overridePitch = false) {
        SignalsManager::Instance().Send(
            PlaySoundSignal{.AudioRecordId = audioRecordId, .Pitch = pitch, .OverridePitch = overridePitch});
    }
};

TEST_F(SoundPlaybackTest, ASoundStartsOnceInATenthOfASecondAndAgainAfterIt) {
    Play(Repair);
    Play(Repair);
    Run("wait 0.05");
    EXPECT_EQ(Playing(Repair).size(), 1U);
    Run("wait 0.1");
    // About 0.15 s have passed since the first send, beyond the tenth of a second, so this one
    // starts beside the first sound, which must still be playing to make two.
    Play(Repair);
    Run("wait 0.02");
    EXPECT_EQ(Playing(Repair).size(), 2U);
}

TEST_F(SoundPlaybackTest, MusicReplacesMusicAndAPitchAskedForIsKept) {
    // SetUp has already let the town open, so its music must be running before there is anything
    // to replace.
    ASSERT_EQ(Playing(MapMusic).size(), 1U);
    Play(RoomMusic);
    Run("wait 0.05");
    EXPECT_TRUE(Playing(MapMusic).empty());
    EXPECT_EQ(Playing(RoomMusic).size(), 1U);

    Play(Repair, 1.5f, true);
    Run("wait 0.02");
    ASSERT_EQ(Playing(Repair).size(), 1U);
    EXPECT_FLOAT_EQ(Playing(Repair).front()->Pitch(), 1.5f);
}

TEST_F(SoundPlaybackTest, SoundsSwitchedOffAreMutedAtOnceAndMusicPlaysOn) {
    Play(Repair);
    Run("wait 0.02");
    ProfilesCollection::Instance().GetActiveProfile().SetPlaySounds(false);
    // Nothing runs between the switch and this check, so the setter itself has to reach sources
    // that are already playing.
    EXPECT_TRUE(Playing(Repair).front()->Mute());
    EXPECT_FALSE(Playing(MapMusic).front()->Mute());
    ProfilesCollection::Instance().GetActiveProfile().SetPlayMusic(false);
    EXPECT_TRUE(Playing(MapMusic).front()->Mute()) << "muted music keeps playing, silently";
}

} // namespace
} // namespace Vesperlock::Tests
