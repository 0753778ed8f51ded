/*
 * Checks ids from both ends: no two records of a family may share one, and each id that content
 * mentions must belong to a record of an accepted type. Both halves work on the same list of
 * loaded records.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/TypeName.h"
#include "General/Config/ConfigData.h"

#include <algorithm>

namespace Vesperlock::ContentCheck {
namespace {

/// The record's ancestor right below `BaseData`, as all kinds of item have `ItemData`. Its records share a registry.
const Engine::Declaration* FamilyOf(const BaseData& record) {
    // A record whose type sits directly below `BaseData` is its own family, as the loop then stops
    // at once.
    const Engine::Declaration* family = &Engine::TypeRegistry::Current().Of(record).Declared();
    while (family->Base != nullptr && family->Base != &Engine::DeclarationOf<BaseData>()) {
        family = family->Base;
    }
    return family;
}

void CheckUnique(const std::vector<const BaseData*>& records, Report& report) {
    std::map<std::pair<const Engine::Declaration*, int>, const BaseData*> seen;
    for (const BaseData* record : records) {
        // A configuration is found by its type.
        if (dynamic_cast<const ConfigData*>(record) != nullptr) {
            continue;
        }
        // The first record with an id stays in the map and later ones are reported against it:
        // three records of one family with id 7 give two faults, both naming the first. The same
        // id in two families is fine.
        if (const auto [first, isNew] = seen.try_emplace({FamilyOf(*record), record->Id()}, record); !isNew) {
            const BaseData& other = *first->second;
            report.Add(record->Source(), "expected an id of its own, found {}, which {} has at {}:{}", record->Id(),
                       other.AssetName(), other.Source().File, other.Source().Line);
        }
    }
}

} // namespace

void CheckIds(const LoadedContent& content, Report& report) {
    const auto records = content.Assets<BaseData>();
    CheckUnique(records, report);
    for (const Engine::Mention& mention : LoadedContent::Mentions(Engine::Mention::Kind::Id)) {
        const int id = std::stoi(mention.Value);
        const auto isMeant = [&](const BaseData* record) {
            return record->Id() == id && mention.Record.Accepts(*record);
        };
        // The number alone is not enough: a record with the right id but a type that the mention
        // does not accept is passed over.
        if (std::ranges::none_of(records, isMeant)) {
            report.Add(mention.Location, "expected the id of a record of type {}, found {}",
                       Engine::TypeName(*mention.Record.Type), id);
        }
    }
}

} // namespace Vesperlock::ContentCheck
