/*
 * Checks the looping carousel, the snapping pager and the paginator by swiping, tapping and
 * setting pages. The fixture loads one scene that holds both the carousel and the pager, and tells
 * them apart by the height at which a swipe is made. Offer and Page then reduce the screen to a
 * short string of what stands in the middle and which dots are lit, so a single comparison covers
 * position and dots together. Movements take time, so the tests let it pass before they compare.
 */
#include "core/events/subject_controller.h"
#include "support/framework/framework_test.h"
#include "ui/lists/carousel.h"
#include "ui/lists/displayable.h"
#include "ui/pagers/paginator.h"
#include "ui/pagers/snap_2d_scroll_rect.h"

namespace Orvik {

// An offer that a test can withdraw. The flag alone tells nobody of the change, which is why
// SellOut also publishes an event.
class SampleOffer : public BaseFrameworkView, public IDisplayable {
public:
    bool inStock = true;

    bool IsDisplayable() const override { return inStock; }

    ENGINE_TYPE(SampleOffer, BaseFrameworkView, ())
};

ENGINE_REGISTER(SampleOffer);

namespace {

class PagersTest : public FrameworkTest {
protected:
    static constexpr float kCarouselY = 740;
    static constexpr float kPagerY = 330;

    PagersTest() {
        Boot();
        Scenes::Load("pagers.json");
        carousel = Find<SnapScrollRectLoopInfinitive>();
        pager = Find<Snap2DScrollRect>();
    }

    void Swipe(float y, float pixels) {
        Drag({270, y}, {270 + pixels, y});
        // The second after the drag gives the snap time to come to rest.
        RunSeconds(1);
    }

    /// Those of the nodes that are shown in the middle of the screen, then the dots that are lit: "Gems 1".
    static std::string InMiddle(const std::vector<Ref<Node>>& nodes, std::string_view dots) {
        std::string seen;
        for (const Ref<Node>& node : nodes) {
            // Measuring in the space of "Pagers" makes the limit of 1 independent of how the
            // screen is scaled.
            const float offset = NodeNamed("Pagers")->InverseTransformPoint(node->Position()).x;
            if (node->ActiveInHierarchy() && std::abs(offset) < 1) seen += node->name;
        }
        for (const Ref<Node>& dot : NodeNamed(dots)->Children()) {
            if (dot->GetComponent<ToggleScript>()->CurrentValue()) seen += fmt::format(" {}", dot->SiblingIndex());
        }
        return seen;
    }
    static std::string Offer() {
        return InMiddle({NodeNamed("Coins"), NodeNamed("Gems"), NodeNamed("Chest")}, "CarouselDots");
    }
    static std::string Page() { return InMiddle(NodeNamed("Pages")->Children(), "PagerDots"); }

    static void SellOut(std::string_view offer) {
        // The stock has to change before the event goes out, because listeners look at the offers
        // when it reaches them.
        Find<SampleOffer>(offer)->inStock = false;
        SubjectController::InAppPurchasedEvent().Publish(0);
    }

