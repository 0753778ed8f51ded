/*
 * Runs the content check over the shipped content with a few files of a test laid on top, and
 * compares the faults it finds with those expected. Where a fault belongs to a line, Write takes
 * the expectation from a mark in the text itself and ExpectTheMarkedFaults compares the lot, so
 * the files must be written before it is called. Tests whose faults carry no line, or may come
 * with others, call FindFaults themselves and match the messages.
 */
#include "ContentCheck/Check.h"

#include "App/Modules.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Binding.h"
#include "Engine/Content/Prefabs.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/Items/ItemData.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

/// Has one field of each kind that can name nothing.
class Specimen final : public Engine::Component {
public:
    // The fields that name something are optional, so a scene entry can set the one it tests and
    // leave the others out without drawing more faults.
    static void Describe(Engine::Schema<Specimen>& schema) {
        schema.Id<ItemData>("item", &Specimen::_item).Optional();
        schema.Term("term", &Specimen::_term).Optional();
        schema.Field("sprite", &Specimen::_sprite).Optional();
        schema.Field("sound", &Specimen::_sound).Optional();
        schema.Field("template", &Specimen::_template).Optional();
        schema.Field("onTap", &Specimen::_onTap).Optional();
        schema.Field("chance", &Specimen::_chance).Range(0, 1);
    }

private:
    // The check has to read scenes without starting them, so a component that wakes fails the
    // test.
    void OnWake() override { ADD_FAILURE() << "The check woke a component"; }

    int _item = 0;
    std::string _term;
    const Engine::Sprite* _sprite = nullptr;
    const Engine::AudioClip* _sound = nullptr;
    Engine::PrefabReference _template;
    Engine::Binding _onTap;
    float _chance = 0;
};

/// Lays a test's files over the shipped content. Each line that ends in "# text" must be reported with that text,
/// and no other line of these files may be.
class ContentCheckTest : public EngineTest {
protected:
    ContentCheckTest() { OverShippedContent = true; }

    // The game's own types are added as well, since the shipped content under the test's files is
    // written in them.
    void AddTypes() override {
        AddGameTypes(Engine::TypeRegistry::Current());
        Engine::TypeRegistry::Current().Add<Specimen>();
    }

    void Write(const std::string& file, const std::string& text) {
        Content.Write(file, text);
        _files.insert(file);
        std::istringstream lines(text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            // The blanks around the mark keep references such as match3/legend#Pieces from
            // counting as marks, and to YAML the rest of the line is a comment. In "{item: 9002}}
            // # found 9002" the expected text starts three characters after the mark's first
            // blank, at "found 9002".
            if (const size_t mark = line.find(" # "); mark != std::string::npos) {
                _expected.push_back(testing::AllOf(testing::StartsWith(fmt::format("{}:{}: ", file, number)),
                                                   testing::HasSubstr(line.substr(mark + 3))));
            }
        }
    }

    void ExpectTheMarkedFaults() {
        std::vector<std::string> found;
        for (const Engine::Fault& fault : ContentCheck::FindFaults()) {
            // Faults in files that the test did not write, shipped ones included, are left out of
            // the comparison.
            if (_files.contains(fault.Location.File)) {
                found.push_back(fault.ToString());
            }
        }
        // Pairs faults and marks one to one, so a missing fault, a second fault on a marked line
        // and a fault on an unmarked line fail alike.
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(_expected));
    }

private:
    std::set<std::string> _files;
    std::vector<testing::Matcher<std::string>> _expected;
};

