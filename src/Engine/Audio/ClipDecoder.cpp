/*
 * Decodes an Ogg Vorbis clip with stb_vorbis, which reads the clip's own bytes in memory without
 * copying them, so the clip must outlive the decoder.
 */
#include "Engine/Audio/ClipDecoder.h"

#include "Engine/Audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Vesperlock::Engine {

ClipDecoder::ClipDecoder(const AudioClip& clip) : _stream(nullptr, &stb_vorbis_close) {
    const std::string& bytes = clip.Encoded();
    int error = 0;
    _stream.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &error, nullptr));
    if (!_stream) {
        throw Error("The sound '{}' is not Ogg Vorbis", clip.Name());
    }
    const stb_vorbis_info info = stb_vorbis_get_info(_stream.get());
    // Read asks stb_vorbis for this many channels, so a clip with more is mixed down to stereo.
    _channels = std::min(info.channels, 2);
    _sampleRate = static_cast<int>(info.sample_rate);
}

float ClipDecoder::Length() const {
    return stb_vorbis_stream_length_in_seconds(_stream.get());
}

size_t ClipDecoder::Read(std::span<int16_t> samples) {
    // The call takes the room in single values but returns frames: room for 8192 in stereo gives
    // up to 4096 frames, which the product turns back into 8192.
    const int frames = stb_vorbis_get_samples_short_interleaved(_stream.get(), _channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<size_t>(frames) * _channels;
}

void ClipDecoder::Rewind() {
    stb_vorbis_seek_start(_stream.get());
}

} // namespace Vesperlock::Engine
