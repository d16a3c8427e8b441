/*
 * Checks the strict parsing of number lists and maps from text, and the forms of day numbers and
 * generated identifiers.
 */
#include "core/utilities/sdk_extensions.h"
#include "core/utilities/serialization_extensions.h"
#include "foundation/prelude.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using testing::MatchesRegex;
using SdkUtilitiesTest = WorldTest;

TEST_F(SdkUtilitiesTest, TextsOfListsAndMapsAreReadStrictly) {
    using namespace OrvikSerializationExtensions;
    EXPECT_EQ(ToString(ListFloatFromString("1.5, -2")), "1.5,-2");
    EXPECT_EQ(DictIntFromString("1:10,2:20"), (std::map<int, int>{{1, 10}, {2, 20}}));
    // In turn: a repeated key, an entry without a value, a value that is no number, and an empty
    // entry after the last comma.
    for (const char* bad : {"1:10,1:20", "1", "1:x", "1:2,"}) EXPECT_THROW(DictIntFromString(bad), DataError) << bad;
    EXPECT_EQ(RemoveWhiteSpace(" keys \t\n"), "keys");
}

TEST_F(SdkUtilitiesTest, DaysAndIdentifiersHaveTheirForms) {
    // Thirty years of 365 days plus the 7 leap days from 1972 to 1996 make 10957.
    EXPECT_EQ(SdkExtenstions::GetEpochDate(Vec3Int(1, 1, 2000)), 10957);
    EXPECT_EQ(SdkExtenstions::GetEpochDate(DateTime(1970, 1, 2, 23, 59)), 1);
    EXPECT_THAT(VostrelExtenstions::GetAdmobTestDeviceID(), MatchesRegex("[0-9a-f]{32}"));

    // The clock is fixed because the identifier begins with the current time in milliseconds.
    WallClock::Set(DateTime::UnixEpoch().AddSeconds(1'700'000'000), {});
    EXPECT_THAT(Korrin::Util::generateKorrinUserID(), MatchesRegex("1700000000000-[A-Za-z0-9]{24}"));
}

}  // namespace
}  // namespace Orvik
