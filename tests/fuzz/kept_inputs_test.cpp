/*
 * Replays stored fuzz inputs as ordinary parameterized tests. Folders next to the program are
 * scanned for input files, each paired with the target it belongs to, and each pair becomes one
 * named test. Inputs of reader targets go through the reader alone and then through a start of the
 * game; the others go straight to the start. Seeds are also replayed cut to half their length. An
 * empty Fault means success.
 */
#include <gmock/gmock.h>

#include "harness/targets.h"
#include "platform/posix/program_files.h"

namespace Brannoc::Fuzz {
namespace {

namespace fs = std::filesystem;

struct KeptInput {
    // Points into what Targets() returns, so that collection has to outlive the tests.
    const Target* target;
    fs::path file;
};

/// The inputs under <kind>/<target>/ of the targets that start the game themselves or of those that call a reader
/// alone.
std::vector<KeptInput> InputsOf(std::string_view kind, bool ofReaders) {
    std::vector<KeptInput> inputs;
    const fs::path folder = Platform::ProgramFolder() / "fuzz-inputs" / kind;
    for (const Target& target : Targets()) {
        // A target with a check function is a reader. The error code makes a missing folder count
        // as no inputs instead of throwing.
        if (std::error_code none;
            (target.check != nullptr) != ofReaders || !fs::is_directory(folder / target.name, none))
            continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder / target.name))
            inputs.push_back({&target, file.path()});
    }
    // Directory iteration has no defined order, so sorting keeps the order of the tests the same
    // from run to run.
    std::ranges::sort(inputs, {}, &KeptInput::file);
    return inputs;
}

/// Those that once made the fuzzer stop.
std::vector<KeptInput> KeptInputs(bool ofReaders) { return InputsOf("found", ofReaders); }

/// Every seed of every target.
std::vector<KeptInput> Seeds() {
    std::vector<KeptInput> seeds = InputsOf("seeds", false);
    std::ranges::move(InputsOf("seeds", true), std::back_inserter(seeds));
    return seeds;
}

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in a
// failure.
void PrintTo(const KeptInput& input, std::ostream* stream) {
    *stream << input.target->name << "/" << input.file.filename().string();
}

std::string NameOf(const ::testing::TestParamInfo<KeptInput>& info) {
    std::string name = fmt::format("{}_{}", info.param.target->name, info.param.file.filename().string());
    // GoogleTest accepts only letters, digits and underscores here, and names must be unique: two
    // files of a target must differ in more than punctuation. The cast matters because isalnum is
    // undefined for negative values.
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FoundInTheGame : public ::testing::TestWithParam<KeptInput> {};

TEST_P(FoundInTheGame, LeavesTheGameToStartTwiceAndComeToAPlayableBoard) {
    const Fault fault = StartWith(*GetParam().target, ReadInput(GetParam().file));
    // The message is evaluated only when the comparison fails, and then the optional holds a
    // fault, so it can be dereferenced.
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

INSTANTIATE_TEST_SUITE_P(Kept, FoundInTheGame, ::testing::ValuesIn(KeptInputs(false)), NameOf);
// Without this, a run with no kept inputs would itself count as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FoundInTheGame);

class FoundByAReader : public ::testing::TestWithParam<KeptInput> {};

TEST_P(FoundByAReader, IsReadWithoutFaultAndLeavesTheGameToStart) {
    const std::string input = ReadInput(GetParam().file);
    // The check is present because KeptInputs(true) selects the targets that have one.
    const Fault read = GetParam().target->check(input);
    EXPECT_EQ(read, std::nullopt) << *read;
    const Fault started = StartWith(*GetParam().target, input);
    EXPECT_EQ(started, std::nullopt) << *started;
}

INSTANTIATE_TEST_SUITE_P(Kept, FoundByAReader, ::testing::ValuesIn(KeptInputs(true)), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FoundByAReader);

/// Each kind of file, preference and outside value, cut short as a lost write or a full disk leaves it.
class CutShort : public ::testing::TestWithParam<KeptInput> {};

TEST_P(CutShort, LeavesTheGameToStartTwiceAndComeToAPlayableBoard) {
    const std::string seed = ReadInput(GetParam().file);
    // Nine bytes become the first four. The view refers to seed, which therefore has to be a named
    // variable that lives through the call.
    const Fault fault = StartWith(*GetParam().target, std::string_view(seed).substr(0, seed.size() / 2));
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

// There is no allowance for an empty set here: if the seeds are not found, the run fails instead
// of passing with nothing tested.
INSTANTIATE_TEST_SUITE_P(Seeds, CutShort, ::testing::ValuesIn(Seeds()), NameOf);

TEST(FuzzHarness, StartsTheTypicalPlayerOnAPlayableBoard) {
    const Fault fault = StartWith(*FindTarget("device-id"),
                                  ReadInput(Platform::ProgramFolder() / "fuzz-inputs" / "player" / "device_id"));
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

}  // namespace
}  // namespace Brannoc::Fuzz
