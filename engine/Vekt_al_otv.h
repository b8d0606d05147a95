#pragma once
#include "engine/Shapes.h"

// Answers of the five vector algebra tasks. Each method first replays its task's
// generator, so it leaves the random state where the generator does. Fractions come
// back unreduced as num / den; lengths are integer parts.
class VektSolver {
public:
    static void SolveVektTask1(std::int32_t* num, std::int32_t* den); // cos phi = a.b / (|a| |b|)
    static void SolveVektTask2(std::int32_t* num, std::int32_t* den); // projection a.b / |b|
    static void SolveVektTask3(Vec3* c, std::int32_t* lenC);          // c = a x b; unit vector c / lenC
    static void SolveVektTask4(std::int32_t* num, std::int32_t* den); // height |BC x BA| / |BC|

    // Height |(CB, CD, CA)| / |CB x CD|. When B, C and D lie on one line the pyramid has
    // no height: num and den both come back 0 (den is 0 in no other case) and
    // *collinearBase, if asked for, true. Nothing is divided here.
    static void SolveVektTask5(std::int32_t* num, std::int32_t* den, bool* collinearBase = nullptr);
};
