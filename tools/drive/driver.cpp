/*
 * Lets another program drive the running app by lines of text: each command line gets exactly one
 * line of JSON back. Serve reads and writes the lines, Answer splits off the command and turns
 * exceptions into error replies, and Perform carries it out and may add to the answer. The app
 * moves on only as far as a command runs frames.
 */
#include "driver.h"

#include <istream>
#include <ostream>

#include "engine/core.h"
#include "platform/headless/virtual_player.h"
#include "window_pixels.h"

namespace Brannoc::Drive {
namespace {

using namespace Engine;
namespace Player = Platform::VirtualPlayer;

constexpr double kLongestWait = 1e6;
constexpr double kLargestNumber = 1e11;

// The usage text becomes the error in the reply, so each command documents itself when misused.
void Expect(bool condition, std::string_view usage) {
    if (!condition) throw std::invalid_argument(fmt::format("expected: {}", usage));
}

std::vector<double> Numbers(std::string_view arguments, std::size_t count, std::string_view usage) {
    std::vector<double> numbers;
    for (const std::string& word : Split(arguments, ' ')) {
        // Repeated spaces give empty words, so "10  20" still counts as two numbers.
        if (word.empty()) continue;
        const std::optional<double> number = ParseDouble(word);
        // Written so that NaN fails too, since a comparison with it is false.
        Expect(number && std::abs(*number) <= kLargestNumber, usage);
        numbers.push_back(*number);
    }
    Expect(numbers.size() == count, usage);
    return numbers;
}

bool Switch(std::string_view argument, std::string_view usage) {
    Expect(argument == "0" || argument == "1", usage);
    return argument == "1";
}

}  // namespace

void Driver::Serve(std::istream& input, std::ostream& output) {
    // One frame runs before the first command, so a command never meets an app that has not had a
    // frame.
    Player::RunFrames(1);
    // The quit request is tested before getline, so no further line is waited for once the app is
    // to end.
    for (std::string line; !world_.QuitRequested() && std::getline(input, line);) {
        // Bytes that are not valid UTF-8 are replaced rather than raising in the middle of a
        // reply, and the flush keeps a waiting reader from hanging.
        output << Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

Json Driver::Answer(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A line of blanks has no first character to find, so min cuts it to nothing and it is
    // answered as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view command = line.substr(0, line.find(' '));
    try {
        Json answer{{"ok", true}};
        // "tap 10 20" passes on "10 20". For "state" the start would lie one past the end, and min
        // turns that into empty arguments.
        Perform(command, line.substr(std::min(command.size() + 1, line.size())), answer);
        // A command can succeed while the app itself has failed, so that is reported as an error
        // as well.
        if (world_.Failure()) throw std::runtime_error(*world_.Failure());
        return answer;
    } catch (const std::exception& error) {
        // Whatever Perform had already put into the answer is dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Perform(std::string_view command, std::string_view arguments, Json& answer) {
    if (command == "state") {
        DescribeState(answer);
    } else if (command == "wait") {
        constexpr char kUsage[] = "wait SECONDS, from 0 to 1000000";
        const double seconds = Numbers(arguments, 1, kUsage)[0];
        Expect(seconds >= 0 && seconds <= kLongestWait, kUsage);
        Player::RunSeconds(static_cast<float>(seconds));
    } else if (command == "tap") {
        const auto at = Numbers(arguments, 2, "tap X Y");
        Player::Tap(FromWindowPixel(Vec2(at[0], at[1])));
    } else if (command == "drag") {
        const auto path = Numbers(arguments, 4, "drag X Y X2 Y2");
        Player::Drag(FromWindowPixel(Vec2(path[0], path[1])), FromWindowPixel(Vec2(path[2], path[3])));
    } else if (command == "type") {
        // Not trimmed, so further spaces in the text are typed as well.
        Expect(!arguments.empty(), "type TEXT");
        Player::Type(arguments);
    } else if (command == "focus") {
        world_.SetForeground(Switch(Trim(arguments), "focus 0|1"));
        // One frame lets the app react to the change before the reply.
        Player::RunFrames(1);
    } else if (command == "online") {
        device_.SetOnline(Switch(Trim(arguments), "online 0|1"));
    } else if (command == "clock") {
        // No lower bound is set here beyond that of Numbers, so a negative count of seconds is
        // accepted.
        WallClock::Advance(TimeSpan::FromSeconds(Numbers(arguments, 1, "clock SECONDS")[0]));
    } else if (command == "shot") {
        Expect(!Trim(arguments).empty(), "shot FILE.png");
        photographer_.SavePicture(Trim(arguments));
    } else if (command == "quit") {
        // Closed before the answer, so that whoever reads it finds everything saved.
        if (!world_.Close()) throw std::runtime_error("the latest progress could not be saved");
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
    }
}

}  // namespace Brannoc::Drive
