#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program (regenerate them with the
// `pictures` build target; tools/make_pictures.cpp draws them).
QPixmap bannerPicture();
QPixmap aboutPicture();
QIcon programIcon();
