/*
 * Streams one clip to an OpenAL source through a ring of buffers. Sustain takes back the buffers
 * that have been played, refills a few from the decoder and starts the source if it is not
 * playing. A context must be current for as long as a voice exists.
 */
#include "Engine/Audio/Voice.h"

#include <AL/al.h>

namespace Vesperlock::Engine {
namespace {

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

// The decoder is made first, so if it raises an error there is no source or buffer to give back.
Voice::Voice(const AudioClip& clip) : _decoder(clip) {
    alGenSources(1, &_source);
    alGenBuffers(BufferCount, _buffers.data());
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(BufferCount, _buffers.data());
}

bool Voice::Sustain(const Settings& settings) {
    alSourcef(_source, AL_GAIN, settings.Gain);
    alSourcef(_source, AL_PITCH, settings.Pitch);
    // Asked first: a source that runs dry after this must not be restarted on buffers that it has played.
    const bool isPlaying = Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    for (int i = 0; i < BuffersPerFrame && _queued < BufferCount; ++i) {
        if (!QueueBuffer(settings.Loops)) {
            break;
        }
    }
    // Covers the first start, the end of a pause and a source that ran dry during a long frame.
    if (!isPlaying && _queued > 0) {
        alSourcePlay(_source);
    }
    return _queued > 0;
}

void Voice::Pause() {
    alSourcePause(_source);
}

void Voice::ReclaimPlayedBuffers() {
    for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_buffers[_first]);
        _first = (_first + 1) % BufferCount;
        --_queued;
    }
}

bool Voice::QueueBuffer(bool loops) {
    std::array<int16_t, 2 * FramesPerBuffer> storage;
    const auto samples = std::span(storage).first(FramesPerBuffer * _decoder.Channels());
    size_t count = _decoder.Read(samples);
    if (count == 0 && loops) {
        _decoder.Rewind();
        count = _decoder.Read(samples);
    }
    // After a rewind, a second 0 means that the clip holds no samples, so even a loop ends.
    if (count == 0) {
        return false;
    }
    // Sustain calls this only with a slot free: with _first at 20 and _queued at 6 it is 26 % 24 =
    // 2.
    const ALuint buffer = _buffers[(_first + _queued++) % BufferCount];
    alBufferData(buffer, _decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), _decoder.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

} // namespace Vesperlock::Engine
