/*
 * Turns failed file calls into short French reasons, and writes whole files through QSaveFile.
 * writeWholeFile clears errno before each step and keeps the value the failing step left. It
 * passes that value, with QSaveFile's own error, to writeFailure, while readFailure reuses
 * writeFailure's texts for the errors both share.
 */
#include "app/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace talvenor
{

QString writeFailure(int error, QFileDevice::FileError kind)
{
    // The error number is tried first; an unknown or zero value falls through to Qt's kind.
    switch (error) {
    case ENOENT:
        return QStringLiteral("dossier introuvable");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case ENOSPC:
        return QStringLiteral("disque plein");
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
    case EROFS:
        return QStringLiteral("support en lecture seule");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    default:
        break;
    }
    switch (kind) {
    case QFileDevice::OpenError:
        return QStringLiteral("ouverture impossible");
    case QFileDevice::PermissionsError:
        return QStringLiteral("permission refusée");
    case QFileDevice::RenameError:
        return QStringLiteral("le fichier n'a pas pu être mis en place");
    default:
        return QStringLiteral("erreur d'écriture");
    }
}

QString readFailure(int error)
{
    // Any other number, zero included, gives the general text.
    switch (error) {
    case ENOENT:
        return QStringLiteral("fichier introuvable");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EIO:
        return writeFailure(error, QFileDevice::NoError); // said as for a write
    default:
        return QStringLiteral("lecture impossible");
    }
}

QString writeWholeFile(const QString &path, const QByteArray &data)
{
    // Returns before QSaveFile is made, so nothing is created or replaced.
    if (data.isEmpty())
        return writeFailure(0, QFileDevice::WriteError); // nothing to write: nothing touched
    QSaveFile file(path);
    // Cleared so that a value left by earlier code is not taken as this call's cause.
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly);
    int error = errno;
    if (written) {
        errno = 0;
        written = file.write(data) == data.size();
        if (written) {
            errno = 0;
            written = file.commit();
        } else {
            // A short write is discarded, so the file already at `path` stays as it was.
            file.cancelWriting();
        }
        error = errno;
    }
    return written ? QString() : writeFailure(error, file.error());
}

QString folderOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // An empty location, or one that is not an existing folder, falls back to the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace talvenor
