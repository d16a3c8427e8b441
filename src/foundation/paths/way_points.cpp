/*
 * Converts between saved graphs and live markers and looks up the nearest marker. Register sets up
 * the pool, which Load needs: it returns the old markers, rents one per saved entry, links them by
 * id and makes the links two-way. Add goes the other way and stores the ids that the markers have
 * now, so these must be distinct for the links to be restored correctly.
 */
#include "foundation/paths/way_points.h"

#include "foundation/collections/list_helpers.h"

namespace Orvik {

ENGINE_REGISTER(WayPointData, WayPointDatabase, WayPoint, WayPointManager);
ENGINE_REGISTER_METHODS(WayPointManager, Load, Add, Rent, LoadChildren, SetIdAndRename, Add2Direction);

WayPointData WayPoint::GetData() const {
    WayPointData data{id, GetNode().LocalPosition(), {}};
    ForEachPresent(connects1, [&](WayPoint& other) { data.connects.push_back(other.id); });
    return data;
}

void WayPointManager::Register() {
    IndexBindingScript::Register();
    pool.emplace(prefabs, nullptr);
    pool->ViewFirst(wayPoints);
}

void WayPointManager::Load(int index) {
    const std::vector<WayPointData> entries = database.at(index).data;
    Require(pool).ReturnAll();

    wayPoints.clear();
    std::map<int, Ref<WayPoint>> firstById;
    for (const WayPointData& entry : entries) {
        const Ref<WayPoint> marker = RentAt(entry.pos);
        marker->id = entry.id;
        // A reused marker can still hold links from its last graph.
        marker->connects1.clear();
        wayPoints.push_back(marker);
        // A repeated id keeps its first marker here, so links to that id lead there.
        firstById.emplace(entry.id, marker);
    }
    // Links wait for a second pass because an entry can name a later one; ids without an entry are
    // dropped.
    for (int i = 0; i < Count(entries); ++i) {
        for (const int id : entries[i].connects) {
            if (firstById.contains(id)) wayPoints.at(i)->connects1.push_back(firstById[id]);
        }
    }
    Add2Direction();
}

void WayPointManager::Add(int index) {
    // With 3 graphs, index 7 stores at 3; a negative index reaches at() and throws.
    if (index < Count(database)) {
        database.at(index) = GetData();
    } else {
        database.push_back(GetData());
    }
}

WayPointDatabase WayPointManager::GetData() const {
    WayPointDatabase graph;
    ForEachPresent(wayPoints, [&](WayPoint& marker) { graph.data.push_back(marker.GetData()); });
    return graph;
}

void WayPointManager::SetIdAndRename() {
    for (int i = 0; i < Count(wayPoints); ++i) {
        if (!IsPresent(wayPoints[i])) continue;
        // The id is the position in the list, absent markers counted, so gaps can remain.
        wayPoints[i]->id = i;
        wayPoints[i]->GetNode().name = fmt::format("WayPoint ({})", i);
    }
}

void WayPointManager::Add2Direction() {
    ForEachPresent(wayPoints, [](WayPoint& marker) {
        ForEachPresent(marker.connects1, [&](WayPoint& other) {
            other.connects1 = MyArrayExtensions::ArrayAddDistinct(std::move(other.connects1), marker);
        });
    });
}

Ref<WayPoint> WayPointManager::ClosestToTarget(Vec3 target) const {
    const auto distanceOf = [&](WayPoint& marker) { return glm::distance(marker.GetNode().Position(), target); };
    Ref<WayPoint> closest;
    ForEachPresent(wayPoints, [&](WayPoint& marker) {
        if (!closest || distanceOf(marker) < distanceOf(*closest)) closest = marker;
    });
    return closest;
}

Sequence<Vec3> WayPointManager::FindPos(Vec3 from, Vec3 target) const {
    const std::array ends{from, target};
    // The callback owns copies of both ends and a Ref to the manager, so it does not depend on
    // this call's locals.
    return Sequence<Vec3>::Pick(Count(ends), [self = Ref(this), ends](int i) {
        const Ref<WayPoint> marker = self->ClosestToTarget(ends[i]);
        return marker ? std::optional(marker->GetNode().Position()) : std::nullopt;
    });
}

}  // namespace Orvik
