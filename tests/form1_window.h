#pragma once
// A main window as the program shows it, laid out for a 1280 x 1024 screen and active, with
// its message boxes recorded instead of shown; controls are found by their names.

#include "app/form1.h"
#include "app/form2.h"
#include "app/twips.h"

#include "modal.h"
#include "picture_pixels.h"
#include "recording_surface.h"
#include "system_notation.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>

// x = 1, y = 2, z = 3: three planes with a piercing point, the case that draws the most.
inline const QStringList kPiercing = boxesOf("1 0 0 1 / 0 1 0 2 / 0 0 1 3");

// Where a part of a scroll bar stands, in its own coordinates, as its style places it.
inline QRect partOf(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// An echelon window's boxes that read as typed, for a window without the main one.
inline talvenor::Form2::Boxes typedBoxes(const QStringList &texts = {})
{
    return [texts](std::string *) {
        talvenor::BoxTexts boxes;
        for (int i = 0; i < 12; ++i)
            boxes[static_cast<std::size_t>(i)] = texts.value(i).toStdString();
        return std::optional<talvenor::BoxTexts>(boxes);
    };
}

// The picture away from the axis letters, which stand over it near its edges.
inline QImage middleOf(const QImage &image)
{
    return image.copy(30, 30, image.width() - 60, image.height() - 60)
        .convertToFormat(QImage::Format_RGB32);
}

struct Window {
    talvenor::Form1 form;
    RecordingAlerts alerts;

    Window()
    {
        form.setAlerts(&alerts);
        form.load(talvenor::twipsOf(1280), talvenor::twipsOf(1024));
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    template <typename T = QWidget> T *get(const QString &name)
    {
        T *widget = form.findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit *box(int i) { return get<QLineEdit>(QStringLiteral("Text1(%1)").arg(i)); }
    QLabel *label(int i) { return get<QLabel>(QStringLiteral("Label%1").arg(i)); }
    talvenor::Picture *picture() { return get<talvenor::Picture>(QStringLiteral("Picture1")); }
    talvenor::ScaleBar *bar() { return get<talvenor::ScaleBar>(QStringLiteral("HScroll1")); }
    void click(const char *name)
    {
        QTest::mouseClick(get(QString::fromUtf8(name)), Qt::LeftButton);
    }

    // The window a test looks at: this one, or the echelon window opened by GAUSS >>.
    QWidget *shown(bool echelon)
    {
        if (!echelon)
            return &form;
        click("Command4");
        return form.form2();
    }
    QString focus() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Fills the twelve boxes (missing texts leave a box empty).
    void type(const QStringList &texts)
    {
        for (int i = 0; i < 12; ++i)
            box(i)->setText(i < texts.size() ? texts[i] : QString());
    }
    // Fills the boxes and presses RUN.
    void run(const QStringList &texts)
    {
        type(texts);
        click("Command2");
    }

    // The colour of the picture's pixel under a user point.
    QRgb at(double u, double v) { return colourAt(*picture(), u, v); }

    // An action of the picture's context menu, by its text.
    QAction *action(const QString &text)
    {
        for (QAction *action : picture()->actions())
            if (action->text() == text)
                return action;
        qFatal("no action %s", qPrintable(text));
    }
};
