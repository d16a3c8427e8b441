#pragma once

#include "binding/core/index_binding_script.h"
#include "core/pools/pool.h"
#include "foundation/collections/sequence.h"

namespace Orvik {

struct WayPointData {
    int id = 0;
    /// Under the manager.
    Vec3 pos{0};
    /// The ids of the markers that it links to.
    std::vector<int> connects;

    ENGINE_RECORD(WayPointData, (id, pos, connects))
};

/// One saved graph.
struct WayPointDatabase {
    std::vector<WayPointData> data;

    ENGINE_RECORD(WayPointDatabase, (data))
};

/// A marker in the scene that links to others.
class WayPoint : public PoolItem {
public:
    int id = 0;
    std::vector<Ref<WayPoint>> connects1;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    std::vector<Ref<WayPoint>>& Connects1() { return connects1; }
    WayPointData GetData() const;

    ENGINE_TYPE(WayPoint, PoolItem, (id, connects1))
};

/// Builds a graph of markers from a saved one, saves it again, and finds the markers nearest to positions.
class WayPointManager : public IndexBindingScript {
public:
    std::vector<WayPointDatabase> database;
    /// The current graph. Those that the scene lists become the pool's first free markers.
    std::vector<Ref<WayPoint>> wayPoints;
    /// The template of a marker.
    Ref<WayPoint> prefabs;
    int test123 = 0;
    std::optional<Pool<WayPoint>> pool;
    int testLoad1as = 0;
    int testLoad2as = 0;
    int testLoadsdfsdf = 0;

    /// Replaces the markers by those of a saved graph, with every link made two-way.
    void Load(int index);
    /// Saves the current graph at that index, or at the end when the index is past it.
    void Add(int index);
    WayPointDatabase GetData() const;

    // For editing a graph by hand

    void Rent() { RentAt(Vec3(0)); }
    /// Takes the active markers below this node as the current graph.
    void LoadChildren() { wayPoints = GetComponentsInChildren<WayPoint>(); }
    void SetIdAndRename();
    void Add2Direction();

    /// The first of the nearest; null when there are no markers.
    Ref<WayPoint> ClosestToTarget(Vec3 target) const;
    /// The positions of the markers nearest to the two; empty when there are no markers.
    Sequence<Vec3> FindPos(Vec3 from, Vec3 target) const;

    ENGINE_TYPE(WayPointManager, IndexBindingScript,
                (database, wayPoints, prefabs, test123, testLoad1as, testLoad2as, testLoadsdfsdf))

protected:
    void Register() override;

private:
    Ref<WayPoint> RentAt(Vec3 localPosition) { return Require(pool).Rent(GetNode(), localPosition); }
};

}  // namespace Orvik
