#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The one modal surface that outside services show over the app. While it is open it takes all input, and the app is
/// told that it is in the background. Its looks are the prefabs in "prefabs/overlay/".
namespace Engine::Overlay {

enum class Style : int {
    /// Covers the whole screen, as an ad does.
    Card,
    /// Lies over the dimmed app, as a purchase or a form does.
    Sheet
};

struct Choice {
    /// The name of the button's node: "Accept", "Reject", "Buy", "Claim", "Close".
    std::string name;
    std::string caption;
    /// The button can be pressed only after this much real time, which it counts down.
    float delaySeconds = 0;
};

struct Request {
    /// "consent", "interstitial", "rewarded", "store" or "login".
    std::string kind;
    Style style = Style::Sheet;
    /// A sprite to stand above the title, if any: "home/shop".
    std::string picture{};
    std::string title;
    std::string body;
    /// The first is the prominent one.
    std::vector<Choice> choices;
    /// Gets the name of the choice, as a service callback, once the app is in the foreground again.
    std::function<void(const std::string& choice)> onClosed;
};

/// False, and nothing happens, when another overlay is open.
bool Open(Request request);
/// Closes the overlay as that button would; nothing happens when none is open.
void Close(std::string choice);
/// Nothing when none is open.
std::optional<std::string> Kind();

}  // namespace Engine::Overlay
