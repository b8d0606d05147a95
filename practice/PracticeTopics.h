#pragma once
#include "engine/TaskData.h"
#include "engine/TypedDecimal.h"
#include "practice/AnalitAnswers.h"
#include "practice/AnalitPracticeStatement.h"
#include "practice/LinAnswers.h"
#include "practice/LinCheckChain.h"
#include "practice/LinPracticeStatement.h"
#include "practice/VektAnswers.h"
#include "practice/VektPracticeStatement.h"
#include "practice/WindowKind.h"
#include "sharedwindows/VariantRequest.h"
#include "statements/StatementKinds.h"
#include "ui/Edit.h"
#include "ui/TextLines.h"
#include <array>

// What differs between the topics' training and test windows, for the core they share
// (PracticeForm): the answers block and task data, the number of tabs, what a tab change
// does to the student's entries, the statement and the checkers of a tab (given the
// decimals typed into its float fields), the picture behind each picture button, and
// where a request's designation and header go.
namespace practice {

// What the student's entries and the verdict do when the student picks another tab.
enum class TabChange {
    ClearsEntries, // every entry, colour and the verdict go
    ClearsVerdict, // the entries and colours stay
    KeepsAll,
};

// The picture file behind ButtonN (N = 3, 4, 5), nullptr where a window has no such button.
using PictureButtons = std::array<const char*, 6>;

struct LinPractice {
    using Answers = LinAnswers;
    using TaskData = LinTaskData;
    static constexpr int kTasks = 9;
    static constexpr TabChange kTabChange = TabChange::ClearsVerdict;
    static constexpr PictureButtons kPictures{};

    // The field that shows the student's designation, and the header a request writes.
    template <class Window>
    static ui::Edit& DesignationField(Window& w)
    {
        return w.Edit177;
    }
    template <class Window>
    static void WriteHeader(Window&)
    {
    }

    static ui::TextLines Statement(const VariantRequest& request, int task, statements::Occasion occasion,
                                   WindowKind window, TaskData& data);
    static void Check(const VariantRequest& request, int task, WindowKind window, Answers& answers,
                      const verdict::TypedFloats& typed);
};

struct VektPractice {
    using Answers = VektAnswers;
    using TaskData = VektTaskData;
    static constexpr int kTasks = 5;
    static constexpr TabChange kTabChange = TabChange::ClearsEntries;
    static constexpr PictureButtons kPictures{nullptr, nullptr, nullptr, "v_2.bmp", nullptr, "v_1.bmp"};

    template <class Window>
    static ui::Edit& DesignationField(Window& w)
    {
        return w.Edit38;
    }
    // The request gives the topic's name its full stop.
    template <class Window>
    static void WriteHeader(Window& w)
    {
        w.Label36.SetCaption("Векторная");
        w.Label37.SetCaption("алгебра.");
    }

    static ui::TextLines Statement(const VariantRequest& request, int task, statements::Occasion occasion,
                                   WindowKind window, TaskData& data);
    static void Check(const VariantRequest& request, int task, WindowKind window, Answers& answers,
                      const verdict::TypedFloats& typed);
};

struct AnalitPractice {
    using Answers = AnalitAnswers;
    using TaskData = AnalitTaskData;
    static constexpr int kTasks = 7;
    static constexpr TabChange kTabChange = TabChange::KeepsAll;
    static constexpr PictureButtons kPictures{nullptr, nullptr, nullptr, "v_3.bmp", "v_4.bmp", "v_5.bmp"};

    template <class Window>
    static ui::Edit& DesignationField(Window& w)
    {
        return w.Edit68;
    }
    template <class Window>
    static void WriteHeader(Window&)
    {
    }

    static ui::TextLines Statement(const VariantRequest& request, int task, statements::Occasion occasion,
                                   WindowKind window, TaskData& data);
    static void Check(const VariantRequest& request, int task, WindowKind window, Answers& answers,
                      const verdict::TypedFloats& typed);
};

} // namespace practice
