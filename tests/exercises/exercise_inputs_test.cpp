#include <set>
#include <string>

#include <gtest/gtest.h>

#include "exercises/exercise_inputs.h"

namespace exercises {
namespace {

// The worked layouts member by member, as the exercises' field figures were worked out: a value in a
// member its name does not name, or a worked value changed, shows here.
TEST(ExerciseInputs, WorkedLayoutsFillTheMembersTheirNamesName)
{
    LineInput m52;
    m52.xA = 5, m52.yA = 20, m52.xB = 3, m52.yB = 14, m52.xC = 8, m52.yC = 14, m52.xg = 2, m52.yg = 26;
    m52.U = 220, m52.r = 0.01, m52.rg = 0.01, m52.s = 0.5;
    EXPECT_EQ(Filled(LineFields, FindExercise(1)->workedExample), m52);

    BundledLineInput flat;
    flat.xA = -10, flat.yA = 20, flat.xB = 0, flat.yB = 20, flat.xC = 10, flat.yC = 20, flat.xg = 6, flat.yg = 27;
    flat.U = 400, flat.r = 0.01, flat.rg = 0.01, flat.s = 1, flat.d = 0.4;
    EXPECT_EQ(Filled(BundledLineFields, FindExercise(2)->workedExample), flat);
    flat.s = 0.5;
    EXPECT_EQ(Filled(BundledLineFields, FindExercise(3)->workedExample), flat);

    LineInput s24s;
    s24s.xA = 3, s24s.yA = 20, s24s.xB = 4, s24s.yB = 15, s24s.xC = -4, s24s.yC = 15, s24s.xg = 0, s24s.yg = 25;
    s24s.U = 220, s24s.r = 0.01, s24s.rg = 0.01, s24s.s = 1;
    EXPECT_EQ(Filled(LineFields, FindExercise(4)->workedExample), s24s);

    Exercise5Input d24s;
    d24s.xAR = 5, d24s.yAR = 20, d24s.xBR = 7, d24s.yBR = 16, d24s.xCR = 5, d24s.yCR = 12;
    d24s.xAL = -5, d24s.yAL = 20, d24s.xBL = -7, d24s.yBL = 16, d24s.xCL = -5, d24s.yCL = 12;
    d24s.xO = 0, d24s.yO = 25, d24s.U = 220, d24s.rF = 0.01, d24s.rO = 0.005, d24s.d = 0.5;
    EXPECT_EQ(Filled(Exercise5Fields, FindExercise(5)->workedExample), d24s);

    Exercise6Input fourCircuit;
    fourCircuit.x1A = 6, fourCircuit.y1A = 30, fourCircuit.x1B = 8, fourCircuit.y1B = 25;
    fourCircuit.x1C = 6, fourCircuit.y1C = 20;
    fourCircuit.x2A = 7, fourCircuit.y2A = 12, fourCircuit.x2B = 5, fourCircuit.y2B = 15;
    fourCircuit.x2C = 3, fourCircuit.y2C = 12;
    fourCircuit.xO = 4, fourCircuit.yO = 36;
    fourCircuit.U1 = 400, fourCircuit.U2 = 110, fourCircuit.r1 = 0.014, fourCircuit.r2 = 0.01;
    fourCircuit.rO = 0.008, fourCircuit.a = 0.4, fourCircuit.d = 0.5;
    EXPECT_EQ(Filled(Exercise6Fields, FindExercise(6)->workedExample), fourCircuit);
}

// Each input has a value in the worked layout, a name and a field of its own.
TEST(ExerciseInputs, NameEachInputOnceWithAFieldOfItsOwn)
{
    for (const Exercise& exercise : Exercises()) {
        SCOPED_TRACE(exercise.number);
        EXPECT_EQ(exercise.workedExample.size(), exercise.inputs.size());
        std::set<std::string_view> names;
        std::set<int> controls;
        for (const InputDescription& input : exercise.inputs) {
            EXPECT_TRUE(names.insert(input.name).second) << input.name;
            EXPECT_TRUE(controls.insert(input.control).second) << input.control;
            EXPECT_GE(input.control, 1001);
            EXPECT_NE(input.control, 1015) << "Wybierz";
            EXPECT_NE(input.control, 1016) << "the variant";
        }
    }
}

}  // namespace
}  // namespace exercises
