#include "FileDialogWindow.h"

#include "AnsiCodePage.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <cstring>

namespace platform {
namespace {

QString textOf(const char* bytes)
{
    return bytes ? fromAnsi(bytes, qsizetype(std::strlen(bytes))) : QString();
}

// Reads the NUL-separated description/pattern pairs; two NULs end the list.
QStringList filtersFromRecord(const char* list)
{
    QStringList parts;
    if (!list)
        return parts;
    for (const char* p = list; *p; p += std::strlen(p) + 1)
        parts << textOf(p);

    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        // On the platform "*.*" matches every name, with or without a dot.
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return filters;
}

} // namespace

FileDialogWindow::FileDialogWindow(DialogKind kind, const OPENFILENAME& record, QWidget* owner)
    : QFileDialog(owner, textOf(record.lpstrTitle))
    , fileMustExist_(record.Flags & OFN_FILEMUSTEXIST)
    , pathMustExist_(record.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST))
{
    setObjectName(QStringLiteral("FileDialogWindow"));
    // The widget-based dialog honours every option below on every desktop.
    setOption(QFileDialog::DontUseNativeDialog);
    // Descriptions already name their patterns, so Qt's copy is hidden.
    setOption(QFileDialog::HideNameFilterDetails);

    if (kind == DialogKind::Open) {
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(fileMustExist_ ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, !(record.Flags & OFN_OVERWRITEPROMPT));
        QString suffix = textOf(record.lpstrDefExt);
        if (suffix.startsWith(u'.'))
            suffix.remove(0, 1);
        setDefaultSuffix(suffix);
    }

    const QStringList filters = filtersFromRecord(record.lpstrFilter);
    if (!filters.isEmpty()) {
        setNameFilters(filters);
        const qsizetype index = record.nFilterIndex >= 1 && record.nFilterIndex <= filters.size()
            ? record.nFilterIndex - 1 : 0;
        selectNameFilter(filters[index]);
    }

    // An initial folder may name a file: start in its folder with it selected.
    const QString initial = textOf(record.lpstrInitialDir);
    if (!initial.isEmpty()) {
        const QFileInfo info(initial);
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
        } else {
            setDirectory(info.absolutePath());
            selectFile(info.fileName());
        }
    }

    if (kind == DialogKind::Save && record.lpstrFile && *record.lpstrFile)
        selectFile(textOf(record.lpstrFile));
}

DialogAnswer FileDialogWindow::run()
{
    // Qt's file dialog words its own warnings with file names in them.
    qApp->installEventFilter(this);
    const int result = exec();
    qApp->removeEventFilter(this);
    if (result != QDialog::Accepted || selectedFiles().isEmpty())
        return DialogAnswer::cancel();
    return DialogAnswer::choose(selectedFiles().constFirst(), std::uint32_t(selectedFilterIndex() + 1));
}

qsizetype FileDialogWindow::selectedFilterIndex() const
{
    // With the details hidden, Qt names the selected filter by its shown
    // part alone: the full entry less its trailing "(patterns)".
    const QString selected = selectedNameFilter();
    const QStringList filters = nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i] == selected)
            return i;
    }
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString rest = filters[i].mid(selected.size()).trimmed();
        if (filters[i].startsWith(selected) && rest.startsWith(u'(') && rest.endsWith(u')')
            && rest.count(u'(') == 1)
            return i;
    }
    return 0;
}

bool FileDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            box->setTextFormat(Qt::PlainText);
    }
    return QFileDialog::eventFilter(watched, event);
}

void FileDialogWindow::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.constFirst());
        // A folder typed or picked is one to go into, which Qt does.
        if (chosen.isDir()) {
            QFileDialog::accept();
            return;
        }
        QString problem;
        if (pathMustExist_ && !chosen.absoluteDir().exists())
            problem = tr("The folder of \"%1\" does not exist.").arg(chosen.fileName());
        else if (fileMustExist_ && !chosen.exists())
            problem = tr("\"%1\" does not exist. Choose an existing file.").arg(chosen.fileName());
        if (!problem.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), problem);
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace platform