    Ref<SnapScrollRectLoopInfinitive> carousel;
    Ref<Snap2DScrollRect> pager;
};

TEST_F(PagersTest, TheCarouselLoopsSnapsAndLightsItsDots) {
    RunSeconds(1);
    Shot(std::filesystem::path(testing::TempDir()) / "pagers.png");
    // Six views serve three offers. They are listed by their distance from the middle round the
    // ring, the following one before the preceding one: 0, then 1 and 5, then 2 and 4, then 3.
    EXPECT_THAT(carousel->GetCentered(), testing::ElementsAre(0, 1, 5, 2, 4, 3));

    // A swipe of 30 falls back, 80 moves one offer on, and 220 still moves just one. Negative
    // distances go forward, and both directions cross the join between Chest and Coins.
    const std::pair<float, std::string> swipes[] = {
        {-30, "Coins 0"}, {-80, "Gems 1"},   {-220, "Chest 2"}, {-80, "Coins 0"}, {-80, "Gems 1"},
        {-80, "Chest 2"}, {-220, "Coins 0"}, {80, "Chest 2"},   {220, "Gems 1"},
    };
    for (const auto& [pixels, seen] : swipes) {
        Swipe(kCarouselY, pixels);
        EXPECT_EQ(Offer(), seen) << pixels;
    }
    EXPECT_EQ(carousel->content->AnchoredPosition().x, 300);
}

TEST_F(PagersTest, TheCarouselAdvancesByItselfUnlessItIsTouched) {
    RunSeconds(4);
    EXPECT_EQ(Offer(), "Gems 1");
    // Too short to change the offer, but it restarts the waiting time. Counting the second inside
    // Swipe, Gems is still there after 2.8 seconds and has given way after 3.8.
    Swipe(kCarouselY, 30);
    RunSeconds(1.8f);
    EXPECT_EQ(Offer(), "Gems 1");
    RunSeconds(1);
    EXPECT_EQ(Offer(), "Chest 2");
}

TEST_F(PagersTest, SoldOutOffersLeaveTheCarousel) {
    RunFrames();
    SellOut("Coins");
    // Gems moves into the middle and takes over dot 0, as the dots count the offers that remain.
    EXPECT_EQ(Offer(), "Gems 0");
    Swipe(kCarouselY, -80);
    EXPECT_EQ(Offer(), "Chest 1");
    SellOut("Chest");
    Swipe(kCarouselY, -220);
    // A single remaining offer has no lit dot and stays in place when swiped.
    EXPECT_EQ(Offer(), "Gems");
    SellOut("Gems");
    Swipe(kCarouselY, -80);
    RunSeconds(4);
    // With nothing left to show, neither a swipe nor the automatic advance may bring an offer
    // back.
    EXPECT_EQ(Offer(), "");
}

TEST_F(PagersTest, ARingOfOddOrEvenLengthVisitsEverySlotInTurn) {
    // A long interval keeps the automatic advance from adding steps of its own to those counted
    // below.
    carousel->autoNext = 100;
    for (const auto [count, views] : {std::pair(5, 5), {9, 6}, {10, 5}}) {
        carousel->nInit = count;
        carousel->nActive = views;
        carousel->Populate(SnapScrollRectLoopInfinitive::kEveryView);
        // Pre raises the centred index by one, and as many steps as there are views lead back to
        // 0. With six views the sequence is 1, 2, 3, 4, 5, 0.
        for (int step = 1; step <= views; ++step) {
            carousel->Pre();
            RunSeconds(0.7f);
            EXPECT_EQ(carousel->GetCentered().front(), step % views);
            EXPECT_EQ(carousel->Current(), step % views);
        }
    }
}

TEST_F(PagersTest, ThePagerSnapsAndAPageScrollsOnlyUpAndDown) {
    RunFrames();
    Swipe(kPagerY, -40);
    EXPECT_EQ(Page(), "Page0 0");
    EXPECT_FALSE(CanTap("Previous"));
    Swipe(kPagerY, -80);
    EXPECT_EQ(Page(), "Page1 1");

    const Ref<Node> picture = NodeNamed("Page1")->Find("Picture");
    // The drag goes 70 sideways but 120 upwards, so it must scroll the page's own content and
    // leave the pager where it is.
    Drag({270, kPagerY}, {200, kPagerY + 120});
    RunSeconds(1);
    EXPECT_EQ(Page(), "Page1 1");
    EXPECT_GT(picture->AnchoredPosition().y, 200);
    Swipe(kPagerY, -120);
    EXPECT_EQ(Page(), "Page2 2");

    Tap("Next");
    // Tapped again without waiting, so the second step starts while the first is still moving.
    // Both must count, from page 2 to page 4.
    Tap("Next");
    RunSeconds(1);
    EXPECT_EQ(Page(), "Page4 4");
    EXPECT_FALSE(CanTap("Next"));
}

TEST_F(PagersTest, ALoopingPagerGoesRoundBothWaysWithoutAJump) {
    pager->infinitive = true;
    RunSeconds(1);
    int page = 0;
    // The walk goes back over the join to Page4, forward eight pages across it twice to Page2, and
    // back four across it to Page3.
    for (const int step : {-1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1}) {
        const std::string before = fmt::format("Page{}", page);
        // Adding 5 keeps the remainder from going negative when stepping back from page 0.
        page = (page + step + 5) % 5;
        pager->currentPage.Set(pager->currentPage.Value() + step);
        // Straight after the change the old page must still be in the middle; a jump to the other
        // end of the row would show here.
        EXPECT_THAT(Page(), testing::StartsWith(before));
        RunSeconds(0.6f);
        EXPECT_EQ(Page(), fmt::format("Page{0} {0}", page));
    }
}

TEST_F(PagersTest, ALoopOfTooFewPagesStillComesToRest) {
    pager->infinitive = true;
    // Two of the five pages remain, and the loop below then leaves one and finally none.
    for (const char* page : {"Page4", "Page3", "Page2"}) NodeNamed(page)->SetActive(false);
    RunFrames();
    Swipe(kPagerY, -120);
    EXPECT_EQ(Page(), "Page1 1");

    for (const char* page : {"Page1", "Page0"}) {
        NodeNamed(page)->SetActive(false);
        // The pager has to take stock of its pages again after one is hidden, before Next is asked
        // to move.
        pager->Init();
        pager->Next();
        RunSeconds(1);
        EXPECT_EQ(pager->RealCurrentPage(), 0);
    }
}

using PaginatorTest = FrameworkTest;

TEST_F(PaginatorTest, SwipesThroughANestedListAndButtonsTurnThePages) {
    Boot();
    Scenes::Load("equipment.json");
    const auto paginator = Find<Paginator>();
    RunFrames();
    // The columns are the drag distance, the expected page and the container's position. A drag of
    // 30 is too short, 200 backwards finds no page before the first, and the second drag of 80
    // finds none after the last.
    const std::tuple<float, int, float> swipes[] = {{-30, 0, 540}, {200, 0, 540}, {-80, 1, -540}, {-80, 1, -540}};
    for (const auto& [pixels, page, x] : swipes) {
        Drag({270, 480}, {270 + pixels, 480});
        RunSeconds(1);
        EXPECT_EQ(paginator->Current(), page) << pixels;
        EXPECT_EQ(paginator->container->AnchoredPosition().x, x) << pixels;
        EXPECT_TRUE(paginator->pages.at(page)->IsCurrent());
    }
    Tap("RingsTab");
    RunSeconds(1);
    EXPECT_EQ(paginator->container->AnchoredPosition().x, 540);

    paginator->startIndex = {1, true};
    // The start index takes effect when the component is enabled. No time passes before the check,
    // so the container must be placed at once and not slide there.
    paginator->SetEnabled(false);
    paginator->SetEnabled(true);
    EXPECT_EQ(paginator->container->AnchoredPosition().x, -540);
}

}  // namespace
}  // namespace Orvik
