/*
 * Turns a content node into an AnimationClip and works out the value of a track at a given time.
 * Read takes the settings first, because the times of evenly spread keys depend on the duration,
 * and keys without an ease of their own take the one set around them. ReadTracks then matches the
 * map's other keys with properties and has ReadTrack make one track for each channel. ReadTrack
 * leaves the keys sorted by time, which ValueAt relies on when it searches them.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

/// A key of a clip's map and the run of channels that it sets.
struct Property {
    std::string_view Name;
    Channel First;
    int Count = 1;
};

// A run covers consecutive values of Channel, so it depends on the order of that enum: "color"
// starts at Red and takes 3, which gives Red, Green and Blue.
constexpr std::array<Property, 9> Properties{{
    {"x", Channel::X},
    {"y", Channel::Y},
    {"rotation", Channel::Rotation},
    {"scale", Channel::ScaleX, 2},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"color", Channel::Red, 3},
    {"alpha", Channel::Alpha},
    {"active", Channel::Active},
}};

template <class T>
T ReadPlain(const Node& node) {
    ReadContext context;
    return ReadValue<T>(node, context);
}

// A colour is read once for each of its three channels, and each reading keeps one part of it.
float ReadKeyValue(const Node& node, Channel channel) {
    switch (channel) {
    case Channel::Red:
        return ReadPlain<Color>(node).R;
    case Channel::Green:
        return ReadPlain<Color>(node).G;
    case Channel::Blue:
        return ReadPlain<Color>(node).B;
    case Channel::Active:
        return node.Bool() ? 1 : 0;
    default:
        return node.Float();
    }
}

AnimationClip::Key ReadKey(const Node& node, Channel channel, float time, Ease ease) {
    if (!node.IsList()) {
        return {time, ReadKeyValue(node, channel), ease};
    }
    if (node.Items().size() != 2) {
        node.Expected("a value, or a value and an ease");
    }
    return {time, ReadKeyValue(node.Items()[0], channel), ReadPlain<Ease>(node.Items()[1])};
}

AnimationClip::Track ReadTrack(const Node& node, Channel channel, float duration, Ease ease) {
    AnimationClip::Track track{.Changes = channel};
    if (node.IsMap()) {
        for (const auto& [timeNode, value] : node.Entries()) {
            const float time = timeNode.Float();
            // Times must rise strictly, since ValueAt does a binary search over them.
            if (time < 0 || time > duration || (!track.Keys.empty() && time <= track.Keys.back().Time)) {
                timeNode.Expected(fmt::format("rising times from 0 to {}", duration));
            }
            track.Keys.push_back(ReadKey(value, channel, time, ease));
        }
    } else {
        const auto values = node.IsScalar() ? std::span(&node, 1) : node.Items();
        // Three values over 2 seconds give 2 steps and the times 0, 1 and 2. A single value would
        // give 0 steps, so the lower bound of 1 avoids 0 / 0 and puts it at time 0.
        const float steps = std::max(static_cast<float>(values.size()) - 1, 1.0f);
        for (const Node& value : values) {
            track.Keys.push_back(
                ReadKey(value, channel, static_cast<float>(track.Keys.size()) / steps * duration, ease));
        }
    }
    if (track.Keys.empty()) {
        node.Expected("one key or more");
    }
    return track;
}

Ease ReadEase(const Node& map, Ease otherwise) {
    const Node* ease = map.Find("ease");
    return ease != nullptr ? ReadPlain<Ease>(*ease) : otherwise;
}

float ReadSeconds(const Node& map, std::string_view key, float otherwise) {
    const Node* seconds = map.Find(key);
    // Only a written value is checked, so the default of 0 for "blend" passes.
    if (seconds != nullptr && seconds->Float() <= 0) {
        seconds->Expected("more than 0 seconds");
    }
    return seconds != nullptr ? seconds->Float() : otherwise;
}

std::vector<AnimationClip::Track> ReadTracks(const Node& map, float duration, Ease ease,
                                             std::span<const std::string_view> otherKeys) {
    std::vector<AnimationClip::Track> tracks;
    for (const auto& [key, value] : map.Entries()) {
        const auto* property = std::ranges::find(Properties, key.Text(), &Property::Name);
        if (property != Properties.end()) {
            for (int i = 0; i < property->Count; ++i) {
                const auto channel = static_cast<Channel>(static_cast<int>(property->First) + i);
                tracks.push_back(ReadTrack(value, channel, duration, ease));
            }
        } else if (key.Text() != "ease" && std::ranges::find(otherKeys, key.Text()) == otherKeys.end()) {
            key.Expected("x, y, rotation, scale, scaleX, scaleY, color, alpha, active or a setting of the clip");
        }
    }
    return tracks;
}

} // namespace

// Before the first key its value holds, and from the last key on the last value. In between, the
// later key's ease shapes the way: with 0 at 0 s and 10 at 2 s, time 0.5 is a share of 0.25, which
// Linear turns into 2.5. Keys must not be empty, or the first branch would read past the end;
// ReadTrack insists on one key.
float AnimationClip::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) {
        return next->Value;
    }
    const Key& last = *(next - 1);
    // A switch has no values in between, so it holds the last one until the next key's time.
    if (next == Keys.end() || Changes == Channel::Active) {
        return last.Value;
    }
    return Lerp(last.Value, next->Value, Evaluate(next->Easing, (time - last.Time) / (next->Time - last.Time)));
}

AnimationClip AnimationClip::Read(const Node& node, std::initializer_list<std::string_view> otherKeys) {
    const Node* loop = node.Find("loop");
    AnimationClip clip{.Duration = ReadSeconds(node, "duration", 1),
                       .Blend = ReadSeconds(node, "blend", 0),
                       .Loops = loop != nullptr && loop->Bool()};
    const Ease ease = ReadEase(node, Ease::InOutSine);

    std::vector<std::string_view> settings{"duration", "loop", "blend", "targets"};
    settings.insert(settings.end(), otherKeys);
    if (auto tracks = ReadTracks(node, clip.Duration, ease, settings); !tracks.empty()) {
        clip.Motions.push_back({.Tracks = std::move(tracks)});
    }
    if (const Node* targets = node.Find("targets")) {
        for (const auto& [name, motion] : targets->Entries()) {
            // Inside a target "ease" is the one setting accepted, and it falls back to the clip's.
            clip.Motions.push_back({name, ReadTracks(motion, clip.Duration, ReadEase(motion, ease), {})});
        }
    }
    return clip;
}

} // namespace Vesperlock::Engine
