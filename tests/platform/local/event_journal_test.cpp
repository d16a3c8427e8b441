/*
 * Writes events to the journal and reads the file itself, to check that it stays one line per
 * event, is kept across restarts and is bounded in size.
 */
#include "platform/local/event_journal.h"

#include "support/engine/world_test.h"

namespace Platform {
namespace {

using EventJournalTest = Engine::WorldTest;

void Record(std::string name, std::string text) {
    EventJournal::Current().Record(EventJournal::Channel::analytics, std::move(name), {{"text", std::move(text)}});
}

TEST_F(EventJournalTest, EachEventIsOneLineWhateverItsTextAndLaterRunsAppend) {
    // A line break and a byte that is not valid UTF-8 must both be stored without splitting or
    // losing the line.
    Record("first", "two\nlines \xFF");
    Restart();
    Record("second", "");

    std::ifstream file(dataFolder / EventJournal::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_THAT(lines,
                ::testing::ElementsAre(::testing::HasSubstr(R"("name":"first","parameters":{"text":"two\nlines )"),
                                       ::testing::HasSubstr("second")));
}

TEST_F(EventJournalTest, TheFileNeverOutgrowsItsBound) {
    for (int event = 0; event < 25; ++event) {
        // 25 events of a tenth of the bound overfill it more than twice. The restart comes when
        // the file is nearly full, so the new run must take the existing size into account.
        if (event == 8) Restart();
        Record("large", std::string(EventJournal::kMaxFileBytes / 10, 'x'));
        EXPECT_LE(std::filesystem::file_size(dataFolder / EventJournal::kFileName), EventJournal::kMaxFileBytes);
    }
}

}  // namespace
}  // namespace Platform
