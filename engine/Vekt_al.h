#pragma once
#include "engine/Shapes.h"

// Draws the vectors and points of the five vector algebra tasks from the random
// stream. The caller seeds and calls tasks 1 to k in order; each method writes only
// its out parameters.
class VektGenerator {
public:
    static void GenVektTask1(Vec3* a, Vec3* b);
    static void GenVektTask2(Vec3* a, Vec3* b); // a is projected on b
    static void GenVektTask3(Vec3* a, Vec3* b);
    static void GenVektTask4(Vec3* A, Vec3* B, Vec3* C); // the height is dropped from A
    static void GenVektTask5(Vec3* A, Vec3* B, Vec3* C, Vec3* D); // the height is dropped from apex A
};
