#pragma once
#include "engine/Shapes.h"

// The draws of the five vector algebra tasks. Generators, solvers and checkers all go
// through these functions, so a replay makes exactly the generator's calls of rand()
// and meets the numbers the student was shown.
namespace vekt {

struct VectorPair {
    Vec3 a{}, b{};
};
struct Triangle {
    Vec3 A{}, B{}, C{};
};
struct Pyramid {
    Vec3 A{}, B{}, C{}, D{};
};

VectorPair DrawTask1(); // a from LenTable9A, b from LenTable9B
VectorPair DrawTask2(); // a with components 0..9 signed, b from LenTable18
VectorPair DrawTask3(); // two independent combinations of vectors orthogonal to a table vector
Triangle DrawTask4();   // C - B and A - B built from a row of the pair tables
Pyramid DrawTask5();    // base BCD spanned from C, apex A placed freely

} // namespace vekt
