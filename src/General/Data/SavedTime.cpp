/*
 * Converts between Unix seconds and the save's fixed-width UTC text. Format clamps and floors a
 * time, then prints its calendar fields. Parse checks the text's shape before it reads any digits,
 * then checks that the fields make a real date and time of day; text that fails either check
 * raises an error.
 */
#include "General/Data/SavedTime.h"

#include "Engine/Core/Error.h"
#include "General/Data/ProfileData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Vesperlock::inline General::inline Data::SavedTime {

namespace {

using namespace std::chrono;

// The years 1 to 9999, which four digits can hold.
constexpr double Earliest = -62'135'596'800;
constexpr double Latest = 253'402'300'799;

// The comparison covers the length too, so the fixed offsets in Parse stay inside a text that
// passes.
bool HasShape(std::string_view text) {
    // Each letter of the format stands for one digit.
    return std::ranges::equal(text, ProfileData::DateTimeFormat, [](char found, char expected) {
        const bool isDigit = found >= '0' && found <= '9';
        // The cast is needed because isalpha is undefined for negative char values.
        return std::isalpha(static_cast<unsigned char>(expected)) != 0 ? isDigit : found == expected;
    });
}

// Expects digits only, which HasShape has ensured; from_chars would leave the 0 in place for
// anything else.
int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

std::string Format(Engine::UnixTime time) {
    // Clamping comes before the cast, so a huge time cannot leave the range of int64_t. Floor
    // rounds towards the past before 1970 too: -0.5 becomes -1.
    const sys_seconds moment(seconds(static_cast<int64_t>(std::floor(std::clamp(time, Earliest, Latest)))));
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss clock(moment - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.day()}, unsigned{date.month()},
                       int{date.year()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

Engine::UnixTime Parse(std::string_view text) {
    if (HasShape(text)) {
        const auto date = year(Number(text.substr(6, 4))) / Number(text.substr(3, 2)) / Number(text.substr(0, 2));
        const hours hour(Number(text.substr(11, 2)));
        const minutes minute(Number(text.substr(14, 2)));
        const seconds second(Number(text.substr(17, 2)));
        // The shape alone lets month 13 or 30 February through; date.ok() turns them away. A leap
        // second written as 60 is refused.
        if (date.ok() && hour < 24h && minute < 60min && second < 60s) {
            return duration<double>(sys_days(date).time_since_epoch() + hour + minute + second).count();
        }
    }
    throw Engine::Error("The saved time '{}' is not of the form {}", text, ProfileData::DateTimeFormat);
}

} // namespace Vesperlock::inline General::inline Data::SavedTime
