// An engine header that reaches the window layer through the angle form; the system
// headers beside it are no layer of ours.
#pragma once
#include <ui/Edit.h>
#include <vector>
#include <sys/stat.h>
