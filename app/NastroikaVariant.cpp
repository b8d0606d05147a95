#include "Nastroika.h"

void TForm_nastroika::Button4Click() {}
