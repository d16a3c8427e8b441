/*
 * Looks up members and types by name at run time. A sample component registers its fields and one
 * method, and the tests read and write them through a base reference. A sample enum that shares
 * its name with a framework enum shows which of the two a lookup prefers.
 */
#include "foundation/reflection/reflection_extension.h"

#include "foundation/grid/point_types.h"
#include "support/engine/world_test.h"

namespace SampleGame {
// Deliberately has the same name as the framework's PointType, so that lookups have to choose.
ENGINE_ENUM(PointType, Own);
ENGINE_REGISTER_ENUMS(PointType);
}  // namespace SampleGame

namespace Orvik::ReflectionExtension {
namespace {

class Gauge : public Component {
public:
    int limit = 3;
    std::vector<int> marks{1, 2};
    Reactive<int> score{7};

    int Spare() const { return limit - used_; }

    // Lists the private field too, which is what makes it reachable by name.
    ENGINE_TYPE(Gauge, Component, (limit, marks, score, used_))

private:
    int used_ = 1;
};

ENGINE_REGISTER(Gauge);
ENGINE_REGISTER_METHODS(Gauge, Spare);

using ReflectionExtensionTest = WorldTest;

TEST_F(ReflectionExtensionTest, FindsADerivedClassesMembersThroughABasePointer) {
    const Ref<Component> gauge = Make<Gauge>();
    const TypeInfo& type = gauge->GetType();
    EXPECT_EQ(GetIntValue(*gauge, "limit"), 3);
    EXPECT_EQ(GetIntValues(*gauge, "marks"), (std::vector{1, 2}));
    EXPECT_EQ(OrvikExtensions::GetIntReactiveProperty(type, "score", *gauge), &gauge.As<Gauge>()->score);
    // The trailing underscore of used_ is not part of the looked-up name. Afterwards Spare() gives
    // 3 - 2 = 1.
    SetPrivateFieldValue(type, "used", *gauge, 2);
    EXPECT_EQ(GetIntValue(*gauge, "Spare"), 1);
}

TEST_F(ReflectionExtensionTest, MissingMembersAreLoggedAndWrongTypesRaise) {
    const Ref<Gauge> gauge = Make<Gauge>();
    // For a missing integer the answer is the smallest int, together with a log line, whereas
    // missing lists and private fields come back empty.
    EXPECT_EQ(GetIntValue(*gauge, "absent"), std::numeric_limits<int>::min());
    EXPECT_EQ(Log::CountOf("not foundabsent in"), 1);
    EXPECT_FALSE(GetIntValues(DataAsset(), "absent"));
    // The lookup starts at the type passed in, not at the object's own, so Gauge's field is not
    // found through Component.
    EXPECT_FALSE(GetPrivateFieldValue<int>(TypeOf<Component>(), "limit", *gauge));
    EXPECT_THROW(GetIntValue(*gauge, "marks"), CastError);
    EXPECT_THROW(GetIntValues(*gauge, "Spare"), CastError);
}

TEST_F(ReflectionExtensionTest, AGamesOwnTypeComesBeforeTheFrameworks) {
    EXPECT_EQ(FindTypeInDomain("PointType", "SampleGame"), &TypeOf<SampleGame::PointType>());
    EXPECT_EQ(FindTypeInDomain("PointType", "OtherGame"), &TypeOf<PointType>());
    EXPECT_EQ(FindTypeInDomain("Orvik.PointType", "SampleGame"), &TypeOf<PointType>());
    // Unlike FindTypeInDomain, this lookup does not fall back to the framework when the game has
    // no such type.
    EXPECT_EQ(OrvikExtensions::GetType("OtherGame", "PointType"), nullptr);
    EXPECT_EQ(FindTypeInDomain(BuiltInEnumType(999), "SampleGame"), nullptr);
}

}  // namespace
}  // namespace Orvik::ReflectionExtension
