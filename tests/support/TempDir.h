#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A temporary folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() { QVERIFY2(dir_.isValid(), "cannot create a temporary folder"); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
};
