/*
 * Checks that shuffling a hint's text moves letters about within a word but not between words.
 * Every name goes through ShuffleText under twenty seeds of the shared random source, so a failure
 * can be repeated from its seed. Both strings are compared as UTF-32, where a Cyrillic letter is
 * one element and not two bytes.
 */
#include "Engine/Core/Random.h"
#include "Engine/Text/Unicode.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemKinds.h"
#include "Support/EngineTest.h"

#include <algorithm>

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectsHintsListShuffledTextItemPresenter;

class ShuffledNames : public EngineTest {};

TEST_F(ShuffledNames, MixTheLettersOfEachWordAndKeepEveryScriptWhole) {
    auto& slot = NewObject().AddComponent<HiddenObjectsHintsListShuffledTextItemPresenter>();
    for (const std::string_view name : {"Кот пёс", "Nesting doll", "Ёж"}) {
        for (int seed = 0; seed < 20; ++seed) {
            Engine::Random::Shared().Seed(seed);
            const std::u32string shuffled = Engine::DecodeUtf8(slot.ShuffleText(name));
            // ShuffleText puts a space after the last word as well, so "Ёж" comes back three
            // characters long; with the same space here, the find below has an end for every word.
            std::u32string original = Engine::DecodeUtf8(name) + U' ';
            ASSERT_EQ(shuffled.size(), original.size()) << name;
            // Each word keeps its letters and its place, and is followed by one space.
            for (size_t start = 0; start < original.size();) {
                const size_t end = original.find(U' ', start);
                EXPECT_EQ(shuffled[end], U' ');
                std::u32string word = original.substr(start, end - start);
                std::u32string mixed = shuffled.substr(start, end - start);
                std::ranges::sort(word);
                std::ranges::sort(mixed);
                EXPECT_EQ(mixed, word) << name;
                start = end + 1;
            }
        }
    }
}

} // namespace
} // namespace Vesperlock::Tests
