/*
 * Drives the avatar wardrobe, the settings, the rate prompt and the new level dialog through the
 * running game, and checks each result in several places. Signals open most of the dialogs, taps
 * do the rest, and then the stored profile, the printed texts, the avatar's models and its
 * rendered pixels are compared. Restarting the game in the middle of a test shows what was saved,
 * as the data folder stays the same. World, profile and signal lookups need a started game, so
 * every test runs a command or opens a dialog before using them.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Services/Services.h"
#include "Engine/Text/Label.h"
#include "General/Data/Items/WearItemData.h"
#include "General/Data/ProfileData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Customization/CustomizationCameraPresenter.h"
#include "General/Presenters/Customization/WearPresenter.h"
#include "General/Presenters/UI/Widgets/CheckboxPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Signals/UserInterface/ShowSettingsDialogSignal.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int Man = 501;
constexpr int Woman = 502;

/// The shipped game. The map's profile panel is not the business of these tests, so they send for the dialogs that
/// it opens, and from then on only touch.
class ProfileTest : public PlayTest {
protected:
    // The first idle starts the game if it is not running yet, so that there is something to
    // receive the signal. The second lets the dialog settle before a test touches or reads it.
    template <class TShowSignal>
    void Open() {
        Run("idle");
        SignalsManager::Instance().Send(TShowSignal{});
        Run("idle");
    }

    /// Counts the signals of a type from now on, for as long as this run lasts.
    template <class TSignal>
    std::shared_ptr<std::vector<TSignal>> Record() {
        // The listener holds its own share of the vector, so it can still write after the test has
        // let go of the returned pointer.
        auto signals = std::make_shared<std::vector<TSignal>>();
        // The listener is registered under an object of the current world, so the game must
        // already be running, and a test that restarts it has to record again.
        const Engine::Object* owner = Engine::World::Current().Find("Cameras");
        SignalsManager::Instance().AddListener<TSignal>(
            owner, [signals](const TSignal& signal) { signals->push_back(signal); });
        return signals;
    }

    // Raw pixels of the avatar's render texture, compared byte for byte. Take them only after an
    // idle, when the change of clothes has been drawn.
    static std::vector<uint8_t> AvatarPicture() {
        return Engine::GraphicsContext::Read(*CamerasManager::Instance().AvatarRenderTexture()).Pixels;
    }

    static ProfileData& Profile() { return ProfileData::Current(); }

    static bool IsChecked(std::string_view box) {
        return Engine::World::Current().Find(box)->GetComponent<CheckboxPresenter>().Checked();
    }

    /// The models of the dressed avatar, in the order they were placed.
    static std::vector<std::string> AvatarModels() {
        // Names are read from the sprites in use, so an expected list checks both which clothes
        // are on and their order.
        std::vector<std::string> models;
        for (const auto& model : Engine::World::Current().Find("Avatar")->Children()) {
            models.push_back(model->GetComponent<Engine::SpriteRenderer>().Sprite()->Name());
        }
        return models;
    }

    /// What the button of a wear entry in the wardrobe says.
    static std::string Caption(int itemId) {
        for (const WearPresenter* entry : Engine::World::Current().FindComponents<WearPresenter>()) {
            if (entry->Data()->Id() == itemId) {
                return entry->Owner().Find("Wear Button/Caption")->GetComponent<Engine::Label>().Text();
            }
        }
        // Returned when the wardrobe has no entry for the item, so that a failed comparison says
        // so in words.
        return "no entry";
    }

    static bool IsMuted(std::string_view source) {
        return Engine::World::Current().Find(source)->GetComponent<Engine::AudioSource>().Mute();
    }
};

TEST_F(ProfileTest, AHatPutOnAndTakenOffChangesThePictureAndOutlastsARestart) {
    Run("give HatTopper 1\n give HatCap 1");
    Open<ShowCustomizationDialogSignal>();
    // The picture without a hat, which must come back exactly once the hat is taken off at the
    // end.
    const std::vector<uint8_t> bare = AvatarPicture();

    Run("tap UI.Dialog.Customization.CategoryHats\n idle\n tap UI.Dialog.Customization.Wear#422\n idle");
    EXPECT_EQ(Profile().WearHatItemId(), 422);
    EXPECT_THAT(Run("texts"), HasSubstr("Take off"));
    const std::vector<uint8_t> hatted = AvatarPicture();
    EXPECT_NE(hatted, bare);

    // Another hat takes the place of the first.
    Run("tap UI.Dialog.Customization.Wear#421\n idle");
    EXPECT_EQ(Profile().WearHatItemId(), 421);
    const std::string texts = Run("texts");
    ASSERT_THAT(texts, HasSubstr("Take off"));
    // The first and last occurrence coincide, so just one entry is worn. The assertion before it
    // matters: with no occurrence at all, both searches would return npos and be equal.
    EXPECT_EQ(texts.find("Take off"), texts.rfind("Take off"));
    EXPECT_NE(AvatarPicture(), hatted);
    // Hat 422 goes back on so that the picture after the restart can be compared with the one
    // taken earlier.
    Run("tap UI.Dialog.Customization.Wear#422\n idle");

    Game().Restart();
    Open<ShowCustomizationDialogSignal>();
    EXPECT_EQ(AvatarPicture(), hatted);
    // Tapping the entry of a worn hat takes it off, and the slot then holds 0.
    Run("tap UI.Dialog.Customization.CategoryHats\n idle\n tap UI.Dialog.Customization.Wear#422\n idle");
    EXPECT_EQ(Profile().WearHatItemId(), 0);
    EXPECT_THAT(Run("texts"), Not(HasSubstr("Take off")));
    EXPECT_EQ(AvatarPicture(), bare);
}

// The hair that the avatar wears by default is worn, and offers neither to be put on nor taken off; another hair
// can be, and taking that off brings the default back.
TEST_F(ProfileTest, TheWardrobeOffersToPutOnOnlyWhatIsNotWorn) {
    constexpr std::string_view Braid = "UI.Dialog.Customization.Wear#413";
    constexpr std::string_view Swept = "UI.Dialog.Customization.Wear#412";
    Run("give HairSwept 1");
    Open<ShowCustomizationDialogSignal>();
    ASSERT_EQ(Profile().Avatar(), Woman);
    // A slot of 0 means that nothing was chosen and the avatar's default is shown, here the braid,
    // item 413.
    ASSERT_EQ(Profile().WearHairItemId(), 0);
    Run("tap Hair\n idle");
    EXPECT_EQ(Caption(413), "Worn");
    EXPECT_EQ(Caption(412), "Put on");
    Run(fmt::format("tap {}\n idle", Braid));
    // The slot must stay 0 and not become 413, although the braid is what the avatar wears.
    EXPECT_EQ(Profile().WearHairItemId(), 0) << "the default was put on over itself";

    Run(fmt::format("tap {}\n idle", Swept));
    EXPECT_EQ(Caption(412), "Take off");
    EXPECT_EQ(Caption(413), "Put on");
    // The same tap that put the hair on now takes it off, because its entry is the worn one.
    Run(fmt::format("tap {}\n idle", Swept));
    EXPECT_EQ(Profile().WearHairItemId(), 0);
    EXPECT_EQ(Caption(413), "Worn");
    EXPECT_THAT(AvatarModels(), ElementsAre("avatar/body-female", "avatar/hair-braid", "avatar/shirt-cloak"));
}

TEST_F(ProfileTest, AnAvatarShowsOnlyWhatFitsItAndTheSlotsKeepTheRest) {
    Open<ShowCustomizationDialogSignal>();
    ASSERT_EQ(Profile().Avatar(), Woman);
    Run("tap Facehair\n idle");
    // Facial hair has no entries for the woman, so the category shows its empty text.
    EXPECT_THAT(Run("texts"), HasSubstr("Nothing of this kind yet"));
    const std::vector<uint8_t> woman = AvatarPicture();

    Run("tap UI.Dialog.Customization.SwitchAvatarRight\n idle");
    EXPECT_EQ(Profile().Avatar(), Man);
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Moustache"), Not(HasSubstr("Nothing of this kind yet"))));
    const std::vector<uint8_t> man = AvatarPicture();
    EXPECT_NE(man, woman);
    Run("tap UI.Dialog.Customization.Wear#481\n idle");
    const std::vector<uint8_t> moustached = AvatarPicture();
    EXPECT_NE(moustached, man);
    EXPECT_THAT(AvatarModels(), ElementsAre("avatar/body-male", "avatar/hair-tousled", "avatar/shirt-waistcoat",
                                            "avatar/facehair-moustache"));

    // Round the end of the list, to the woman, who cannot wear the moustache but keeps it in its slot.
    Run("tap \"Next Avatar\"\n idle");
    EXPECT_EQ(Profile().Avatar(), Woman);
    // The slot still holds the moustache while the picture and the models show the woman exactly
    // as before, so fitting is decided when the avatar is dressed and not by clearing the profile.
    EXPECT_EQ(Profile().WearFacehairItemId(), 481);
    EXPECT_EQ(AvatarPicture(), woman);
    EXPECT_THAT(AvatarModels(), ElementsAre("avatar/body-female", "avatar/hair-braid", "avatar/shirt-cloak"));
    Run("tap UI.Dialog.Customization.SwitchAvatarLeft\n idle");
    // The moustache is back without being put on again, since its slot was never emptied.
    EXPECT_EQ(AvatarPicture(), moustached);
}

TEST_F(ProfileTest, SwitchingGoesRoundTheAvatarsBothWays) {
    Open<ShowCustomizationDialogSignal>();
    std::vector<int> avatars;
    for (const char* arrow : {"Previous", "Previous", "Next", "Next"}) {
        Run(fmt::format("tap \"{} Avatar\"\n idle", arrow));
        avatars.push_back(Profile().Avatar());
    }
    // There are two avatars, the man first. Starting from the woman, the first Previous reaches
    // the man and the second goes round the start to the woman; the first Next goes round the end
    // to the man and the second returns to her.
    EXPECT_THAT(avatars, ElementsAre(Man, Woman, Man, Woman));

    // An avatar that is no longer there counts as standing before the first.
    Profile().SetAvatar(503);
    Run("tap \"Next Avatar\"\n idle");
    EXPECT_EQ(Profile().Avatar(), Man);
}

TEST_F(ProfileTest, TheNickIsTypedAsItIsWithinItsLengthAndOnlyAChangeCompletesTheVisit) {
    Open<ShowCustomizationDialogSignal>();
    // Recording starts after the dialog is open, which has started the game, and before the first
    // Close, whose silence is being checked.
    const auto completions = Record<CustomizationCompletedSignal>();
    Run("tap Close\n idle");
    EXPECT_TRUE(completions->empty());

    Open<ShowCustomizationDialogSignal>();
    // Erasing 20 characters clears any nick that fits the field. Of the typed text the first 16
    // characters are kept, ending in the middle of "the", and the tags count as ordinary
    // characters.
    Run("tap \"Nick Field\"\n erase 20\n type <b>Moth</b> & the lamps\n tap Hair\n idle");
    EXPECT_EQ(Profile().Nick(), "<b>Moth</b> & th");
    EXPECT_THAT(Run("texts"), HasSubstr(R"(Nick Field/Nick: "<b>Moth</b> & th")"));
    Run("tap Close\n idle");
    // The recorder has run through both visits, so a total of one also confirms that the unchanged
    // visit added nothing.
    EXPECT_EQ(completions->size(), 1);

    Game().Restart();
    Open<ShowCustomizationDialogSignal>();
    EXPECT_THAT(Run("texts"), HasSubstr(R"(Nick Field/Nick: "<b>Moth</b> & th")"));
}

TEST_F(ProfileTest, SettingsMuteAndSwitchTheLanguageOfEveryTextForGood) {
    Open<ShowSettingsDialogSignal>();
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr(R"("Music")"), HasSubstr(Profile().UID())));
    // All these boxes start checked, so each tap below has a visible state to change.
    EXPECT_TRUE(IsChecked("Music/Box") && IsChecked("Sounds/Box") && IsChecked("English/Box"));
    EXPECT_FALSE(IsMuted("Audio/Music") || IsMuted("Audio/Effect 1"));

    Run("tap Music\n idle\n tap Sounds\n idle\n tap Russian\n idle");
    EXPECT_TRUE(IsMuted("Audio/Music") && IsMuted("Audio/Effect 1") && IsMuted("Audio/Effect 8"));
    EXPECT_FALSE(IsChecked("Music/Box") || IsChecked("Sounds/Box") || IsChecked("English/Box"));
    EXPECT_TRUE(IsChecked("Russian/Box"));
    const std::string russian = Run("texts");
    EXPECT_THAT(russian, AllOf(HasSubstr("Настройки"), HasSubstr("Музыка"), HasSubstr("Номер искателя")));
    // The quotes limit the search to whole displayed texts. Object paths are printed without
    // quotes and may keep English names in any language.
    EXPECT_THAT(russian,
                AllOf(Not(HasSubstr(R"("Settings")")), Not(HasSubstr(R"("Sounds")")), Not(HasSubstr("number"))));

    Game().Restart();
    Open<ShowSettingsDialogSignal>();
    // Muting is checked before anything is tapped, so it can only come from what was saved.
    EXPECT_TRUE(IsMuted("Audio/Music") && IsMuted("Audio/Effect 1"));
    EXPECT_THAT(Run("texts"), HasSubstr("Настройки"));
    // The same taps undo the change, which shows that the boxes work both ways after a restart.
    Run("tap Music\n idle\n tap Sounds\n idle\n tap English\n idle");
    EXPECT_FALSE(IsMuted("Audio/Music") || IsMuted("Audio/Effect 1"));
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr(R"("Settings")"), Not(HasSubstr("Настройки"))));
}

TEST_F(ProfileTest, TheLinksOfTheSettingsAndOfTheRatePromptOpenAndThePromptReportsTheAnswer) {
    Run("idle");
    std::vector<std::string> opened;
    // Addresses are collected here in place of opening a browser. The replacement is made once the
    // game is running and before any link is tapped.
    Engine::Services::Current().Browser = [&](const std::string& url) { opened.push_back(url); };
    const auto answers = Record<PlayerRatedSignal>();

    Open<ShowSettingsDialogSignal>();
    Run("tap \"Privacy Policy\"\n idle\n tap Close\n idle");
    // The prompt is opened anew for each button, so every answer comes from a separate showing.
    for (const char* button : {"Rate", "Later", "Never", "Close"}) {
        Open<ShowRateDialogSignal>();
        Run(fmt::format("tap {}\n idle", button));
    }
    // Only the privacy link and the Rate button open an address; the other three answers add none.
    EXPECT_THAT(opened, ElementsAre("https://example.org/vesperlock/privacy", "https://example.org/vesperlock/rate"));
    std::vector<int> results;
    for (const PlayerRatedSignal& answer : *answers) {
        results.push_back(answer.Result);
    }
    // In the order of the buttons: Rate reports 5, Later 0 and Never 1, while Close counts the
    // same as Later.
    EXPECT_THAT(results, ElementsAre(5, 0, 1, 0));
}

TEST_F(ProfileTest, ANewLevelIsAnnouncedCountedFromOne) {
    Run("idle\n give Experience 500\n idle");
    // The profile counts levels from zero, so the stored level 1 appears to the player as 2.
    ASSERT_EQ(Profile().Level(), 1);
    EXPECT_THAT(Run("texts"), HasSubstr(R"(New Level Dialog/Dialog/Body/Star/Level: "2")"));
    Run("tap Continue\n idle");
    EXPECT_THAT(Run("texts"), Not(HasSubstr("New Level Dialog")));
}

// Nothing in the game takes it; it is there for whoever wants the player's picture.
TEST_F(ProfileTest, TheSnapshotOfTheAvatarIsAPictureInTheDataFolder) {
    Run("idle");
    Engine::World::Current().Find("Avatar Camera")->GetComponent<CustomizationCameraPresenter>().Render();
    // These three bytes begin a JPEG file, so the check covers the format as well as the presence
    // of the picture.
    EXPECT_TRUE(Data.Read("avatar.jpg").starts_with("\xFF\xD8\xFF"));
}

} // namespace
} // namespace Vesperlock::Tests
