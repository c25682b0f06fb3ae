#pragma once

// The worked layouts of the six exercises, whose field figures are known.

#include "tasks/task1.h"
#include "tasks/task2.h"
#include "tasks/task3.h"
#include "tasks/task4.h"
#include "tasks/task5.h"
#include "tasks/task6.h"

namespace tasks::test {

// M52 double circuit, right side as entered.
inline Task1Input M52Example()
{
    Task1Input in;
    in.xA = 5, in.yA = 20, in.xB = 3, in.yB = 14, in.xC = 8, in.yC = 14, in.xg = 2, in.yg = 26;
    in.U = 220, in.r = 0.01, in.rg = 0.01, in.s = 0.5;
    return in;
}

// A flat single circuit with bundles 0.4 m apart; exercises 2 (Y52) and 3 (U45P) share it.
inline BundledLineInput FlatBundledExample(double s)
{
    BundledLineInput in;
    in.xA = -10, in.yA = 20, in.xB = 0, in.yB = 20, in.xC = 10, in.yC = 20, in.xg = 6, in.yg = 27;
    in.U = 400, in.r = 0.01, in.rg = 0.01, in.s = s, in.d = 0.4;
    return in;
}

inline Task2Input Y52Example()
{
    return FlatBundledExample(1.0);
}

inline Task3Input U45PExample()
{
    return FlatBundledExample(0.5);
}

inline Task4Input S24SExample()
{
    Task4Input in;
    in.xA = 3, in.yA = 20, in.xB = 4, in.yB = 15, in.xC = -4, in.yC = 15, in.xg = 0, in.yg = 25;
    in.U = 220, in.r = 0.01, in.rg = 0.01, in.s = 1;
    return in;
}

// D24S with both circuits entered as mirror images of each other.
inline Task5Input D24SExample()
{
    Task5Input in;
    in.xAR = 5, in.yAR = 20, in.xBR = 7, in.yBR = 16, in.xCR = 5, in.yCR = 12;
    in.xAL = -5, in.yAL = 20, in.xBL = -7, in.yBL = 16, in.xCL = -5, in.yCL = 12;
    in.xO = 0, in.yO = 25, in.U = 220, in.rF = 0.01, in.rO = 0.005, in.d = 0.5;
    return in;
}

// M52 carrying a 400 kV line with triangular bundles above a 110 kV line.
inline Task6Input FourCircuitExample()
{
    Task6Input in;
    in.x1A = 6, in.y1A = 30, in.x1B = 8, in.y1B = 25, in.x1C = 6, in.y1C = 20;
    in.x2A = 7, in.y2A = 12, in.x2B = 5, in.y2B = 15, in.x2C = 3, in.y2C = 12;
    in.xO = 4, in.yO = 36;
    in.U1 = 400, in.U2 = 110, in.r1 = 0.014, in.r2 = 0.01, in.rO = 0.008, in.a = 0.4, in.d = 0.5;
    return in;
}

}  // namespace tasks::test
