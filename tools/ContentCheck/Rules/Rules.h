#pragma once

#include "ContentCheck/LoadedContent.h"
#include "ContentCheck/Report.h"

namespace Vesperlock::ContentCheck {

/// What one type can say about its own fields belongs in its `Describe`; a rule is for what spans several assets or
/// objects. To add one, write it in a file of this folder, declare it here and list it in Check.cpp.
using Rule = void(const LoadedContent& content, Report& report);

/// Every id names a record of the declared type, and no two records of a registry share one.
Rule CheckIds;
/// Every term that is named exists, in every language, with the same parameters in each.
Rule CheckTerms;
/// The fonts have every character that content holds, and every inline picture exists.
Rule CheckTexts;
/// The start-up loading reaches every record, once.
Rule CheckLabels;
/// A completed purchase leads back to the offer that was bought.
Rule CheckOffers;
/// Each avatar fits its default hair and shirt.
Rule CheckAvatars;
/// Every random gem of a match-3 level can be given a colour unlike its neighbours.
Rule CheckMatch3Levels;
/// Every Links level is solved as authored and fits the screen with tiles wide enough to touch, and the presets are
/// enough for the configured segment.
Rule CheckLinksLevels;
/// Every monster-fight field has cells, in columns of one height, and a card type for each; every monster's skeleton
/// has its skin and the animations that the fight plays.
Rule CheckMonsterFights;
/// Every room can be laid out at each progress it will meet, every view in it can be brought out and tapped, and no
/// findable object is mostly hidden.
Rule CheckRooms;
/// Every quest can be offered and completed from a new game, with what can be earned by then.
Rule CheckStory;

} // namespace Vesperlock::ContentCheck
