// A libFuzzer entry for one of the targets, named by the environment variable BRANNOC_FUZZ_TARGET.

#include <cstdio>
#include <cstdlib>

#include "harness/targets.h"

namespace {

// Set once by `LLVMFuzzerInitialize`, which does not return without a target, so the test function
// can dereference it unchecked.
const Brannoc::Fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("BRANNOC_FUZZ_TARGET");
    chosen = name ? Brannoc::Fuzz::FindTarget(name) : nullptr;
    if (chosen) return 0;
    std::fprintf(stderr, "Set BRANNOC_FUZZ_TARGET to one of:");
    // A `string_view` need not end in a null character, so the length is passed along with the
    // pointer.
    for (const Brannoc::Fuzz::Target& target : Brannoc::Fuzz::Targets())
        std::fprintf(stderr, " %.*s", static_cast<int>(target.name.size()), target.name.data());
    std::fprintf(stderr, "\n");
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // `Run` is found through the namespace of its `Target` argument.
    const Brannoc::Fuzz::Fault fault = Run(*chosen, {reinterpret_cast<const char*>(data), size});
    if (!fault) return 0;
    std::fprintf(stderr, "FAULT in %.*s: %s\n", static_cast<int>(chosen->name.size()), chosen->name.data(),
                 fault->c_str());
    // libFuzzer takes the abort as a crash and keeps the input that caused it.
    std::abort();
}
