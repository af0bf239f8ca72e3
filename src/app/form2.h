#pragma once
// Form2, the echelon window: the system of the twelve boxes of the main window at three
// stages of Gaussian elimination, with a verdict where the last stage allows one.

#include "app/window.h"
#include "echelon/elimination.h"

#include <QMargins>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace talvenor
{

class Form2 : public QWidget
{
    Q_OBJECT

public:
    // boxText(i) is the text of the main window's box i (0 to 11).
    explicit Form2(std::function<QString(int)> boxText, QWidget *parent = nullptr);

    // The load step: sizes the window's frame to a screen of this many twips and puts both
    // buttons 200 twips from the right edge of a window mainWidth twips wide. Until the
    // window manager has framed the window, its frame is taken to be frameGuess.
    void load(double screenWidth, double screenHeight, double mainWidth, QMargins frameGuess = {});

    // SYSTEME ECHELONNE: reads the boxes into coef and runs Gauss.
    void Command2_Click();
    // BACK: empties the stages and the verdict, hides this window and emits back().
    void Command1_Click();

    // Eliminates on coef and writes the stages it reaches and the verdict.
    void Gauss();

    const Cells &coef() const { return coef_; }

signals:
    // The user asked to return to the main window.
    void back();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void build();
    // The accessible names of the rows: `stages` of them computed by `e`, the others not.
    void nameRows(int stages, const Elimination *e = nullptr);

    std::function<QString(int)> boxText_;
    Cells coef_{};
    TypedBoxes typed_{};
    std::array<QLabel *, 36> Label1{};
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QWidget *page_ = nullptr; // where the controls stand; it scrolls in a small window
    FrameFit frame_;
};

} // namespace talvenor
