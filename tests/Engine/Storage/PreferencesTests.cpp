/*
 * Checks that whole numbers stored under names survive a restart, and that neither a damaged file
 * nor a failed write loses what was there. The tests write the file's bytes themselves or make the
 * disk look full, then compare both the values and the file. A good file is a header, one
 * name=value line for each entry and an end mark.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

#include <filesystem>
#include <limits>

namespace Vesperlock::Tests {
namespace {

using Engine::Preferences;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineTest {};

TEST_F(PreferencesTest, ValuesOutliveTheRun) {
    EXPECT_EQ(Preferences::Current().GetInt("Absent", 7), 7);
    Preferences::Current().SetInt("Day1", 1);
    Preferences::Current().SetInt("Time", std::numeric_limits<int>::min());
    Preferences::Current().SetInt("Day1", 0);
    // Written as name=value, this name would turn into two lines, a=1 and b=1, and so forge an
    // entry.
    EXPECT_THROW(Preferences::Current().SetInt("a=1\nb", 1), Engine::Error);

    Restart();
    // The fallback of 7 tells a stored 0 from an absent value.
    EXPECT_EQ(Preferences::Current().GetInt("Day1", 7), 0);
    EXPECT_EQ(Preferences::Current().GetInt("Time"), std::numeric_limits<int>::min());
}

TEST_F(PreferencesTest, ADamagedFileIsNamedAndLeftAsItWas) {
    const std::string whole = "[preferences]\na=12\nb=-3\n[end]\n";
    std::vector<std::string> files{
        "[preferences]\na=99999999999\n[end]\n",
        "[preferences]\na=1x\n[end]\n",
        "[preferences]\na=1\na=2\n[end]\n",
        "[preferences]\na\nb=1\n[end]\n",
        whole + "more",
        std::string(2'000'000, '\0'),
    };
    // A file cut short at any of its 30 lengths from 0 to 29 must be refused, even if just the
    // last line break is missing.
    for (size_t length = 0; length < whole.size(); ++length) {
        files.push_back(whole.substr(0, length));
    }
    for (const std::string& bytes : files) {
        Data.Write("preferences.txt", bytes);
        EXPECT_THAT(Preferences::Current, ThrowsMessage<Engine::FatalError>(HasSubstr("preferences.txt")))
            << bytes.substr(0, 40);
        // Compared inside EXPECT_TRUE so that a failure does not print two million bytes.
        EXPECT_TRUE(Data.Read("preferences.txt") == bytes);
    }
    Data.Write("preferences.txt", whole);
    EXPECT_EQ(Preferences::Current().GetInt("b"), -3);
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndTheEarlierValuesStay) {
    Preferences::Current().SetInt("Time", 1);
    // Writes to /dev/full fail for want of space. The link takes the place of the new file that is
    // written beside the old one, and it is made after the first SetInt so that a good value
    // already exists.
    std::filesystem::create_symlink("/dev/full", Data.Path() + "/preferences.txt.new");

    EXPECT_THAT([] { Preferences::Current().SetInt("Time", 2); },
                ThrowsMessage<Engine::FatalError>(AllOf(HasSubstr("preferences.txt"), HasSubstr("No space left"))));
    EXPECT_EQ(Preferences::Current().GetInt("Time"), 1);
    Restart();
    EXPECT_EQ(Preferences::Current().GetInt("Time"), 1);
}

} // namespace
} // namespace Vesperlock::Tests
