/*
 * Follows the attribution controller from launch to what reaches the other services: one user id
 * shared by all of them, and conversion data passed on as an analytics event. The local back end
 * supplies the conversion data, so a test sets it before Start. The last test calls
 * ReadConversionData directly to check its limits.
 */
#include "sdk/attribution/app_flyer_controller.h"

#include "platform/local/local_attribution.h"
#include "sdk/attribution/conversion_data.h"
#include "sdk/services_test.h"

namespace Orvik {
namespace {

class AppFlyerControllerTest : public ServicesTest {
protected:
    static Platform::LocalAttribution& Backend() { return Services::GetAs<Attribution, Platform::LocalAttribution>(); }
};

TEST_F(AppFlyerControllerTest, EveryBackEndGetsTheSameLastingUserIdAndTheKeyIsNeverLogged) {
    Start();
    RunSeconds(4);
    const std::string id = Backend().CurrentSetup().customerUserId;
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9]{13}-[A-Za-z0-9]{24}"));
    EXPECT_THAT(Sent("user_id", Channel::user), ElementsAre(HasSubstr(id)));
    EXPECT_THAT(Sent("user_id", Channel::crash), ElementsAre(HasSubstr(id)));
    // The scene holds this key with spaces around and inside it, and all of them are removed
    // before the set-up.
    EXPECT_EQ(Backend().CurrentSetup().developerKey, "secretKey1");
    EXPECT_EQ(Log::CountOf("secret"), 0);

    Restart();
    Start();
    EXPECT_EQ(Backend().CurrentSetup().customerUserId, id);
}

TEST_F(AppFlyerControllerTest, ConversionDataIsSentOncePerInstall) {
    Backend().conversionData = R"({"clickid":"c","af_sub1":3,"gone":null,"http_referrer":true})";
    Start();
    // A second delivery in the same run adds no event. In the first, null is dropped and 3 and
    // true become the texts "3" and "True".
    Kernel::Resolve<AppFlyerController>().OnConversionDataSuccess(R"({"second":1})");
    RunSeconds(4);
    EXPECT_THAT(Sent("af_conversion_data"), ElementsAre(R"({"http_referrer":"True","af_sub1":"3","clickid":"c"})"));

    Restart();
    Start();
    RunSeconds(4);
    EXPECT_THAT(Sent("af_conversion_data"), IsEmpty());
}

TEST_F(AppFlyerControllerTest, MalformedConversionDataIsIgnored) {
    Backend().conversionData = R"({"af_status": )";
    Start();
    RunSeconds(4);
    EXPECT_THAT(Sent("af_conversion_data"), IsEmpty());
    // A valid JSON array is refused as well, since only an object has keys to read.
    EXPECT_FALSE(ReadConversionData("[1]"));
}

TEST(ConversionDataTest, OnlyWhatFitsIntoAnEventIsKept) {
    // The 50,000 nested arrays must be passed over without exhausting the stack.
    const std::string nested = std::string(50'000, '[') + std::string(50'000, ']');
    std::string json = fmt::format(R"({{"af_sub1":"x","long":"{}","deep":{})", std::string(101, 'x'), nested);
    for (int i = 0; i < 30; ++i) json += fmt::format(R"(,"k{}":"v")", i);

    const auto kept = ReadConversionData(json + "}").value();
    // The 101-character text and the nested value are left out, and the 30 short entries are cut
    // to 25, k0 to k24. That leaves no room for af_sub1, although it comes first in the text.
    ASSERT_EQ(Count(kept), 25);
    EXPECT_EQ(kept.front().key, "k0");
    EXPECT_EQ(kept.back().key, "k24");
}

}  // namespace
}  // namespace Orvik
