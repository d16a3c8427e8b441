#pragma once

#include "foundation/grid/point_lists.h"
#include "game/rings/levels/level.h"

namespace Brannoc {

class GameController;

/// An editing aid that hands the controller a board made from a map.
class BoardSaverLoader : public Component {
public:
    Ref<GameController> gameController;
    std::shared_ptr<MapScriptable> map1;
    std::shared_ptr<MapScriptable> map2;
    int test = 0;

    void StartMap1() { StartMap1(map1); }
    void StartMap2() { StartMap1(map2); }
    void StartMap1(const std::shared_ptr<MapScriptable>& map);
    /// Always empty: the cells of a map say nothing about tubes.
    static BoardState FromMap(const std::shared_ptr<MapScriptable>& /*map*/) { return {}; }

    ENGINE_TYPE(BoardSaverLoader, Component, (gameController, map1, map2, test))
};

}  // namespace Brannoc
