#pragma once

// The worked layouts of the six exercises, whose field figures are known, as the exercises describe them
// (exercises/exercise_inputs.h).

#include "exercises/exercise1.h"
#include "exercises/exercise2.h"
#include "exercises/exercise3.h"
#include "exercises/exercise4.h"
#include "exercises/exercise5.h"
#include "exercises/exercise6.h"
#include "exercises/exercise_inputs.h"

namespace exercises::test {

template <typename Input>
Input WorkedExample(int exercise, InputFields<Input> fields)
{
    return Filled(fields, FindExercise(exercise)->workedExample);
}

// M52 double circuit, right side as entered.
inline Exercise1Input M52Example()
{
    return WorkedExample(1, LineFields);
}

// A flat single circuit with bundles 0.4 m apart; exercises 2 (Y52) and 3 (U45P) share it but for the
// distance between calculation points.
inline Exercise2Input Y52Example()
{
    return WorkedExample(2, BundledLineFields);
}

inline Exercise3Input U45PExample()
{
    return WorkedExample(3, BundledLineFields);
}

inline Exercise4Input S24SExample()
{
    return WorkedExample(4, LineFields);
}

// D24S with both circuits entered as mirror images of each other.
inline Exercise5Input D24SExample()
{
    return WorkedExample(5, Exercise5Fields);
}

// M52 carrying a 400 kV line with triangular bundles above a 110 kV line.
inline Exercise6Input FourCircuitExample()
{
    return WorkedExample(6, Exercise6Fields);
}

}  // namespace exercises::test
