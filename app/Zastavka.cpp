/*
 * Builds the borderless start window: a panel holding three title lines, a picture and three
 * stacked buttons, all at fixed pixel positions. Clicking the panel or "Начать" shows
 * Form_nastroika, "Информация" opens Form_info modally, and "Выход" closes this form. Both global
 * forms must already point to created windows before any click arrives.
 */
#include "app/Zastavka.h"
#include "app/BookPicture.h"
#include "sharedwindows/Info.h"
#include "app/Nastroika.h"
#include <algorithm>
#include <array>

TForm_zastavka* Form_zastavka = nullptr;

namespace {
constexpr int TitleWidth = 433;
} // namespace

TForm_zastavka::TForm_zastavka() : ui::Form("Form_zastavka")
{
    SetBorderStyle(ui::BorderStyle::None);
    SetSize(465, 497);
    Panel1.SetBounds(8, 8, 441, 457);
    Panel1.OnClick = [this] { Panel1Click(); };

    const std::array titles{std::pair{&Label1, " Компьютерный курс по"}, std::pair{&Label2, "линейной алгебре и "},
                            std::pair{&Label3, "аналитической геометрии."}};
    // Designed at 32 pixels for a narrower face than ours: shrink until the longest line fits.
    ui::Font titleFont{"MS Sans Serif", 32, true, true, ui::clPurple};
    auto widest = [&] {
        int width = 0;
        for (const auto& title : titles)
            width = std::max(width, ui::TextWidth(titleFont, title.second));
        return width;
    };
    // Shrinks one pixel at a time until the widest line fits within TitleWidth, but never below 20
    // pixels, even if a line is still too wide then.
    while (titleFont.pixelSize > 20 && widest() > TitleWidth)
        --titleFont.pixelSize;
    int top = 8;
    for (auto [label, caption] : titles) {
        label->SetAutoSize(false);
        label->SetFont(titleFont);
        label->SetCentered(true);
        label->SetCaption(caption);
        // Each line gets a 38-pixel band, so the tops are 8, 46 and 84.
        label->SetBounds(4, top, TitleWidth, 38);
        top += 38;
    }

    Image1.SetBounds(60, 126, 321, 201);
    Image1.SetCenter(true);
    Image1.SetPicture(BookPicture());

    const ui::Font buttonFont{"MS Sans Serif", 19, true, true, ui::clWindowText};
    int buttonTop = 332;
    // Laid out in the visible order Начать, Информация, Выход at tops 332, 373 and 414, which
    // differs from the order the buttons are declared.
    for (auto [button, caption] : {std::pair{&Button1, "Начать"}, std::pair{&Button3, "Информация"},
                                   std::pair{&Button2, "Выход"}}) {
        button->SetFont(buttonFont);
        button->SetCaption(caption);
        button->SetBounds(60, buttonTop, 321, 41);
        buttonTop += 41;
    }
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TForm_zastavka::Panel1Click() { Form_nastroika->Show(); }
void TForm_zastavka::Button1Click() { Form_nastroika->Show(); }
void TForm_zastavka::Button2Click() { Close(); }
void TForm_zastavka::Button3Click() { Form_info->ShowModal(); }
