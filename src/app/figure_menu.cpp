#include "app/figure_menu.h"

#include "app/figure_dialogs.h"
#include "drawing/export.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QWidget>

namespace talvenor
{

FigureMenu::FigureMenu(QWidget *figure, Source source)
    : QObject(figure), figure_(figure), source_(std::move(source))
{
    figure_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Ctrl+C copies while the figure has focus, and only then: elsewhere in the window (a
    // box) it still copies text.
    auto *copy = new QAction(QStringLiteral("Copier l'image"), figure_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    auto *save = new QAction(QString::fromUtf8("Enregistrer l'image…"), figure_);
    // Ctrl+P prints from anywhere in the window, as in the program's other windows.
    auto *print = new QAction(QString::fromUtf8("Imprimer…"), figure_);
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    figure_->addActions({copy, save, print});
    connect(copy, &QAction::triggered, this, &FigureMenu::copy);
    connect(save, &QAction::triggered, this, &FigureMenu::saveWithDialog);
    connect(print, &QAction::triggered, this, &FigureMenu::printWithDialog);
}

void FigureMenu::copy()
{
    QGuiApplication::clipboard()->setMimeData(drawingMimeData(*source_.drawing()));
}

bool FigureMenu::save(const QString &path)
{
    return saveImageFile(drawingFile(*source_.drawing(), path), source_.alerts());
}

void FigureMenu::saveWithDialog()
{
    const QString path = askImagePath(figure_->window(), folder_);
    if (!path.isEmpty())
        save(path);
}

bool FigureMenu::print(QPrinter &printer)
{
    // The document's title, for the PDF's metadata and the printer's queue.
    printer.setDocName(printedTitle());
    return printRunPage(printer, *source_.drawing(), source_.shown(), source_.legend()) &&
           printer.printerState() != QPrinter::Error;
}

void FigureMenu::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(figure_->window(), printer, printFile_, QStringLiteral("Imprimer la figure")))
        return;
    if (!print(printer))
        source_.alerts().alert(QStringLiteral("Imprimer"),
                               QStringLiteral("La figure n'a pas pu être imprimée."),
                               AlertIcon::Error);
}

} // namespace talvenor
