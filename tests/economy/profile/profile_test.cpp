/*
 * Drives the profile popups, the simulated leader board and the online row through a booted scene,
 * as a player would by clicking and typing. The editor hands its name and avatar to
 * PlayFabManager2, and restarts in between show what was really stored. The board cases change the
 * best score and read the places back from the row labels.
 */
#include "core/events/subject_controller.h"
#include "economy/profile/fake_leader_board.h"
#include "economy/profile/play_fab_manager2.h"
#include "economy/reward_source_test.h"
#include "engine/device/system.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {
namespace {

using ::testing::EndsWith;

// One node often plays several parts here: "Profile" is the popup, the label with the player's
// name and the button that opens the editor.
class ProfileTest : public RewardSourceTest {
protected:
    // The nodes are added before Boot, which starts the app with them in place.
    void SetUp() override {
        AddNode("Services", R"({"name": "Profiles", "components": {"PlayFabManager2": {}}})");
        AddNode("Dialogs", R"({"name": "Message", "active": false,
            "components": {"DialogMessage": {"txtMessage": ".", "btnMessageOk": "Answer"}, "Label": {}},
            "children": [{"name": "Answer", "components": {"ButtonWithText": {"button": "."}, "Button": {}}}]})");
        AddPopup(R"([
          {"name": "Profile", "components": {"PopupProfile": {"dependencies": ["."]}, "Label": {}, "Button": {},
             "DependencyPopupProfile": {"playerName": ".", "btnEdit": ["."]}}},
          {"name": "Editor", "components": {"PopupUpdateProfile": {
             "inputName": "Name", "btnUpdate": "Ok", "avatarSelects": ["Face0", "Face1"]}},
           "children": [
             {"name": "Name", "components": {"InputField": {}}}, {"name": "Ok", "components": {"Button": {}}},
             {"name": "Face0", "components": {"IndexPropertyChangeScript": {"btn": "."}, "Button": {}}},
             {"name": "Face1", "components": {"IndexPropertyChangeScript": {"btn": "."}, "Button": {}}}]},
          {"name": "Board", "components": {"PopupLeaderBoard_FakeDataGenerator": {"names1": ["A"], "names2": ["b"]},
             "PopupLeaderBoard_Fake": {"fakeDataGenerator": ".", "viewFirsts": ["Row"],
                                       "leaderBoard": {"container": ".", "prefabs": ["Row"]}}},
           "children": [{"name": "Row", "components": {"LeaderBoardItemView_Fake": {"rank": ["."]},
                                                       "IndexBindingTextChange": {"textMesh": "."}, "Label": {}}}]}])");
        Boot();
    }

    static void OpenEditor() {
        Open("PopupProfile");
        Click("Profile");
    }
    static void Submit(const std::string& name) {
        Find<InputField>("Name")->SetText(name);
        Click("Ok");
    }
};

TEST_F(ProfileTest, NameAndAvatarSurviveARestartAndARenameKeepsTheAvatar) {
    OpenEditor();
    // A player without a chosen name gets one that ends in the first ten characters of the device
    // id.
    EXPECT_THAT(Text("Profile"), EndsWith(System::DeviceId().substr(0, 10)));
    Click("Face1");
    // Only letters and digits of the plain alphabet remain: the accented letter, the space and the
    // exclamation mark are dropped, leaving "Zo9".
    Submit("Zoé 9!");
    EXPECT_EQ(Text("Profile"), "Zo9");

    KillAtOnce();
    OpenEditor();
    EXPECT_EQ(Find<InputField>("Name")->Text(), "Zo9");
    // No face is clicked this time, so the avatar 1 checked below can only come from the earlier
    // save.
    Submit("Max");
    KillAtOnce();
    EXPECT_EQ(PlayFabManager2::Current()->GetPlayerDisplayName(), "Max");
    EXPECT_EQ(PlayFabManager2::Current()->AvatarInGame(), 1);
}

TEST_F(ProfileTest, TheEditorExplainsWhatItRefusesAndHoldsAdsOnlyWhileItIsOpen) {
    OpenEditor();
    SubjectController::GlobalError().Publish(0);
    EXPECT_EQ(Text("Message"), "Name not available");
    // The lengths lie just outside what is accepted at either end. As a refused name leaves the
    // editor open, the ads check that follows still sees it showing.
    for (const auto& [length, message] :
         {std::pair(0, "Cannot input empty name"), std::pair(1, "Name must be more than 2 character"),
          std::pair(21, "Name must be less than 20 character")}) {
        Submit(std::string(length, 'a'));
        EXPECT_EQ(Text("Message"), message);
    }

    EXPECT_TRUE(AdsManager::AppLeaving());
    Find<BasePopup>("Editor")->Close();
    RunFrames(2);
    EXPECT_FALSE(AdsManager::AppLeaving());
}

TEST_F(ProfileTest, TheSimulatedBoardShowsTenRowsRoundThePlayerEachTime) {
    const Ref<Node> board = NodeNamed("Board");
    const auto generator = board->GetComponent<PopupLeaderBoard_FakeDataGenerator>();
    generator->LogCustom();
    const int tieWithTheFiftieth = generator->leaderBoard.at(50).score;

    // Places count from 0. A best score of 0 gives rows 91 to 100, an unbeatable one gives 0 to 9,
    // and a tie with entry 50 gives 45 to 54, which keeps that entry inside the window.
    for (const auto& [best, firstPlace] : {std::pair(0, 91), std::pair(99999, 0), std::pair(tieWithTheFiftieth, 45)}) {
        PlayerData().bestScore.Set(best);
        RunSeconds(1.1f);
        Open("PopupLeaderBoard_Fake");
        // The board node has no label of its own, so the labels found belong to rows.
        const auto places = board->GetComponentsInChildren<Label>();
        ASSERT_EQ(Count(places), 10);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(places[i]->text, std::to_string(firstPlace + i));
    }
}

TEST_F(ProfileTest, AnOnlineRowIsThePlayersOnlyWhenBothRankAndNameMatch) {
    PlayFabManager2::Current()->UpdateDisplayName("Max");
    Load(
        R"({"name": "Online", "components": {"LeaderBoardItemView": {"isCurrent": ["."]}, "ToggleScriptSetActive": {}}})");
    // The first two cases each get one of rank and name wrong, so neither can be enough alone.
    for (const auto& [rank, name, isPlayer] :
         {std::tuple(1, "Max", false), std::tuple(0, "Eve", false), std::tuple(0, "Max", true)}) {
        Find<LeaderBoardItemView>("Online")->SetData("no number", rank, name, 0);
        EXPECT_EQ(Find<ToggleScript>("Online")->CurrentValue(), isPlayer);
    }
}

}  // namespace
}  // namespace Orvik
