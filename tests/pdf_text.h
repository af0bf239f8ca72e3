#pragma once
// A printed page read back: the text of a PDF file as pdftotext gives it (UTF-8, a form feed
// between pages), with its options before the file ("-layout"). Empty when pdftotext is
// missing: the caller skips then.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline QString pdfText(const QString &path, const QStringList &options = {})
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess reader;
    reader.start(pdftotext, options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  path, QStringLiteral("-")});
    reader.waitForFinished(10000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}
