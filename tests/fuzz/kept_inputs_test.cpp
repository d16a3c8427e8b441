#include <fstream>

#include <gmock/gmock.h>

#include "harness/targets.h"
#include "platform/posix/program_files.h"

namespace Brannoc::Fuzz {
namespace {

namespace fs = std::filesystem;

struct KeptInput {
    const Target* target;
    fs::path file;
};

/// The inputs under found/<target>/ that once made the fuzzer stop.
std::vector<KeptInput> KeptInputs() {
    std::vector<KeptInput> inputs;
    const fs::path found = Platform::ProgramFolder() / "fuzz-inputs" / "found";
    for (const Target& target : Targets()) {
        if (std::error_code none; !fs::is_directory(found / target.name, none)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(found / target.name))
            inputs.push_back({&target, file.path()});
    }
    std::ranges::sort(inputs, {}, &KeptInput::file);
    return inputs;
}

std::string ReadInput(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string NameOf(const ::testing::TestParamInfo<KeptInput>& info) {
    std::string name = fmt::format("{}_{}", info.param.target->name, info.param.file.filename().string());
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class KeptInputTest : public ::testing::TestWithParam<KeptInput> {};

TEST_P(KeptInputTest, IsReadWithoutFault) {
    const Fault fault = Run(*GetParam().target, ReadInput(GetParam().file));
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

TEST_P(KeptInputTest, LeavesTheGameToStartAndComeToAPlayableBoard) {
    if (!GetParam().target->check) return;  // The other targets start the game themselves.
    const Fault fault = StartWith(*GetParam().target, ReadInput(GetParam().file));
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

INSTANTIATE_TEST_SUITE_P(Found, KeptInputTest, ::testing::ValuesIn(KeptInputs()), NameOf);

TEST(FuzzHarness, StartsTheTypicalPlayerOnAPlayableBoard) {
    const Fault fault = StartWith(*FindTarget("device-id"),
                                  ReadInput(Platform::ProgramFolder() / "fuzz-inputs" / "player" / "device_id"));
    EXPECT_EQ(fault, std::nullopt) << *fault;
}

}  // namespace
}  // namespace Brannoc::Fuzz
