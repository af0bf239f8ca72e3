#pragma once
// Files, in one place: a whole file written safely, why a file could not be read or written
// (in French: the system's own texts are English), and the folder a dialog starts in.

#include <QByteArray>
#include <QFileDevice>
#include <QStandardPaths>
#include <QString>

namespace talvenor
{

// Why a file could not be written, in French ("permission refusée", "disque plein"), from
// the error number the failing call left, then from what Qt says went wrong.
QString writeFailure(int error, QFileDevice::FileError kind);

// Why a file could not be read, in French, from the error number the failing call left.
QString readFailure(int error);

// Writes `data` as the whole file `path`: written beside it and put in its place only once
// complete (QSaveFile), so that a failure leaves any file already there as it was. Returns
// an empty text when it worked, else why it failed (writeFailure). Empty data is a failure.
QString writeWholeFile(const QString &path, const QByteArray &data);

// The standard folder where there is one, else the home folder: never the folder the
// program happened to be started from.
QString folderOrHome(QStandardPaths::StandardLocation location);

} // namespace talvenor
