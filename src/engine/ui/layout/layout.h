#pragma once

#include <bit>
#include <cstdint>

#include "engine/object/component.h"

namespace Engine {

/// Indexes of a `Vec2`.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// The room that something asks for along one axis. `flexible` is its share of what is left over.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// A component whose content has a natural size. A height may depend on the node's present width.
struct IMeasurable {
    virtual ~IMeasurable() = default;
    virtual Extent Measure(int axis) = 0;
};

/// Overrides what its node asks of a layout. A negative value overrides nothing.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexibleSize{-1};

    ENGINE_TYPE(LayoutElement, Component, (ignoreLayout, minSize, preferredSize, flexibleSize))
};

/// A node with those of its components that have a say in its size.
class LayoutItem {
public:
    LayoutItem() = default;
    explicit LayoutItem(Node& node);

    Node& GetNode() const { return *node_; }
    bool IsIgnored() const { return element_ && element_->ignoreLayout; }
    Extent Measure(int axis) const;

private:
    Node* node_ = nullptr;
    LayoutElement* element_ = nullptr;
    IMeasurable* content_ = nullptr;
};

/// Digests plain values, to tell cheaply whether any of them has changed.
class Fingerprint {
public:
    template <class... Values>
    void Add(const Values&... values) {
        (Mix(Bits(values)), ...);
    }

    friend bool operator==(Fingerprint, Fingerprint) = default;

private:
    template <class Integer>
        requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    static std::uint64_t Bits(Integer value) {
        return static_cast<std::uint64_t>(value);
    }
    static std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static std::uint64_t Bits(Vec2 value) { return Bits(value.x) << 32 | Bits(value.y); }
    static std::uint64_t Bits(const void* address) { return std::bit_cast<std::uintptr_t>(address); }

    void Mix(std::uint64_t bits) { digest_ = std::rotl((digest_ ^ bits) * 0x9E3779B97F4A7C15, 29); }

    std::uint64_t digest_ = 1;
};

/// A component that sets rectangles, and does so again only when something that it depends on has changed.
class LayoutController : public Component {
public:
    /// True when it had to lay out.
    bool Refresh();

    ENGINE_TYPE(LayoutController, Component, ())

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Looks up the nodes and components that it works with; called after the hierarchy has changed.
    virtual void Rewire() {}
    /// Adds everything that `Arrange` depends on.
    virtual void Observe(Fingerprint& inputs) = 0;
    virtual void Arrange() = 0;

    void RewireIfStale();

private:
    std::uint64_t wiredAt_ = 0;
    Fingerprint arrangedFor_;
};

namespace Ui {

/// Settles every layout: a phase of the frame, and for code that needs the result at once.
void UpdateLayout();
/// Settles the layouts on and below a node now, hidden or not.
void ForceLayout(const Node& node);

}  // namespace Ui
}  // namespace Engine
