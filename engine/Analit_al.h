#pragma once
#include "engine/Shapes.h"

// Generators of the analytic geometry tasks. Each draws its task's numbers from the
// stream (the caller seeds it and runs tasks 1 to k in order) and writes them
// through its out pointers; the instance is never used.
class AnalitGenerator {
public:
    static void GenAnalitTask1(PlaneCoeffs* P, Vec3* M);
    static void GenAnalitTask2(PlaneCoeffs* P1, PlaneCoeffs* P2);
    static void GenAnalitTask3(Vec3* linePoint, PlaneCoeffs* P, Vec3* lineDir);
    static void GenAnalitTask4(Vec3* M, Vec3* linePoint, Vec3* lineDir, Vec3* K);
    static void GenAnalitTask5(Vec3* M, PlaneCoeffs* P);
    static void GenAnalitTask6(Vec3* l1Point, Vec3* l1Dir, Vec3* l2Point, Vec3* l2Dir);
    static void GenAnalitTask7(Vec3* M, Vec3* linePoint, Vec3* lineDir);
};
