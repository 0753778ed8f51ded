/*
 * Checks that a localized label shows its term in the current language, both at a switch and after
 * one it missed while switched off. The word table and its source have to be registered before the
 * scene is loaded, because the label looks up its term there.
 */
#include "Engine/Content/AssetStore.h"
#include "Engine/Localization/LanguageSource.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

class LocalizedTextTest : public RenderTest {};

TEST_F(LocalizedTextTest, FollowsTheLanguageAlsoWhenItChangedWhileHidden) {
    Content.Write("words.yaml", "Lamp: {en: Lamp, ru: Лампа}");
    Content.Write("source.yaml", "Words: !LanguageSource {tables: words}");
    Localization::AddSource(dynamic_cast<LanguageSource&>(AssetStore::Current().Load("source#Words", {})));
    LoadScene("- {name: Caption, rect: {}, LocalizedText: {term: Lamp}, Label: {}}");
    const auto& label = Find<Label>("Caption");
    EXPECT_EQ(label.Text(), "Lamp");

    Localization::SetCurrentLanguage("ru");
    EXPECT_EQ(label.Text(), "Лампа");

    label.Owner().SetActive(false);
    // The label is inactive during this change, so it has to look its term up again when it is
    // switched on.
    Localization::SetCurrentLanguage("en");
    label.Owner().SetActive(true);
    EXPECT_EQ(label.Text(), "Lamp");
}

} // namespace
} // namespace Vesperlock::Tests
