#pragma once
#include "engine/Shapes.h"

// The draw sequence of each analytic geometry task. The generator, the solver and the
// checker of a task all run the same function, so they consume exactly the same
// stretch of the stream and rebuild exactly the numbers the student is shown.
// Besides the shown data each result keeps the hidden values the task is built from.
namespace analit {

struct Task1Draw {
    PlaneCoeffs P{};
    Vec3 M{};
    Vec3 multiples{}; // M = |n| * multiples
    std::int32_t t = 0;
};

struct Task2Draw {
    PlaneCoeffs P1{}, P2{};
    int i = 0, j = 0; // the columns whose 2 by 2 minor was made 1 in the accepted attempt
    int attempts = 0;
};

struct Task3Draw {
    Vec3 linePoint{};
    PlaneCoeffs P{};
    Vec3 lineDir{};
    std::int32_t t = 0; // linePoint + t * lineDir lies on P
};

struct Task4Draw {
    Vec3 M{}, linePoint{}, lineDir{}, K{};
};

struct Task5Draw {
    Vec3 M{};
    PlaneCoeffs P{};
    std::int32_t t = 0; // M + t * n is the foot of the perpendicular
};

struct Task6Draw {
    Vec3 l1Point{}, l1Dir{}, l2Point{}, l2Dir{};
};

struct Task7Draw {
    Vec3 M{}, linePoint{}, lineDir{};
    int row = 0;
    std::int32_t lambda = 0, mu = 0; // M = linePoint + lambda * u + mu * v
};

Task1Draw DrawTask1();
Task2Draw DrawTask2();
Task3Draw DrawTask3();
Task4Draw DrawTask4();
Task5Draw DrawTask5();
Task6Draw DrawTask6();
Task7Draw DrawTask7();

} // namespace analit
