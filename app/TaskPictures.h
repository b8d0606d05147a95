#pragma once
#include <QImage>
#include <QString>

// The diagrams that the training and test windows show in the picture window:
// 1 and 2 for the vector algebra heights (triangle, pyramid), 3 to 5 for the analytic
// geometry plane through a point and a line, distance between skew lines and distance
// from a point to a line. The build writes them as "v_1.bmp" ... "v_5.bmp".
constexpr int TaskPictureCount = 5;
QImage TaskPicture(int number);
QString TaskPictureFileName(int number);
