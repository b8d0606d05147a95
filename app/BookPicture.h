#pragma once
#include <QImage>

// The start window's picture: an open book with a little linear algebra on its pages,
// 320 by 200, painted here so that the program carries no image file of its own.
QImage BookPicture();

// The same book on a transparent square of that many pixels: the program's icon.
QImage BookIcon(int size);
