#include "ContentCheck/Rules/Rules.h"
#include "General/Data/AvatarData.h"
#include "General/Data/Items/WearItemData.h"

namespace Vesperlock::ContentCheck {
namespace {

/// The avatar is drawn with its default item wherever its slot gives no look for it, so the default must have one.
/// That it is an item of the right slot, the avatar's own fields say.
void CheckDefault(const LoadedContent& content, Report& report, const AvatarData& avatar, int itemId,
                  std::string_view slot) {
    const auto* item = content.Record<WearItemData>(itemId);
    if (item == nullptr || !item->HasAvatarSpecificData(avatar.Id())) {
        report.Add(avatar.Source(), "expected a default {} that has a look for avatar {}, found item {}", slot,
                   avatar.Id(), itemId);
    }
}

} // namespace

void CheckAvatars(const LoadedContent& content, Report& report) {
    for (const AvatarData* avatar : content.Assets<AvatarData>()) {
        CheckDefault(content, report, *avatar, avatar->DefaultHairItem(), "hair");
        CheckDefault(content, report, *avatar, avatar->DefaultShirtItemId(), "shirt");
    }
}

} // namespace Vesperlock::ContentCheck
