/*
 * Builds a stage from scene data around one binding, pushes integers into it and compares a field
 * of one component with what scene data would have loaded there. ExpectCases runs Stage, then Push
 * for each value, then ExpectField; the last two work on the stage and binding that Stage left
 * behind, so Stage has to come first. WireUp and KindsOf work from type information instead, for
 * tests that go over registered kinds.
 */
#include "binding/kind_test.h"

namespace Orvik {

void KindTest::Stage(std::string_view kind, std::string_view fields) {
    if (stage) stage->Destroy();
    RunFrames();
    stage = Load(fmt::format(R"({{"name": "Stage", "components": {{"{}": {{{}}},
        "Image": {{}}, "RawImage": {{}}, "Label": {{}}, "SpriteRenderer": {{}}, "MeshRenderer": {{}},
        "ParticleSystem": {{}}, "CanvasGroup": {{}}, "Button": {{}}, "GraphicRaycaster": {{}},
        "BindSortingOrder": {{"target2": "."}}, "IndexProbe": {{}}, "ToggleProbe": {{}}, "ActionProbe": {{}}}},
        "children": [{{"name": "Child", "position": [3, 4], "components": {{"Image": {{}}}}}}]}})",
                             kind, fields));
    // The lookup by the base type fits more than one component, so the tested kind has to stand
    // first in the components above.
    binding = stage->GetComponent<Component>();
}

void KindTest::Push(int value) {
    // A toggle takes a bool, so 2 and -1 both arrive as true. Anything else must be an
    // IndexBindingScriptBase.
    if (const auto toggle = binding.As<ToggleScript>()) return toggle->OnChanged(value != 0);
    binding.As<IndexBindingScriptBase>()->OnChanged(value);
}

void KindTest::ExpectField(std::string_view field, std::string_view expected) {
    const std::vector<std::string> path = Split(field, '.');
    const auto components = stage->GetComponents<Component>();
    const auto owner = std::ranges::find(components, path[0], [](const auto& c) { return c->GetType().Name(); });
    ASSERT_NE(owner, components.end());
    const Value actual = ValueOfObject(**owner).Field(path[1]);
    ASSERT_TRUE(actual);
    // The expected text is loaded into a second, inactive component of the same type and written
    // back. Both sides thus take the same route to JSON, and defaults or number formats cannot
    // make equal values differ.
    const Ref<Node> model =
        Load(fmt::format(R"({{"active": false, "components": {{"{}": {{"{}": {}}}}}}})", path[0], path[1], expected));
    EXPECT_EQ(WriteJson(actual), WriteJson(ValueOfObject(*model->GetComponent<Component>()).Field(path[1])));
}

void KindTest::ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The trace reads the last push, so a case needs at least one.
        SCOPED_TRACE(fmt::format("{} {} <- {}", c.kind, c.fields, c.pushes.back()));
        Stage(c.kind, c.fields);
        for (const int value : c.pushes) Push(value);
        ExpectField(c.field, c.expected);
    }
}

void KindTest::WireUp(const TypeInfo& base) {
    // Climbs from the binding's own type and stops before `base`, whose own fields stay untouched.
    // `base` must be an ancestor of the binding's type.
    for (Value record = ValueOfObject(*binding); record.type != &base; record = record.Base()) {
        for (const FieldInfo& info : record.type->fields) {
            const auto [address, type] = record.Field(info.name);
            if (type->kind == TypeKind::List && type->element().kind != TypeKind::Reference) type->reset(address, 2);
            if (type->kind != TypeKind::Reference) continue;
            // The child is offered first, then the stage's components. The result of bind is
            // ignored, since many targets do not fit the field's type; the binding is left out so
            // that it never targets itself.
            type->bind(address, stage->Child(0).Get());
            for (const auto& target : stage->GetComponents<Component>()) {
                if (target != binding) type->bind(address, target.Get());
            }
        }
    }
}

std::vector<const TypeInfo*> KindTest::KindsOf(const TypeInfo& base) {
    std::vector<const TypeInfo*> kinds;
    for (const TypeInfo* type : RegisteredTypes()) {
        const bool isOfATest = type == &TypeOf<IndexProbe>() || type == &TypeOf<ToggleProbe>() ||
                               type->qualifiedName.find('(') != std::string::npos;
        if (type->create && type->DerivesFrom(base) && !isOfATest) kinds.push_back(type);
    }
    return kinds;
}

}  // namespace Orvik
