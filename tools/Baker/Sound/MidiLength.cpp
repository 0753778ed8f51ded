/*
 * Works out how long a looping tune lasts by walking its MIDI bytes. WholeBarsSeconds takes the
 * tick resolution from the header chunk, then passes each further chunk to ReadTrack, which adds
 * what it finds to one shared Timing. ByteReader consumes from the front, so the calls must follow
 * the layout of the file, and taking more than is left throws.
 */
#include "Baker/Sound/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Vesperlock::Baker {

namespace {

constexpr unsigned NoteOff = 0x80;
constexpr unsigned ProgramChange = 0xC0;
constexpr unsigned ChannelPressure = 0xD0;
constexpr unsigned SystemExclusive = 0xF0;
constexpr unsigned Meta = 0xFF;
constexpr unsigned MetaTempo = 0x51;
constexpr unsigned MetaMetre = 0x58;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    // Returns the front part as a reader of its own and moves this one past it, so an event can be
    // left half read without losing the place in the track.
    ByteReader Take(std::size_t count) {
        if (count > _bytes.size()) {
            throw std::runtime_error("abc2midi wrote a truncated file");
        }
        const ByteReader taken(_bytes.substr(0, count));
        _bytes.remove_prefix(count);
        return taken;
    }

    unsigned Number(std::size_t byteCount) {
        unsigned value = 0;
        for (const char byte : Take(byteCount)._bytes) {
            value = value << 8U | static_cast<unsigned char>(byte);
        }
        return value;
    }

    // Seven bits a byte, with the top bit set on all but the last: 81 48 gives 1 * 128 + 72 = 200.
    unsigned VariableLengthNumber() {
        unsigned value = 0;
        for (unsigned byte = 0x80; (byte & 0x80U) != 0;) {
            byte = Number(1);
            value = value << 7U | (byte & 0x7FU);
        }
        return value;
    }

    ByteReader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view _bytes;
};

// Sets, so that a tempo or metre stated twice counts once and a different value shows as a second
// element.
struct Timing {
    std::set<unsigned> MicrosecondsPerQuarter;
    std::set<double> QuartersPerBar;
    unsigned LastNoteOffTick = 0;
};

void ReadMetaEvent(ByteReader& track, Timing& timing) {
    const unsigned kind = track.Number(1);
    ByteReader data = track.Take(track.VariableLengthNumber());
    if (kind == MetaTempo) {
        timing.MicrosecondsPerQuarter.insert(data.Number(3));
    } else if (kind == MetaMetre) {
        const unsigned beats = data.Number(1);
        // The second byte is a power of two: 6/8 is stored as 6 and 3, which gives 4 * 6 / 8 = 3
        // quarters.
        timing.QuartersPerBar.insert(4.0 * beats / std::exp2(data.Number(1)));
    }
}

/// abc2midi gives every event its status byte and every note a note-off, so neither short form is read.
void ReadTrack(ByteReader track, Timing& timing) {
    unsigned tick = 0;
    while (!track.AtEnd()) {
        tick += track.VariableLengthNumber();
        const unsigned status = track.Number(1);
        const unsigned kind = status & 0xF0U;
        // Meta must be tested first, because 0xFF masked to its high half is also 0xF0.
        if (status == Meta) {
            ReadMetaEvent(track, timing);
        } else if (kind == SystemExclusive) {
            track.Take(track.VariableLengthNumber());
        } else {
            track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
        }
        if (kind == NoteOff) {
            timing.LastNoteOffTick = std::max(timing.LastNoteOffTick, tick);
        }
    }
}

} // namespace

std::optional<double> WholeBarsSeconds(std::string_view midi) {
    ByteReader file(midi);
    ByteReader header = file.Chunk();
    header.Take(4);
    const unsigned ticksPerQuarter = header.Number(2);

    Timing timing;
    while (!file.AtEnd()) {
        ReadTrack(file.Chunk(), timing);
    }
    if (timing.MicrosecondsPerQuarter.size() != 1 || timing.QuartersPerBar.size() != 1) {
        return std::nullopt;
    }
    // The notes of a chord are staggered by a few ticks, which must not count as another bar.
    constexpr double OverhangQuarters = 0.125;
    const double quartersPerBar = *timing.QuartersPerBar.begin();
    const double quarters = static_cast<double>(timing.LastNoteOffTick) / ticksPerQuarter;
    // With 480 ticks to the quarter in 4/4, a last note-off at tick 7685 is 16.01 quarters; less
    // 0.125 and divided by 4 that is 3.97, so 4 bars. At 500000 microseconds a quarter they last 8
    // seconds. A tune without notes still gets one bar.
    const double bars = std::max(1.0, std::ceil((quarters - OverhangQuarters) / quartersPerBar));
    return bars * quartersPerBar * *timing.MicrosecondsPerQuarter.begin() / 1e6;
}

} // namespace Vesperlock::Baker
