#include "support/engine/world_test.h"

namespace Engine {
namespace {

constexpr int kShards = 4;

/// Covers every registered type of the whole program, a share of them in each test.
class EveryRegistered : public WorldTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<const TypeInfo*> Types(bool components) {
        std::vector<const TypeInfo*> types;
        int index = 0;
        for (const TypeInfo* type : RegisteredTypes()) {
            const bool fits = type->DerivesFrom(components ? TypeOf<Component>() : TypeOf<Object>()) == components;
            if (fits && type->create && index++ % kShards == GetParam()) types.push_back(type);
        }
        return types;
    }
};

// With nothing wired up a component may well raise. It may not crash or hang.
TEST_P(EveryRegistered, ComponentLivesThroughAllItsHooksWithDefaultFields) {
    for (const TypeInfo* type : Types(true)) {
        SCOPED_TRACE(type->qualifiedName);
        // Found by name, because a component may move its node to another scene.
        Scenes::LoadText("test",
                         fmt::format(R"({{"name": "Subject", "components": {{"{}": {{}}}}}})", type->qualifiedName));
        const Ref<Node> node = NodeNamed("Subject");
        RunFrames(3);
        world->SetForeground(false);
        world->SetForeground(true);
        if (node) node->SetActive(false);
        RunFrames();
        if (node) node->SetActive(true);
        world->Frame(2);
        if (node) Instantiate(node)->Destroy();
        if (node) node->Destroy();
        RunFrames(2);
        world->Frame(2);

        EXPECT_FALSE(node);
        expectedExceptions = CaughtExceptionCount();
        Restart();
    }
}

TEST_P(EveryRegistered, RecordSurvivesAJsonRoundTripAndACopy) {
    for (const TypeInfo* type : Types(false)) {
        SCOPED_TRACE(type->qualifiedName);
        const OwnedValue original(*type);
        const OwnedValue read(*type);
        const OwnedValue copied(*type);
        const std::string json = WriteJson(original.value);

        EXPECT_TRUE(ReadJson(read.value, json)) << json;
        CopyValue(copied.value, read.value);
        EXPECT_EQ(WriteJson(copied.value), json);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryRegistered, testing::Range(0, kShards));

}  // namespace
}  // namespace Engine
