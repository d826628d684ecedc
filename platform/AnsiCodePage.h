#pragma once

#include <QByteArray>
#include <QString>

// The layer's ANSI code page is UTF-8, so every path a user can pick
// survives the trip through the 8-bit record.
namespace platform {

inline QByteArray toAnsi(const QString& text) { return text.toUtf8(); }
inline QString fromAnsi(const char* bytes, qsizetype length) { return QString::fromUtf8(bytes, length); }

} // namespace platform
