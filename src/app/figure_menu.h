#pragma once
// How a figure leaves its window, the same for the main window's picture and the space view:
// "Copier l'image" (Ctrl+C while the figure has the focus), "Enregistrer l'image…" and
// "Imprimer…" (Ctrl+P anywhere in the window) in the figure's context menu. The window says
// what the figure is now and which run it belongs to; the dialogs only choose a path or a
// printer (app/figure_dialogs.h), and the files and the page are made in drawing/export.

#include "analysis/shown_run.h"
#include "drawing/alerts.h"
#include "drawing/drawing.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace talvenor
{

class FigureMenu : public QObject
{
public:
    // What the menu exports, asked each time, so that it is the figure as it shows.
    struct Source {
        std::function<std::unique_ptr<Drawing>()> drawing;
        std::function<const ShownRun &()> shown; // the run of the printed page's texts
        // The legend's lines under the page's texts; none for a drawing that holds its own.
        std::function<std::vector<std::string>()> legend;
        std::function<Alerts &()> alerts; // where a failure is told
    };

    // Puts the three actions first in `figure`'s context menu; the window adds its own after.
    FigureMenu(QWidget *figure, Source source);

    // Puts the figure on the clipboard, as an image and as an SVG drawing.
    void copy();
    // Saves the figure in the kind its name asks for; a failure is told in a message box, its
    // cause in French, and the program goes on. Returns whether it worked.
    bool save(const QString &path);
    // Prints the page of the run with the figure. Returns false when the printer cannot start.
    bool print(QPrinter &printer);
    // The name a page printed to a file takes first: each window's figure its own, so that
    // printing one never offers to overwrite the other's page. talvenor-figure.pdf unless set.
    void setPrintFile(const QString &name) { printFile_ = name; }
    const QString &printFile() const { return printFile_; }

private:
    void saveWithDialog();
    void printWithDialog();

    QWidget *figure_;
    Source source_;
    QString folder_; // where the save dialog opens next
    QString printFile_ = QStringLiteral("talvenor-figure.pdf");
};

} // namespace talvenor
