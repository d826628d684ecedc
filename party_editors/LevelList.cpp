/*
 * Builds the level texts "Lv. 0" to "Lv. 100"; item() gives an empty string outside that range.
 */
#include "LevelList.h"

namespace LevelList {

QString item(int level)
{
    return level >= 0 && level < Count ? QStringLiteral("Lv. %1").arg(level) : QString();
}

QStringList items()
{
    QStringList list;
    list.reserve(Count);
    for (int level = 0; level < Count; ++level)
        list << item(level);
    return list;
}

} // namespace LevelList
