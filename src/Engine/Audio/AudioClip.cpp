/*
 * Finds sounds by name and keeps one AudioClip for each name found. A clip starts as a name only:
 * Length and Encoded do their work on the first call and keep the result, and Length reaches
 * Encoded through the decoder it opens.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/ClipDecoder.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/RunState.h"

#include <map>

namespace Vesperlock::Engine {
namespace {

struct Clips : std::map<std::string, AudioClip, std::less<>> {};

std::string FileOf(std::string_view name) {
    return fmt::format("sounds/{}.ogg", name);
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    if (!ContentFiles::Locate(FileOf(name))) {
        return nullptr;
    }
    // Elements of a std::map stay in place as others are added, so the pointer stays good while
    // the map lives.
    return &RunState<Clips>().try_emplace(std::string(name), std::string(name)).first->second;
}

float AudioClip::Length() const {
    if (!_length) {
        _length = ClipDecoder(*this).Length();
    }
    return *_length;
}

const std::string& AudioClip::Encoded() const {
    if (!_encoded) {
        _encoded = ContentFiles::Read(FileOf(_name));
    }
    return *_encoded;
}

const AudioClip* Codec<const AudioClip*>::Read(const Node& node, ReadContext& /*context*/) {
    const AudioClip* clip = AudioClip::Find(node.Text());
    if (clip == nullptr) {
        node.Expected("the name of a sound");
    }
    return clip;
}

} // namespace Vesperlock::Engine
