#pragma once
#include "engine/Shapes.h"

// Generators of the nine linear algebra tasks. The caller seeds the generator with
// the VariantNumber and calls tasks 1 to k in order; task 3 and task 6 have faculty
// variants (DetB1 for faculty 4, AX and TwoRows for faculty 10) that the caller picks.
// Each writes only the data the student is shown.
class LinGenerator {
public:
    void GenLinTask1(Mat3* A, Mat3* B) const;
    void GenLinTask2(Mat4* M) const;
    void GenLinTask3(Mat3* A, Mat3* B, Mat3* C) const;
    void GenLinTask3DetB1(Mat3* A, Mat3* B, Mat3* C) const;
    void GenLinTask3AX(Mat3* A, Mat3* C) const;
    void GenLinTask4(Mat5* M) const;
    void GenLinTask5(Mat3* A, Vec3* b) const;
    void GenLinTask6(Mat3x5* M) const;
    void GenLinTask6TwoRows(Mat3x5* M) const; // writes rows 0 and 1 only
    void GenLinTask7(Mat4* A, std::array<std::int32_t, 4>* b) const;
    void GenLinTask8(Mat3* A) const;
    void GenLinTask9(Mat3* A, Vec3* coef) const;
};
