#pragma once

#include "binding/probes.h"

namespace Orvik {

/// Tries one binding at a time, on a node "Stage" that has one of every kind of target and probe, and a child "Child".
class KindTest : public ProbeTest {
protected:
    struct Case {
        std::string_view kind;
        std::string fields;
        /// A toggle takes 0 and 1.
        std::vector<int> pushes;
        /// "Image.sprite", and what scene data would write for it.
        std::string_view field;
        std::string_view expected;
    };

    /// Replaces the stage.
    void Stage(std::string_view kind, std::string_view fields);
    void Push(int value);
    void ExpectField(std::string_view field, std::string_view expected);
    void ExpectCases(const std::vector<Case>& cases);
    /// Gives every list of plain values of the binding two entries, and points every single reference at the stage
    /// where it can, up to the fields of `base`.
    void WireUp(const TypeInfo& base);
    /// Every kind of scene data that derives from `base`, but the probes.
    static std::vector<const TypeInfo*> KindsOf(const TypeInfo& base);

    Ref<Node> stage;
    Ref<Component> binding;
};

}  // namespace Orvik
