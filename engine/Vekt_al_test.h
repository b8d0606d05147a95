#pragma once
#include "engine/Shapes.h"
#include "engine/TypedDecimal.h"

// Judges a student's entries of the five vector algebra tasks. Each method replays its
// task's generator (leaving the random state where the generator does, whatever was
// entered) and overwrites every entry with its verdict by the shared rules (Verdict.h).
// An integer field holding a length that is no whole number is right as its integer
// part or as the nearest integer; a float computed from such a length (a projection, a
// unit vector, a height) is right near the quotient by either accepted integer form of
// each length in it, or near the exact value. typed: the decimals typed into the float
// entries, which are judged as typed (TypedDecimal.h).
class VektChecker {
public:
    static void CheckVektTask1(std::int32_t* dotAB, std::int32_t* lenA, std::int32_t* lenB, float* cosAB,
                               const verdict::TypedFloats& typed = {});
    static void CheckVektTask2(std::int32_t* dotAB, std::int32_t* lenB, float* projAB,
                               const verdict::TypedFloats& typed = {});
    // rows: a and b in either order (one group), then C = ±(a x b) as one group, its sign
    // fixed by the order of right rows; unitC: ±c / |c| as one group, its sign that of
    // a right C (either sign beside a wrong one).
    static void CheckVektTask3(Mat3* rows, std::int32_t* lenC, Vec3f* unitC, const verdict::TypedFloats& typed = {});
    static void CheckVektTask4(std::int32_t* crossLen, std::int32_t* lenBC, float* h, Vec3* BA, Vec3* BC,
                               const verdict::TypedFloats& typed = {});
    // edges: BA, BC, BD; mixed: |(BA, BC, BD)|; crossLen: |[BC, BD]|. When B, C and D
    // lie on one line there is no height: h is left unjudged, the rest judged as usual.
    static void CheckVektTask5(Mat3* edges, std::int32_t* mixed, std::int32_t* crossLen, float* h,
                               const verdict::TypedFloats& typed = {});
};
