#include "app/discussion_window.h"

#include "app/accessibility.h"
#include "app/figure_dialogs.h"
#include "app/message_boxes.h"
#include "app/window.h"
#include "drawing/discussion_page.h"
#include "drawing/export.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

namespace talvenor
{

namespace
{

constexpr int kLineRole = Qt::UserRole;

} // namespace

DiscussionWindow::DiscussionWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormM"));
    setWindowTitle(QString::fromUtf8("TALVENOR — Discussion suivant m"));
    setFont(arial(9.75));
    resize(720, 520);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(discussionQuestion(), this);
    heading_ = heading;
    heading->setFont(arial(12));
    equations_ = new QLabel(this);
    equations_->setObjectName(QStringLiteral("LabelEquationsM"));
    equations_->setFont(arial(12));
    equations_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListM"));
    list_->setFont(arial(11));
    list_->setWordWrap(true);
    list_->installEventFilter(this);
    auto *hint = new QLabel(
        QString::fromUtf8("Un clic, ou Entrée, sur une ligne place le curseur de m sur sa valeur. "
                          "Ctrl+P imprime la discussion, Échap la ferme."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(equations_);
    layout->addWidget(list_, 1);
    layout->addWidget(hint);

    auto choose = [this](QListWidgetItem *item) {
        const QVariant line = item ? item->data(kLineRole) : QVariant();
        if (line.isValid())
            emit chosen(line.toInt());
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::itemActivated, this, choose);

    auto *print = new QAction(QString::fromUtf8("Imprimer…"), this);
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    addAction(print);
    connect(print, &QAction::triggered, this, &DiscussionWindow::printWithDialog);
    // Escape closes it, as it closes the program's other views, so the keyboard alone gets back
    // to the main window.
    auto *close = new QAction(QStringLiteral("Fermer"), this);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void DiscussionWindow::setDiscussion(const Discussion &discussion, const QStringList &equations)
{
    discussion_ = discussion;
    equationTexts_ = equations;
    equations_->setText(equations.join(QLatin1Char('\n')));
    // The list is named by the statement that the window shows above it, the question and the
    // three equations: a screen reader reads it when the list takes the focus, the window
    // opening, before the line current in it.
    list_->setAccessibleName(heading_->text() + QLatin1Char('\n') +
                             equations.join(QLatin1Char('\n')));
    const int row = list_->currentRow();
    list_->clear();
    for (std::size_t k = 0; k < discussion.lines.size(); ++k) {
        const DiscussionLine &line = discussion.lines[k];
        auto *item = new QListWidgetItem(
            (line.level == 0 ? QString() : QStringLiteral("      ")) + fromUtf8(line.text), list_);
        if (line.level == 0) {
            QFont bold = list_->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        if (line.m) {
            item->setData(kLineRole, static_cast<int>(k));
            item->setToolTip(QString::fromUtf8("Placer le curseur de m sur cette valeur"));
        }
    }
    list_->setCurrentRow(std::min(std::max(row, 0), list_->count() - 1));
}

bool DiscussionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The list taking the focus from the keyboard or as the window opens: a screen reader
    // hears the list and its statement, then the line current in it, which Qt tells only when
    // the current line changes while the list has the focus. Once the list has handled the
    // focus, so that the line follows the list.
    if (watched == list_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            const int row = list_->currentRow();
            if (!list_->hasFocus() || row < 0)
                return;
            tellCurrentLine(list_, row);
        });
    return QWidget::eventFilter(watched, event);
}

void DiscussionWindow::print(QPagedPaintDevice &device)
{
    printDiscussion(device, discussion_, equationTexts_);
}

void DiscussionWindow::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(discussionTitle());
    if (!askPrinter(this, printer, QStringLiteral("talvenor-discussion.pdf"),
                    QStringLiteral("Imprimer la discussion")))
        return;
    print(printer);
    if (printer.printerState() == QPrinter::Error)
        MessageBoxAlerts(this).alert(QStringLiteral("Imprimer"),
                                     QString::fromUtf8("La discussion n'a pas pu être imprimée."),
                                     AlertIcon::Error);
}

} // namespace talvenor
