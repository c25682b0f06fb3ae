#pragma once

// The worked layouts of the six exercises, whose field figures are known, as the exercises describe them
// (tasks/exercise_inputs.h).

#include "tasks/exercise_inputs.h"
#include "tasks/task1.h"
#include "tasks/task2.h"
#include "tasks/task3.h"
#include "tasks/task4.h"
#include "tasks/task5.h"
#include "tasks/task6.h"

namespace tasks::test {

template <typename Input>
Input WorkedExample(int exercise, InputFields<Input> fields)
{
    return Filled(fields, FindExercise(exercise)->workedExample);
}

// M52 double circuit, right side as entered.
inline Task1Input M52Example()
{
    return WorkedExample(1, LineFields);
}

// A flat single circuit with bundles 0.4 m apart; exercises 2 (Y52) and 3 (U45P) share it but for the
// distance between calculation points.
inline Task2Input Y52Example()
{
    return WorkedExample(2, BundledLineFields);
}

inline Task3Input U45PExample()
{
    return WorkedExample(3, BundledLineFields);
}

inline Task4Input S24SExample()
{
    return WorkedExample(4, LineFields);
}

// D24S with both circuits entered as mirror images of each other.
inline Task5Input D24SExample()
{
    return WorkedExample(5, Exercise5Fields);
}

// M52 carrying a 400 kV line with triangular bundles above a 110 kV line.
inline Task6Input FourCircuitExample()
{
    return WorkedExample(6, Exercise6Fields);
}

}  // namespace tasks::test
