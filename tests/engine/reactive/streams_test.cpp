/*
 * Checks the reactive streams where subscribers interfere with them: disposing, adding, throwing,
 * setting values or destroying the source during delivery. Values and completions are noted in one
 * shared list, so the list shows both what arrived and in which order. Offsets of 100, 200 and 300
 * tell subscribers apart: 201 is the value 1 as seen by the second.
 */
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Streams : public WorldTest {
protected:
    auto Note(int offset = 0) {
        return [this, offset](int value) { seen.push_back(value + offset); };
    }
    // For callbacks without an argument, such as completions; it notes the fixed number.
    Action NoteOnly(int value) {
        return [this, value] { seen.push_back(value); };
    }

    Subject<int> subject;
    std::vector<int> seen;
};

TEST_F(Streams, ASubscriberMayRemoveTheNextAddAnotherAndThrow) {
    Subscription next;
    subject.Take(1).Subscribe([&] {
        next.Dispose();
        subject.Subscribe(Note(300));
        throw std::runtime_error("as asked");
    });
    next = subject.Subscribe(Note(100));
    subject.Subscribe(Note(200));

    subject.Publish(1);
    subject.Publish(2);
    // The 100 is absent because it was disposed before its turn. The subscriber added during the
    // first delivery only gets the second value, and the exception doesn't keep 201 from arriving.
    EXPECT_THAT(seen, ElementsAre(201, 202, 302));
    expectedExceptions = 1;
}

TEST_F(Streams, AValueSetByItsOwnSubscriberEndsAsTheNewerOneForEveryone) {
    Reactive<int> value(1);
    value.Where([](int v) { return v > 10; }).Subscribe([&] { value.Set(10); });
    value.Subscribe(Note());
    // Setting an equal value tells nobody.
    value.Set(1);
    value.Set(99);
    // The first subscriber replaces 99 by 10 during delivery, so the second is never given the
    // outdated 99.
    EXPECT_THAT(seen, ElementsAre(1, 10));
}

TEST_F(Streams, ASubscriberMayDestroyItsSubject) {
    auto doomed = std::make_unique<Subject<int>>();
    doomed->Subscribe([&] { doomed.reset(); });
    const Subscription last = doomed->Subscribe(Note());
    doomed->Publish(1);
    // The delivery under way still reaches the remaining subscriber, although its subject is
    // already gone.
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(last.IsActive());
}

TEST_F(Streams, AHandleEndsWithEitherOfItsGroupsAndAGroupCanBeReused) {
    SubscriptionGroup game;
    SubscriptionGroup screen;
    subject.Subscribe(Note(100)).AddTo(game).AddTo(screen);
    game.Clear();
    subject.Subscribe(Note(200)).AddTo(game);
    subject.Publish(1);
    EXPECT_THAT(seen, ElementsAre(201));
    EXPECT_EQ(screen.ActiveCount(), 0);
}

TEST_F(Streams, UntilDisabledCompletesAtTheNextDisabling) {
    const Ref<Component> owner = Make<Component>();
    // Being disabled at the start doesn't complete the stream; it takes a change from enabled to
    // disabled, and hiding the node counts as one.
    owner->SetEnabled(false);
    subject.TakeUntilDisabled(*owner).Subscribe(Note(), NoteOnly(-1));
    subject.Publish(1);
    owner->SetEnabled(true);
    owner->GetNode().SetActive(false);
    subject.Publish(2);
    EXPECT_THAT(seen, ElementsAre(1, -1));
}

TEST_F(Streams, APerFrameStreamTicksOnceAFrameAtAnyScaleUntilItsOwnerIsDestroyedNotHidden) {
    Time::SetScale(0);
    const Ref<Component> owner = Make<Component>();
    EveryFrame().TakeUntilDestroyed(*owner).Subscribe(Note(), NoteOnly(-1));
    EXPECT_THAT(seen, ElementsAre());
    RunFrames(3);
    owner->GetNode().SetActive(false);
    RunFrames();
    owner->GetNode().Destroy();
    RunFrames(2);
    // Hidden, the owner still lets tick 3 through. Destruction waits for the end of the frame, so
    // tick 4 comes before the completion, and the last frame adds nothing.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, -1));
}

TEST_F(Streams, CompletionsAreColdAndEmptyOnesFinishInsideSubscribe) {
    Completion::All({}).Then(Completion::Sequence({})).Subscribe(NoteOnly(0));
    EXPECT_THAT(seen, ElementsAre(0));

    const Completion both = Completion::All({Completion::When(subject.Take(1)), Completion::When(TimerStream(1))});
    const Completion work = both.Then(NoteOnly(1));
    // Nobody has subscribed to the work yet, so this value is lost and doesn't count towards it.
    subject.Publish(7);
    work.Subscribe(NoteOnly(2));
    work.Subscribe(NoteOnly(3)).Dispose();
    RunSeconds(2);
    EXPECT_THAT(seen, ElementsAre(0));
    subject.Publish(7);
    // The timer ended long ago, and the value was the last thing awaited. The disposed run leaves
    // no trace: neither a 3 nor a second 1.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_FALSE(subject.HasSubscribers());
}

}  // namespace
}  // namespace Engine
