#pragma once

#include "binding/sources/property_writers.h"
#include "foundation/grid/point_parameter.h"
#include "foundation/records/int_records.h"

/// Tools that move the player's progress about.

namespace Engine {
class InputField;
}

namespace Orvik {

/// The button on its node makes the next check of the day begin a new one.
class NewDayTestButton : public Component {
protected:
    void OnFirstRun() override;

    ENGINE_TYPE(NewDayTestButton, Component, ())
};

/// The button on its node deletes the preferences. The save files stay.
class DeleteDataButton : public Component {
protected:
    void OnFirstRun() override;

    ENGINE_TYPE(DeleteDataButton, Component, ())
};

/// The button on its node starts the level whose index is typed or, without a field, the current one plus `add`.
class PlayLevelButton : public BaseFrameworkView {
public:
    Ref<InputField> inputField;
    int add = 0;

protected:
    void Register() override;

private:
    void Play() const;

    ENGINE_TYPE(PlayLevelButton, BaseFrameworkView, (inputField, add))
};

class GameTest : public BaseFrameworkView {
public:
    int score = 0;
    int bestScore = 0;
    std::vector<IndexPropertySourceSetter> setters;
    PointParameter pointParameter;
    int test = 0;

    /// Sets the scores and the values, and loses the board a second later.
    void TestGameLose();

    ENGINE_TYPE(GameTest, BaseFrameworkView, (score, bestScore, setters, pointParameter, test))
};

class TestFillQuestScript : public BaseFrameworkView {
public:
    /// The key and the amount.
    IntInt quest;

    void Fill();

    ENGINE_TYPE(TestFillQuestScript, BaseFrameworkView, (quest))
};

}  // namespace Orvik
