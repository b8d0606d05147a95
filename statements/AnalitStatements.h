#pragma once
#include "statements/StatementKinds.h"
#include <string>
#include <string_view>
#include <vector>

// Statement and data lines of the seven analytic geometry tasks.
namespace statements {

// The statement lines (two for tasks 1 and 4): in List the first one is the number line.
std::vector<std::string> AnalitStatement(int task, Layout layout);

// The data lines of a task, the same in both layouts.
std::vector<std::string> AnalitDataLines(int task, const AnalitTaskData& data);

// Pieces that the practice and group windows combine with labels of their own.

// "M(x,y,z)" without blanks.
std::string PointLine(std::string_view name, const Vec3& point);

// Task 1 leaves a zero coefficient out; every other plane writes it unsigned ("0x", "0y", "0z").
enum class ZeroCoefficients { Omit, Write };

// Ax+By+Cz+D=0 without a label; a zero constant reads "0=0".
std::string PlaneEquation(const PlaneCoeffs& plane, ZeroCoefficients zeros);

// "(x-x0)/m=(y-y0)/n=(z-z0)/p" without a label; each offset takes its sign from its own coordinate.
std::string CanonicalEquation(const Vec3& point, const Vec3& direction);

struct ParametricForm {
    bool writeZeroCoordinates = true; // task 7 and 6 of the assignment leave a zero coordinate out
    bool starBeforeT = false;         // the practice windows write "-5*t" for "-5t"
};

// The prefix ("l: x=", "l1: x=", ...), then x0, the m term with "t,  y=", y0, the n term with
// "t, z=", z0 and the p term with "t."; a zero direction component reads "0t".
std::string ParametricEquation(std::string_view prefix, const Vec3& point, const Vec3& direction,
                               ParametricForm form);

} // namespace statements
