#pragma once
// The students whose tasks the layout checks sweep, and what the checks need of them.
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "engine/VariantDesignation.h"
#include "engine/VariantNumber.h"
#include <QFontMetricsF>
#include <array>
#include <bit>
#include <string>
#include <vector>

namespace tasksweep {

struct Student {
    StudentData data{2002, 3, 2, 5};
    std::int32_t listNumber = 7;
};

// Faculty 4 and 10 draw other linear algebra tasks than every other faculty.
inline constexpr std::array<std::int32_t, 3> kLinFaculties{1, 4, 10};
inline constexpr std::int32_t kOtherFaculty = 3;
inline constexpr statements::TaskSelection kAllTasks{true, true, true, true, true, true, true, true, true};

// Ten thousand students of one faculty: ten years, five courses, twenty groups of ten.
inline std::vector<Student> Students(std::int32_t faculty)
{
    std::vector<Student> students;
    students.reserve(10000);
    for (std::int32_t year = 2002; year < 2012; ++year)
        for (std::int32_t course = 1; course <= 5; ++course)
            for (std::int32_t group = 1; group <= 20; ++group)
                for (std::int32_t list = 1; list <= 10; ++list)
                    students.push_back({{year, faculty, course, group}, list});
    return students;
}

inline std::int32_t Seed(const Student& student) { return VariantNumber(student.data, student.listNumber); }

inline std::string Describe(const Student& student)
{
    return VariantDesignation(student.data, student.listNumber) + " (VariantNumber " +
           std::to_string(Seed(student)) + ")";
}

// All nine linear algebra tasks from one replay: a task's numbers do not depend on the later ones.
inline void ReplayLin(const Student& student, LinTaskData& data)
{
    rnd::srand(std::bit_cast<std::uint32_t>(Seed(student)));
    statements::ReplayLinGenerators(student.data.faculty, 9, data);
}

inline void ReplayAll(const Student& student, statements::Topic topic, statements::StatementData& data)
{
    statements::ReplayGenerators(Seed(student), student.data.faculty, topic, statements::TaskCount(topic), data);
}

// Every swept student with the statement data of every task: linear algebra for each of
// its faculties, then vector algebra and analytic geometry for the other faculty.
// visit(topic, faculty, student, data)
template <typename Visit>
void ForEveryStudentsStatements(Visit visit)
{
    for (const std::int32_t faculty : kLinFaculties)
        for (const Student& student : Students(faculty)) {
            statements::StatementData data{};
            ReplayLin(student, data.lin);
            visit(statements::Topic::Linear, faculty, student, data);
        }
    for (const Student& student : Students(kOtherFaculty)) {
        statements::StatementData data{};
        ReplayAll(student, statements::Topic::Vector, data);
        ReplayAll(student, statements::Topic::Analytic, data);
        visit(statements::Topic::Vector, student.data.faculty, student, data);
        visit(statements::Topic::Analytic, student.data.faculty, student, data);
    }
}

// A sentence has a Russian word of four letters or more; a data line at most a short
// name such as "орт".
inline bool IsSentence(const std::string& line)
{
    int run = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead == 0xD0 || lead == 0xD1) {
            if (++run >= 4)
                return true;
            ++i;
        } else {
            run = 0;
        }
    }
    return false;
}

// The widest designation the settings window can produce: every field at the value that
// the fields' lengths and the conversion allow and that takes most room. In the group
// windows the list number runs up to the first number plus the count less one.
inline std::string WidestDesignation(const QFontMetricsF& metrics, bool groupRange)
{
    Student widest{{2002, 3, 2, 5}, 7};
    const auto width = [&](const Student& s) {
        return metrics.horizontalAdvance(QString::fromStdString(VariantDesignation(s.data, s.listNumber)));
    };
    const auto pick = [&](std::int32_t& field, std::int32_t low, std::int32_t high) {
        std::int32_t best = low;
        qreal bestWidth = -1;
        for (std::int32_t v = low; v <= high; ++v) {
            field = v;
            if (const qreal w = width(widest); w > bestWidth) {
                bestWidth = w;
                best = v;
            }
        }
        field = best;
    };
    pick(widest.data.studyYear, -999, 9999);
    pick(widest.data.faculty, -9, 99);
    pick(widest.data.course, 0, 9);
    pick(widest.data.groupNumber, -9, 99);
    pick(widest.listNumber, groupRange ? -19 : -9, groupRange ? 99 + 99 - 1 : 99);
    return VariantDesignation(widest.data, widest.listNumber);
}

} // namespace tasksweep
