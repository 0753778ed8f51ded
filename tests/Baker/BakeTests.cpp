/*
 * Bakes small content folders and checks what the baker reports and leaves on disk. One test bakes
 * the same folder again after successive edits and compares the counts of steps and written
 * targets, so the order of its edits matters. The other feeds in a table of faulty drawings and
 * sounds and looks for the place and reason of each.
 */
#include "BakeFixture.h"

namespace Vesperlock::Baker {
namespace {

namespace fs = std::filesystem;
using BakeTest = BakeFixture;

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string square = Svg("width='4' height='4'", "<rect width='4' height='4'/>");
    for (const char* file : {"art/a/one.svg", "art/a/two.svg", "art/b/three.svg"}) {
        WriteFile(Content(file), square);
    }
    BakeCleanly();
    EXPECT_EQ(BakeCleanly().TargetsWritten, 0);
    // The new output folder starts empty, yet the cache of the earlier bakes spares it from
    // running a step.
    EXPECT_EQ(BakeCleanly("another-build").StepsRun, 0);

    // A trailing newline changes the bytes of the file but not its drawing.
    WriteFile(Content("art/a/one.svg"), square + "\n");
    const BakeReport afterEdit = BakeCleanly();
    EXPECT_EQ(afterEdit.StepsRun, 1);
    EXPECT_EQ(afterEdit.TargetsWritten, 1);

    // The two steps expected match the two drawings that share a folder with the new file.
    WriteFile(Content("art/a/_defs.svg"), Svg("", "<defs/>"));
    EXPECT_EQ(BakeCleanly().StepsRun, 2);

    // Atlas a must come back although its inputs are unchanged; atlas b has lost its one drawing,
    // so its files must go.
    fs::remove(Baked("atlases/a.0.zst"));
    fs::remove(Content("art/b/three.svg"));
    BakeCleanly();
    EXPECT_TRUE(fs::exists(Baked("atlases/a.0.zst")));
    EXPECT_FALSE(fs::exists(Baked("atlases/b.yaml")));
    EXPECT_FALSE(fs::exists(Baked("atlases/b.0.zst")));
}

TEST_F(BakeTest, FaultsNameFileAndLineOnEveryRun) {
    const std::string child = "<svg id='x' width='2' height='2'/>";
    const struct {
        std::string File;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"art/a/x.svg", Svg("data-sheet=''", child + "\n" + child), ":3: the sprite \"x\" is already declared"},
        {"art/b/x.svg", Svg("width='2.5' height='2'", ""), ":1: width is \"2.5\""},
        {"art/c/x.svg", Svg("width='2' height='2' data-pivot='0.5'", ""), ":1: data-pivot"},
        {"art/d/x.svg", Svg("width='2' height='2' data-pviot='0 0'", ""), ":1: found data-pviot"},
        {"art/e/x.svg", Svg("width='2' height='2' data-border='2 0 1 0'", ""), ":1: the sides"},
        {"art/f/x.svg", Svg("width='2' height='2'", "<image href='glyph:ж'/>"), ":2: the emoji font"},
        {"art/g/x.svg", Svg("width='2' height='2'", "<g x=1/>"), ":2: "},
        {"art/h/x.svg", Svg("width='2' height='2'", "<image href='sprite:h/y'/>"), ":2: found \"h/y\""},
        {"sound/short-bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|\nCDEF|]\n", ":6: "},
        {"sound/music/rubato.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=90\nK:C\nCD|[Q:1/4=60]EF|]\n", ": a loop keeps"},
        {"sound/unknown.sox", "# Comment\nlayer 0 0 synth 0.1 sine 440 ; true", ":2: "},
        {"sound/clipped.sox", "layer 0 0 synth 0.1 sine 440 vol 4", ":1: "},
        {"sound/loud.sox", "layer 0 0 synth 0.1 sine 440\npeak 3", ":2: expected a peak"},
    };
    for (const auto& fault : cases) {
        WriteFile(Content(fault.File), fault.Text);
    }
    // The second run starts with the cache of the first and must still report the faults of files
    // that have not changed.
    for (int run = 0; run < 2; ++run) {
        const BakeReport report = TryBake();
        for (const auto& fault : cases) {
            EXPECT_THAT(report.Errors, testing::Contains(testing::HasSubstr(fault.File + fault.Expected)));
        }
    }
}

} // namespace
} // namespace Vesperlock::Baker
