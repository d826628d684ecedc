#pragma once

#include <QString>

// The program's name, version and credits, as every window shows them.
namespace ProductInfo {

inline const QString Name = QStringLiteral("Quillmere");
inline const QString Version = QStringLiteral(QUILLMERE_VERSION);
inline const QString ShortVersion = QStringLiteral(QUILLMERE_SHORT_VERSION);
inline const QString MakerLine = QStringLiteral("Quillmere team, 2026");
inline const QString ThanksLine = QStringLiteral("Thanks to everyone who mapped the trainers' parties of Red and Blue.");

} // namespace ProductInfo
