#pragma once

#include "General/Data/Collection.h"
#include "General/Data/TutorialPointData.h"

#include <map>

namespace Vesperlock::inline General::inline Data::inline Collections {

/// The anchors of the views now shown, at most one for each path. Views register theirs through `TutorialAnchor`.
class TutorialPointsCollection final : public Collection<TutorialPointsCollection, TutorialPointData> {
public:
    using Collection::Delete;

    /// A path that is registered already is an error.
    void Add(TutorialPointData* element) override;
    void Delete(TutorialPointData* element, bool despawn) override;

    /// Null when nobody has registered the path.
    TutorialPointData* FindTutorialPoint(std::string_view path) const;
    /// Raises an error instead.
    TutorialPointData& GetTutorialPointByPath(std::string_view path) const;
    /// On false, `data` is a fresh anchor with that path, for the caller to `Add`.
    bool TryGetTutorialPoint(std::string_view path, TutorialPointData*& data);

    bool TryDeleteTutorialPoint(std::string_view path) { return TryDeleteTutorialPoint(FindTutorialPoint(path)); }
    bool TryDeleteTutorialPoint(TutorialPointData* data);

    template <class Visitor>
    void ForEachTutorialPoint(Visitor&& visit) const {
        for (const auto& [path, point] : _pointsByPath) {
            visit(*point);
        }
    }

private:
    std::map<std::string, TutorialPointData*, std::less<>> _pointsByPath;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