TEST_F(ContentCheckTest, FindsWhatNamesNothingInScenesAndTemplates) {
    // Id 9001 exists but belongs to a category, so entry A below must fail for the type of the
    // record, not for the lack of one.
    Write("records/specimen.yaml", "Shelf: !CategoryData {id: 9001, name: Gender.Male}");
    Write("scenes/specimen.yaml", R"(
- {name: A, Specimen: {item: 9001}} # the id of a record of type ItemData, found 9001
- {name: B, Specimen: {term: No.Such.Term}} # a translation term, found 'No.Such.Term'
- {name: C, Specimen: {sprite: ui/nothing}} # ui/nothing
- {name: D, Specimen: {sound: nothing}} # the name of a sound
- {name: E, Specimen: {onTap: Specimen.Dance}} # Dance
- {name: F, Specimen: {chance: 2}} # from 0 to 1
- {name: G, Specimen: {colour: red}} # found 'colour'
- {name: H, Specimen: {template: specimen/outer, term: Gender.Male}}
)");
    // Entry H is right in itself: the wrong id sits two templates down and must be reported once,
    // in inner.yaml, where it is written. No scene names unused.yaml, and it is checked all the
    // same.
    Write("prefabs/specimen/outer.yaml", "{name: Outer, Specimen: {template: specimen/inner}}");
    Write("prefabs/specimen/inner.yaml", "{name: Inner, Specimen: {item: 9002}} # found 9002");
    Write("prefabs/specimen/unused.yaml", "name: a: b # not allowed");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsSharedIdsAcrossKindsOfOneRegistryEvenInAFaultyFile) {
    // Shelf and Key may share 9001 because categories and items have separate registries. Key and
    // Sword differ in type, but both are items and so collide. The 3 in the message is Key's line,
    // counting the empty first one.
    Write("records/specimen.yaml", R"(
Shelf: !CategoryData {id: 9001, name: Gender.Male}
Key: !QuestItemData {id: 9001, name: Gender.Male}
Sword: !WeaponItemData {id: 9001, name: Gender.Male} # which Key has at records/specimen.yaml:3
Ghost: !GhostData {id: 9002} # found 'GhostData'
)");
    // Needs Key to be read although its file holds faults; otherwise this scene would gain an
    // unmarked fault of its own.
    Write("scenes/specimen.yaml", "- {name: A, Specimen: {item: 9001}}");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsFaultyTranslations) {
    // Good uses its parameters in another order in Russian, which is allowed. Half lacks a
    // language and Third has one too many. The names in Parameters differ just in the capital of
    // {Count}, which is enough for a fault, so case counts.
    Write("text/specimen.yaml", R"(
Specimen.Good: {en: "{a} and {b}", ru: "«{b}» — и {a}"}
Specimen.Half: {en: Lamp} # a text in 'ru'
Specimen.Third: {en: Lamp, ru: Лампа, de: Lampe} # found 'de'
Specimen.Parameters: {en: "{count} lamps", ru: "{Count} ламп"} # the parameters [count] in 'ru'
Specimen.Character: {en: Lamp, ru: 灯} # U+706F
Specimen.Picture: {en: '<sprite name="Nothing">', ru: Лампа} # inline picture, found 'Nothing'
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsRecordsThatAreNeverLoadedAndOffersThatWouldBeConfused) {
    // The same entry draws no fault in the records folder in other tests; here its place is what
    // is wrong.
    Write("elsewhere/specimen.yaml", "Shelf: !CategoryData {id: 9001, name: Gender.Male} # asset labels");
    // An offer answers to its name as well as to its product id. First is named pack and Second
    // has the product id pack, so a lookup of pack would fit both; the fault falls on the later
    // record.
    Write("records/specimen.yaml", R"(
First: !OfferData {id: 9002, name: pack, googlePlayProductId: first}
Second: !OfferData {id: 9003, name: Second, googlePlayProductId: pack} # which First also answers to
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsAvatarsWhoseDefaultsDoNotFitThem) {
    // The hair 9013 has an entry for avatar 9011 but none for 9012, while the shirt 9014 has both,
    // so Bald fails for its hair alone.
    Write("records/specimen.yaml", R"(
Fits: !AvatarData {id: 9011, prefab: avatar/body-male, defHairItemId: 9013, defShirtItemId: 9014}
Bald: !AvatarData {id: 9012, prefab: avatar/body-male, defHairItemId: 9013, defShirtItemId: 9014} # default hair
Hair: !HairWearItemData {id: 9013, name: Item.HairSwept, avatarSpecificData: [{avatarId: 9011, prefab: avatar/hair-swept}]}
Shirt: !ShirtWearItemData
  id: 9014
  name: Item.ShirtCoat
  avatarSpecificData: [{avatarId: 9011, prefab: avatar/shirt-coat}, {avatarId: 9012, prefab: avatar/shirt-coat}]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsMatch3LevelsThatCannotBeColouredOrWon) {
    // Positions give the column, then the row. In "r . b" the random gem stands between red and
    // blue, and the drop offers no third colour. Fine adds green, which leaves blue for the gem
    // between r and g, and red for the one between g and b. These faults are placed on the line of
    // the level's key, not on that of its field.
    Write("levels/match3/specimen.yaml", R"(
Uncoloured: !Match3LevelPreset # the random gem at (1, 0)
  field: {legend: match3/legend#Pieces, rows: [r . b]}
  requirements: [{modification: match3/modifications#Red, count: 1}]
  drop: [{gem: match3/objects#Red}, {gem: match3/objects#Blue}]
Crowded: !Match3LevelPreset # the random gem at (1, 1)
  field: {legend: match3/legend#Pieces, rows: [". .", ". ."]}
  requirements: [{modification: match3/modifications#Red, count: 1}]
  drop: [{gem: match3/objects#Red}, {gem: match3/objects#Blue}]
Colourless: !Match3LevelPreset # a plain gem colour
  field: {legend: match3/legend#Pieces, rows: [v.]}
  requirements: [{modification: match3/modifications#Red, count: 1}]
  drop: [{gem: match3/objects#Rock}]
Fine: !Match3LevelPreset
  field: {legend: match3/legend#Pieces, rows: [r . g . b]}
  requirements: [{modification: match3/modifications#Red, count: 1}]
  drop: [{gem: match3/objects#Red}, {gem: match3/objects#Blue}, {gem: match3/objects#Green}]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsMatch3CellsThatStackTwoObjectsOnTop) {
    // A chained gem is "=" alone; "=." would add a second gem under the chain's.
    Write("levels/match3/specimen.yaml", R"(
Stacked: !Match3LevelPreset
  field: {legend: match3/legend#Pieces, rows: [r =. b]} # at most one object on top of a cell, found 2 in '=.'
  requirements: [{modification: match3/modifications#Red, count: 1}]
  drop: [{gem: match3/objects#Red}, {gem: match3/objects#Blue}, {gem: match3/objects#Green}]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsMatch3LevelsWithoutGoals) {
    // The field has no random gem, so a single drop colour is enough, and the absent requirements
    // remain the sole fault.
    Write("levels/match3/specimen.yaml", R"(
Aimless: !Match3LevelPreset # at least one goal
  field: {legend: match3/legend#Pieces, rows: [r g b]}
  drop: [{gem: match3/objects#Red}]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsFightFieldsThatLeaveCardsWithoutAType) {
    // The inner lists of a field are its columns. Short has 2 x 2 = 4 cells but counts of 2 + 1 =
    // 3, one too few. Ragged has 2 + 1 = 3 cells and a count of 3, so its shape alone is wrong.
    // Generous has three cards for two cells, which is allowed.
    Write("levels/fights/specimen.yaml", R"(
Empty: !MonsterFightFieldPresetData # at least one cell
  monsterHealth: 3
  playerHealth: 3
  field: []
  cardTypes: [{typeData: monster-fight/cards#Sword, count: 2}]
Short: !MonsterFightFieldPresetData # card types for all 4 cells of the field, found counts for 3
  monsterHealth: 3
  playerHealth: 3
  field: [[0, 0], [0, 0]]
  cardTypes: [{typeData: monster-fight/cards#Sword, count: 2}, {typeData: monster-fight/cards#Ward, count: 1}]
Ragged: !MonsterFightFieldPresetData # every column of the field to have 2 cells
  monsterHealth: 3
  playerHealth: 3
  field: [[0, 0], [0]]
  cardTypes: [{typeData: monster-fight/cards#Sword, count: 3}]
Generous: !MonsterFightFieldPresetData
  monsterHealth: 3
  playerHealth: 3
  field: [[0, 0]]
  cardTypes: [{typeData: monster-fight/cards#Sword, count: 3}]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsMonstersWhoseSkeletonLacksWhatTheFightPlays) {
    // Stiff has the idle animation that Lazy names, but no attack. The record does not mention
    // attack, so the check has to ask for it on its own.
    Write("skeletons/specimen.yaml", R"(
Stiff: !SkeletonData
  bones: {root: {}}
  animations: {idle: {duration: 1}}
)");
    // Pale stands on a shipped skeleton and names an animation that it has, which leaves the skin
    // as its one fault.
    Write("records/specimen-monsters.yaml", R"(
Lazy: !MonsterData # the animation 'attack'
  {id: 1098, name: Monster.GloomMoth, descriptionTerm: Monster.GloomMoth.Description, icon: monsters/gloom-moth,
   actorId: 1005, locationId: 908, deathTime: 20, skeletalAsset: skeletons/specimen#Stiff, skin: default,
   animation: idle}
Pale: !MonsterData # the skin 'pale'
  {id: 1099, name: Monster.GloomMoth, descriptionTerm: Monster.GloomMoth.Description, icon: monsters/gloom-moth,
   actorId: 1005, locationId: 908, deathTime: 20, skeletalAsset: skeletons/gloom-moth#GloomMoth, skin: pale,
   animation: idle}
)");
    ExpectTheMarkedFaults();
}

/// A room of four views: one below the room, one that shares its object with another, and one hidden under another.
TEST_F(ContentCheckTest, FindsLinksLevelsThatAreNotSolved) {
    // A cell is six letters for sides 0 to 5, or "-" for no tile. Side n meets side (n + 3) % 6 of
    // its neighbour: in Clash, side 2 of (0, 0) meets side 5 of (1, 0). Column 1 lies half a tile
    // lower than column 0, so in Lower side 1 of (0, 1) meets side 4 of (1, 0). A mismatched pair
    // is reported once, not from both tiles. Solved pairs up its five shared edges, two blue and
    // three red.
    Write("levels/links/specimen.yaml", R"(
Open: !LinksLevelPreset # side 2 of the tile at (0, 0) red and facing no tile
  field: ["..r...  -"]
Bare: !LinksLevelPreset # side 2 of the tile at (0, 0) red and facing none
  field: ["..r...  ......"]
Clash: !LinksLevelPreset # side 2 of the tile at (0, 0) red and facing blue
  field: ["..r...  .....b"]
Lower: !LinksLevelPreset # side 1 of the tile at (0, 1) red and facing blue
  field: ["......  ....b.", ".r....  -"]
Solved: !LinksLevelPreset
  field: ["..bb..  ...rrb", "brr...  r....r"]
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsLinksPresetListsTooShortForTheConfiguredSegment) {
    // The shipped configuration repeats four presets; these three leave two before the spare.
    Content.Write("scenes/specimen.yaml", R"(
- name: Few
  LinksLoadPresetSystem:
    presets: [levels/links/level-00#Level00, levels/links/level-01#Level01, levels/links/spare#Spare]
)");
    std::vector<std::string> found;
    for (const Engine::Fault& fault : ContentCheck::FindFaults()) {
        found.push_back(fault.ToString());
    }
    // ElementsAre covers the faults of the whole content, so the shipped files must add none. The
    // limit of 2 is the three presets less the spare.
    EXPECT_THAT(found, testing::ElementsAre("scenes/specimen.yaml: expected a presets segment length of at most 2 "
                                            "for its 3 presets, found 4"));
}

TEST_F(ContentCheckTest, FindsLinksFieldsTooLargeForTheScreenOrWithTilesTooSmallToTouch) {
    // Doubled braces come out of fmt as single ones, which leaves the scale as the one gap to
    // fill. Five presets before the spare are enough for the configured segment of four, so the
    // list itself draws no fault.
    const auto board = [](float scale) {
        return fmt::format(R"(
- name: Board
  scale: {}
  LinksScenePresenter: {{fieldTransform: Field, flareRenderer: Field/Flare, solvedAudioRecordId: 2105}}
  children:
    - {{name: Field, children: [{{name: Flare, SpriteRenderer: {{sprite: links/flare}}}}]}}
- name: Rules
  LinksLoadPresetSystem:
    presets: [levels/links/level-00#Level00, levels/links/level-01#Level01, levels/links/level-02#Level02,
              levels/links/level-03#Level03, levels/links/level-11#Level11, levels/links/spare#Spare]
)",
                           scale);
    };
    // The sceneReference of each location ties its size to one of the scenes below. A size of 14.4
    // by 19.2 is 3 to 4, the same shape as the 768x1024 screen in the last message.
    Content.Write("records/specimen.yaml",
                  "Wide: !LocationData {id: 9902, name: Location.Observatory, sceneReference: wide, "
                  "sceneSize: [14.4, 19.2]}\n"
                  "Small: !LocationData {id: 9903, name: Location.Observatory, sceneReference: small, "
                  "sceneSize: [14.4, 19.2]}");
    // The same board breaks one limit at each scale: at 2.2 level-11 no longer fits two tall
    // screens, while at 1 the tiles come to 89 px where 110 are asked for.
    Content.Write("scenes/wide.yaml", board(2.2f));
    Content.Write("scenes/small.yaml", board(1));
    std::vector<std::string> found;
    for (const Engine::Fault& fault : ContentCheck::FindFaults()) {
        found.push_back(fault.ToString());
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre(
                           testing::StartsWith("levels/links/level-11.yaml:1: expected the field to fit a 1080x2400 "
                                               "screen between the timer and the lens in scenes/wide.yaml"),
                           testing::StartsWith("levels/links/level-11.yaml:1: expected the field to fit a 1080x2520 "
                                               "screen between the timer and the lens in scenes/wide.yaml"),
                           "scenes/small.yaml: expected tiles at least 110 px of 1080 wide on a 768x1024 screen, "
                           "found 89"));
}

TEST_F(ContentCheckTest, FindsAFirstLinksLevelWithoutTheTilesThatItsTutorialJoins) {
    // Column 1 of row 0 is on the field, column 0 of row 1 is not.
    Content.Write("levels/links/specimen.yaml", "Narrow: !LinksLevelPreset\n  field: [\"......  ......\"]\n");
    Content.Write("scenes/specimen.yaml", R"(
- name: Rules
  LinksLoadPresetSystem: {presets: [levels/links/specimen#Narrow, levels/links/spare#Spare]}
- name: Tutorial
  LinksBasicsTutorialSystem: {locationId: 907, message00Term: Tutorial.Links.Message00, titleTerm: Tutorial.Links.Title}
)");
    std::vector<std::string> found;
    for (const Engine::Fault& fault : ContentCheck::FindFaults()) {
        found.push_back(fault.ToString());
    }
    // Contains leaves room for other faults, since one level and the spare may also be too few for
    // the configured segment.
    EXPECT_THAT(found, testing::Contains("levels/links/specimen.yaml:1: expected a tile at (0, 1) for the tutorial in "
                                         "scenes/specimen.yaml, found none"));
    // Guards the order of the coordinates: if column and row were swapped, the tile that the field
    // does have would be reported as absent.
    EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("a tile at (1, 0)"))));
}

TEST_F(ContentCheckTest, FindsLinksLevelsAndPresetListsThatCannotBeLoaded) {
    // Short and Strange also have coloured sides that face no tile, yet carry one mark each: a
    // field that cannot be read is not reported as unsolved on top of that. Ragged is measured
    // against its first row, and Empty has cells but no tile in them.
    Write("levels/links/specimen.yaml", R"(
Short: !LinksLevelPreset
  field: ["..rr.  -"] # six side letters
Strange: !LinksLevelPreset
  field: ["..gg..  -"] # a side letter
Ragged: !LinksLevelPreset
  field: ["......  ......", "......"] # expected 2 cells, as in the first row, found 1
Empty: !LinksLevelPreset # at least one enabled cell
  field: ["-  -"]
)");
    // A list of one preset is refused for its count, and the segment length must not add a second
    // fault to that line.
    Write("scenes/specimen.yaml", R"(
- name: Alone
  LinksLoadPresetSystem: {presets: [levels/links/level-00#Level00]} # at least two presets
)");
    ExpectTheMarkedFaults();
}

TEST_F(ContentCheckTest, FindsRoomsThatCannotBeLaidOutOrPlayed) {
    Write("records/specimen.yaml", "Room: !LocationData {id: 9901, name: Location.Parlour, sceneReference: specimen, "
                                   "sceneSize: [18, 12], canDrag: true}");
    // Builds one view at x 0. The placeholders are numbered because the height {2} comes before
    // the object {1} in the text, and the doubled braces are YAML's own.
    const auto view = [](std::string_view name, std::string_view object, float y, int order, float radius) {
        return fmt::format(
            "    - {{prefab: rooms/object, name: {0}, position: [0, {2}, -1], HiddenObjectPresenter: "
            "{{data: \"records/rooms/parlour#{1}\", difficulty: 0}}, CircleCollider: {{radius: {4}}}, "
            "overrides: {{Image: {{SpriteRenderer: {{sprite: rooms/parlour/teapot, sortingOrder: {3}}}}}, "
            "Shape: {{SpriteRenderer: {{sprite: rooms/parlour/teapot}}}}}}}}\n",
            name, object, y, order, radius);
    };
    // Lost lies at -20, far off in a room 12 high. Lost and Twin share the Teapot and meet in the
    // one preset, which is for progress 1 and so leaves progress 0 without a layout. Under and
    // Over have the same place and picture, but Over has the higher sortingOrder and twice the
    // radius, so it hides Under and takes its taps.
    Write("scenes/specimen.yaml",
          "- name: Scene\n  HiddenObjectsScenePresenter:\n    hiddenObjectsPresenters: [Objects/Lost, Objects/Twin, "
          "Objects/Under, Objects/Over]\n    presets: [{progress: 1, visiblePresenters: [Objects/Lost], "
          "searchPresenters: [Objects/Twin]}]\n- name: Objects\n  children:\n" +
              view("Lost", "Teapot", -20, 1, 0.5f) + view("Twin", "Teapot", 3, 1, 0.5f) +
              view("Under", "Cake", 0, 1, 0.4f) + view("Over", "Clock", 0, 2, 0.8f) + "- {prefab: rooms/screen}\n");
    std::vector<std::string> found;
    for (const Engine::Fault& fault : ContentCheck::FindFaults()) {
        // Keeps the messages without their lines, as the expectations below look for wording and
        // let further faults pass.
        if (fault.Location.File == "scenes/specimen.yaml") {
            found.push_back(fault.Message);
        }
    }
    using testing::HasSubstr;
    EXPECT_THAT(found, testing::Contains(HasSubstr("a layout at progress 0 (level 0)")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("the preset of progress 1 to fit together, found Objects/Twin")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("Objects/Lost to be brought clear of the interface")));
    EXPECT_THAT(found, testing::Contains(
                           HasSubstr("Objects/Under to be brought clear of the interface and tapped at 768x1024")));
    EXPECT_THAT(found, testing::Contains(HasSubstr(
                           "Objects/Under to show at least half of itself, found 100% of it under Objects/Over")));
    // The closing "to" matters: the message about Under ends in Objects/Over and the one about the
    // preset in Objects/Twin, and neither is a complaint about those two views.
    EXPECT_THAT(found, testing::Not(testing::Contains(HasSubstr("Objects/Over to"))));
    EXPECT_THAT(found, testing::Not(testing::Contains(HasSubstr("Objects/Twin to"))));
}

/// A quest record of Granny's under `head` ("Key: !QuestData"), with `lists` for its requirements; a list left out is
/// absent.
std::string Quest(std::string_view head, int id, std::string_view lists) {
    // The lists are put in as they are, so they must bring their own indentation and end in a
    // newline, or be empty; otherwise the reward would join their last line. fmt does not read the
    // inserted text again, which is why callers write single braces and the hint here has doubled
    // ones. A mark may follow the type in `head`, as that ends its line.
    return fmt::format(R"({}
  id: {}
  name: Quest.GuardLamp.SpareKey
  introMessage: Quest.GuardLamp.SpareKey.Intro
  completeMessage: Quest.GuardLamp.SpareKey.Complete
  actorId: 1001
  icon: items/library-key
  hint: !ExploreLocationHint {{locationId: 902}}
{}  reward: []
)",
                       head, id, lists);
}

TEST_F(ContentCheckTest, FindsQuestsThatANewGameCannotReach) {
    // The key drops only in a shed whose repair needs the key. The sequel, which waits for the quest that needs the
    // key, is not told again.
    Write("records/specimen.yaml", R"(
Key: !QuestItemData {id: 9111, name: Item.LibraryKey, categoryId: 6, dropLocations: [9121], questId: 9101}
Shed: !BuildingData
  id: 9131
  name: Building.Library
  defaultState: Destroyed
  repairRequirements:
    - !ItemRequirementData {itemId: 9111, count: 1}
  repairRewards: []
ShedRoom: !LocationData {id: 9121, name: Location.Library, buildingId: 9131, sceneReference: rooms/library}
)" + Quest("Locked: !QuestData", 9101, R"(  activateRequirements: []
  completeRequirements:
    - !ItemRequirementData {itemId: 9111, count: 1} # nothing that earns this by then
)") + Quest("Sequel: !QuestData", 9102, R"(  activateRequirements:
    - !QuestStateRequirementData {questId: 9101, requiredStates: [Closed]}
  completeRequirements: []
)") + Quest("Planks: !QuestData", 9103, R"(  activateRequirements: []
  completeRequirements:
    - !ItemRequirementData {itemId: 141, count: 30}
)") + Quest("Ping: !QuestData", 9105, R"(  activateRequirements:
    - !QuestStateRequirementData {questId: 9106, requiredStates: [Closed]} # waits for itself
  completeRequirements: []
)") + Quest("Pong: !QuestData", 9106, R"(  activateRequirements: []
  completeRequirements:
    - !QuestStateRequirementData {questId: 9105, requiredStates: [Accepted]} # waits for itself
)") + Quest("Never: !QuestData # found no requirements to meet", 9104, ""));
    ExpectTheMarkedFaults();
}

} // namespace
} // namespace Vesperlock::Tests
