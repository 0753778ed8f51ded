/*
 * Loads small term tables from written files and checks how terms are translated, how placeholders
 * are filled and how faults are reported. The fixture writes two tables and a language source that
 * reads their folder, and the tests either add this source to the localization or read its terms
 * directly. Parameters come from the call or from registered providers. The current language and
 * the providers are state of the localization as a whole, not of an object the test holds.
 */
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Localization/LanguageSource.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizationTypes.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// As an Object it can be destroyed while still registered, after which its values are no longer
// used.
struct Provider final : Object, IParameterProvider {
    explicit Provider(TextParameters values) : Values(std::move(values)) {}

    std::optional<std::string> GetParameterValue(std::string_view name) override {
        const auto value = Values.find(name);
        // An empty result passes the question on to the next provider; if none answers, the
        // placeholder stays as written.
        return value == Values.end() ? std::nullopt : std::optional(value->second);
    }

    TextParameters Values;
};

class LocalizationTest : public EngineTest {
protected:
    void AddTypes() override { AddLocalizationTypes(TypeRegistry::Current()); }

    const LanguageSource& Source() {
        // The source names the folder, not its files, so a test can add a further table there
        // before it calls this.
        Content.Write("text/a.yaml",
                      "Lamp: {en: lamp, ru: фонарь}\nLight: {en: 'Light the {what}', ru: 'Зажги {what}'}");
        Content.Write("text/b.yaml", "Untranslated: {en: English only}");
        Content.Write("languages.yaml", "Game: !LanguageSource {tables: text}");
        return dynamic_cast<const LanguageSource&>(AssetStore::Current().Load("languages#Game", {}));
    }
};

TEST_F(LocalizationTest, TranslatesTermsAndTermValuesInTheCurrentLanguage) {
    Localization::AddSource(Source());
    EXPECT_EQ(Localization::Translate("Light"), "Light the {what}");
    // The value "Lamp" is itself a term, so it is translated before it is put in.
    EXPECT_EQ(Localization::Format("Light", {{"what", "Lamp"}}), "Light the lamp");
    Localization::SetCurrentLanguage("ru");
    EXPECT_EQ(Localization::Format("Light", {{"what", "Lamp"}}), "Зажги фонарь");
}

TEST_F(LocalizationTest, WhatIsMissingIsLoggedOnceAndStillShown) {
    Localization::AddSource(Source());
    Localization::SetCurrentLanguage("ru");
    // The unknown term is asked for twice but logged once. The term without Russian falls back to
    // English and is logged too, while the empty term gives empty text and no error.
    EXPECT_EQ(Localization::Translate("No.Such"), "No.Such");
    EXPECT_EQ(Localization::Format("No.Such"), "No.Such");
    EXPECT_EQ(Localization::Translate("Untranslated"), "English only");
    EXPECT_EQ(Localization::Translate(""), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'No.Such'"), HasSubstr("'Untranslated'")));
}

TEST_F(LocalizationTest, ParametersComeFromTheCallThenFromLivingProvidersInOrder) {
    Provider first({{"a", "1"}, {"b", "1"}});
    auto second = std::make_unique<Provider>(TextParameters{{"b", "2"}, {"c", "2"}});
    Localization::AddParameterProvider(first);
    Localization::AddParameterProvider(*second);
    // The call wins for a, and its value "{b}" is not expanded again. For b the provider added
    // first wins, c comes from the second, and d is unknown and stays.
    EXPECT_EQ(Localization::ApplyParameters("{a} {b} {c} {d}", {{"a", "{b}"}}), "{b} 1 2 {d}");
    // Empty, spaced, unclosed and wrongly cased names stay as they are; of doubled braces the
    // inner pair is replaced.
    EXPECT_EQ(Localization::ApplyParameters("{} { a} {{a}} {A} {a"), "{} { a} {1} {A} {a");

    Localization::RemoveParameterProvider(first);
    EXPECT_EQ(Localization::ApplyParameters("{a} {b}"), "{a} 2");
    second.reset();
    EXPECT_EQ(Localization::ApplyParameters("{b}"), "{b}");
}

TEST_F(LocalizationTest, TermsKnowTheirPlaceAndParameters) {
    const TermEntry term = Source().ReadTerms().at(1);
    EXPECT_EQ(term.Location, (SourceLocation{"text/a.yaml", 2}));
    // The text has "what" before "n" and twice, yet the names come out sorted and without repeats.
    EXPECT_THAT(ParameterNames(term.Texts.at("ru") + "{n}{what}"), ElementsAre("n", "what"));
}

TEST_F(LocalizationTest, EveryFaultyTermIsReported) {
    // One message must name both places of the repeated term as well as the term that has no
    // languages.
    Content.Write("text/c.yaml", "Lamp: {en: again}\nBare: text");
    EXPECT_THAT([&] { Source().ReadTerms(); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    HasSubstr("text/c.yaml:1"), HasSubstr("text/a.yaml:1"), HasSubstr("text/c.yaml:2"))));
}

} // namespace
} // namespace Vesperlock::Tests
