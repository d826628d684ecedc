#pragma once

#include <QString>
#include <QStringList>

// The levels a level combo box offers: item k is "Lv. k", the level byte k.
namespace LevelList {

inline constexpr int Count = 101;

QString item(int level);
QStringList items();

} // namespace LevelList
