/*
 * Builds the text of the five vector algebra tasks: a statement per task, numbered through
 * NumberLine in List layout, and one data line of labelled vectors read from the replayed
 * VektTaskData. Pieces joins the VectorPiece outputs and marks only the first vector, so only that
 * one gets the wider closing.
 */
#include "statements/VektStatements.h"
#include "statements/NumberLine.h"
#include "statements/NumberText.h"
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace statements {

namespace {

// The label and vector pairs hold pointers into data, and each pointer is dereferenced. For
// example, a={1, 2, 3} and b={0, -1, 4} give " a={ 1, 2, 3}   b={ 0, -1, 4}".
std::string Pieces(std::initializer_list<std::pair<std::string_view, const Vec3*>> vectors)
{
    std::string line;
    bool first = true;
    for (const auto& [label, v] : vectors) {
        line += VectorPiece(label, *v, first);
        first = false;
    }
    return line;
}

} // namespace

std::string VektStatement(int task, Layout layout)
{
    std::string statement;
    switch (task) {
    case 1: statement = " Найти угол между векторами a и b, если"; break;
    case 2: statement = "Найти проекцию вектора a на вектор b, если ."; break;
    case 3: statement = "Найти орт и направляющее косинусы вектора, ортогонального векторам a и b"; break;
    case 4: statement = "Найти высоту треугольника ABC, опущенную из вершины A, если"; break;
    case 5: statement = "Найти высоту пирамиды ABCD, опущенную из вершины A, если"; break;
    default: throw std::out_of_range("vector algebra has tasks 1 to 5");
    }
    // A task outside 1 to 5 has already thrown by this point. List numbers the line and drops task
    // 1's leading blank, giving "№1. Найти угол...".
    return layout == Layout::Tab ? statement : NumberLine(task, std::move(statement));
}

std::string VektDataLine(int task, const VektTaskData& data)
{
    switch (task) {
    case 1: return Pieces({{"a", &data.task1.a}, {"b", &data.task1.b}});
    case 2: return Pieces({{"a", &data.task2.a}, {"b", &data.task2.b}});
    case 3: return Pieces({{"a", &data.task3.a}, {"b", &data.task3.b}});
    case 4: return Pieces({{"A", &data.task4.A}, {"B", &data.task4.B}, {"C", &data.task4.C}});
    case 5:
        return Pieces({{"A", &data.task5.A}, {"B", &data.task5.B}, {"C", &data.task5.C}, {"D", &data.task5.D}});
    default: throw std::out_of_range("vector algebra has tasks 1 to 5");
    }
}

std::string VectorPiece(std::string_view label, const Vec3& v, bool first)
{
    // Each component is plain decimal, with ", " between components. The two trailing blanks after
    // the first vector, plus the next piece's leading blank, separate it from the next vector.
    return " " + std::string(label) + "={ " + IntText(v[0]) + ", " + IntText(v[1]) + ", " + IntText(v[2]) +
           (first ? "}  " : "}");
}

} // namespace statements
