// bare-qt: the reference for TALVENOR's start-up time and memory. A bare Qt Widgets program
// with as many widgets as Form1 (12 line edits, 4 push buttons, 24 labels, a group box, a
// frame where Picture1 stands, a horizontal scroll bar), in a window sized to the screen as
// Form1's load step sizes it, and nothing else: no fonts asked for, no image, no drawing.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));

    for (int k = 0; k < 4; ++k)
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(8 + 80 * k, 8, 76, 33);
    auto *group = new QGroupBox(QStringLiteral("Group"), &window);
    group->setGeometry(0, 48, 249, 129);
    for (int k = 0; k < 12; ++k)
        (new QLineEdit(group))->setGeometry(5 + 65 * (k % 4), 24 + 32 * (k / 4), 39, 25);
    for (int k = 0; k < 24; ++k) {
        auto *label = new QLabel(QStringLiteral("Label"), &window);
        label->setGeometry(8 + 60 * (k % 4), 200 + 30 * (k / 4), 56, 25);
    }
    auto *frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(256, 16, 533, 533);
    auto *bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setGeometry(360, 552, 425, 13);

    window.resize(QApplication::primaryScreen()->availableSize());
    window.show();
    return QApplication::exec();
}
