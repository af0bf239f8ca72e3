#include "app/figure_dialogs.h"

#include "app/files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace talvenor
{

QString askImagePath(QWidget *parent, QString &folder)
{
    const QString png = QStringLiteral("Image PNG (*.png)");
    const QString jpeg = QStringLiteral("Image JPEG (*.jpg *.jpeg)");
    const QString svg = QStringLiteral("Dessin vectoriel SVG (*.svg)");
    QFileDialog dialog(parent, QStringLiteral("Enregistrer l'image"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, jpeg, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // A name typed without an ending takes that of the chosen kind.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, jpeg, svg](const QString &filter) {
                         dialog.setDefaultSuffix(filter == svg    ? QStringLiteral("svg")
                                                 : filter == jpeg ? QStringLiteral("jpg")
                                                                  : QStringLiteral("png"));
                     });
    if (folder.isEmpty())
        folder = folderOrHome(QStandardPaths::PicturesLocation);
    dialog.setDirectory(folder);
    dialog.selectFile(QStringLiteral("figure.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder = QFileInfo(path).absolutePath();
    return path;
}

bool askPrinter(QWidget *parent, QPrinter &printer, const QString &fileName, const QString &title)
{
    // Printed to a file, the document goes to the documents folder, else to the home folder.
    printer.setOutputFileName(
        QDir(folderOrHome(QStandardPaths::DocumentsLocation)).filePath(fileName));
    // Naming the file chose the PDF writer; a printer of the system, where there is one,
    // stays the first choice, and the name waits in the dialog for printing to a file.
    if (!QPrinterInfo::defaultPrinter().isNull())
        printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

bool saveImageFile(const FigureFile &file, Alerts &alerts)
{
    const QString failure = writeWholeFile(file.path, file.data);
    if (failure.isEmpty())
        return true;
    alerts.alert(QStringLiteral("Enregistrer l'image"),
                 QStringLiteral("L'image n'a pas pu être enregistrée dans\n%1\n(%2).")
                     .arg(QDir::toNativeSeparators(file.path), failure),
                 AlertIcon::Error);
    return false;
}

} // namespace talvenor
