#pragma once
#include "Ui.h"

// The teacher password window in front of the answers windows.
class TForm_parol : public ui::Form {
public:
    TForm_parol();
};

extern TForm_parol* Form_parol;
