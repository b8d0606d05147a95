/*
 * Checks the fixed statement texts of the five vector tasks and how one task's data are printed.
 * The Tab layout gives a statement without a number, while the List layout puts "№n. " before the
 * same text. A data line prints each vector in braces, with a blank before each coordinate, three
 * blanks after the first vector and one blank between any later ones.
 */
#include "tests/support/Dots.h"
#include "statements/VektStatements.h"
#include <gtest/gtest.h>

using namespace statements;

TEST(VektStatement, TextsInBothLayouts)
{
    const char* tab[] = {
        " Найти угол между векторами a и b, если",
        "Найти проекцию вектора a на вектор b, если .",
        "Найти орт и направляющее косинусы вектора, ортогонального векторам a и b",
        "Найти высоту треугольника ABC, опущенную из вершины A, если",
        "Найти высоту пирамиды ABCD, опущенную из вершины A, если",
    };
    const char* list[] = {
        "№1. Найти угол между векторами a и b, если",
        "№2. Найти проекцию вектора a на вектор b, если .",
        "№3. Найти орт и направляющее косинусы вектора, ортогонального векторам a и b",
        "№4. Найти высоту треугольника ABC, опущенную из вершины A, если",
        "№5. Найти высоту пирамиды ABCD, опущенную из вершины A, если",
    };
    // Tasks are numbered from 1, so task n is checked against index n - 1 of both tables.
    for (int task = 1; task <= 5; ++task) {
        EXPECT_EQ(VektStatement(task, Layout::Tab), tab[task - 1]);
        EXPECT_EQ(VektStatement(task, Layout::List), list[task - 1]);
    }
}

TEST(VektDataLine, VectorsOnOneLineWithThreeBlanksAfterTheFirst)
{
    VektTaskData d;
    // Tasks 1 to 3 take two vectors, task 4 three points and task 5 four, which is why the later
    // lines have more braces.
    d.task1 = {{2, 2, -1}, {-3, -12, 4}};
    d.task2 = {{0, 0, 0}, {-12, -5, 0}};
    d.task3 = {{102, 86, -136}, {-54, -25, 72}};
    d.task4 = {{0, -1, -1}, {0, 0, 0}, {6, -2, -9}};
    d.task5 = {{1, 1, 3}, {-16, 12, 39}, {0, 2, 1}, {-408, 457, -30}};
    // Each middle dot in the expected text stands for one blank, so the triple dots are the three
    // blanks after the first vector.
    EXPECT_EQ(VektDataLine(1, d), Dots("·a={·2,·2,·-1}···b={·-3,·-12,·4}"));
    EXPECT_EQ(VektDataLine(2, d), Dots("·a={·0,·0,·0}···b={·-12,·-5,·0}"));
    EXPECT_EQ(VektDataLine(3, d), Dots("·a={·102,·86,·-136}···b={·-54,·-25,·72}"));
    EXPECT_EQ(VektDataLine(4, d), Dots("·A={·0,·-1,·-1}···B={·0,·0,·0}·C={·6,·-2,·-9}"));
    EXPECT_EQ(VektDataLine(5, d), Dots("·A={·1,·1,·3}···B={·-16,·12,·39}·C={·0,·2,·1}·D={·-408,·457,·-30}"));
}
