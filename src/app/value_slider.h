#pragma once
// The slider of m and its bounds.
//
// A slider whose positions stand for values other than their indices (the stops of m). A
// screen reader reads it by its accessible name, the value at its position written as the
// window writes it ("m = 0.5", "m = (1 + √5)/2"), and by its description, its bounds written
// the same way; its owner sets both. It has no numeric value for a screen reader: Orca would
// speak the index, or a decimal, and a percentage of the range. The program's accessibility
// factory (app/accessibility.h) gives it that reading; after a move, the verdict spoken starts
// with m ("m = 0.1 : …").

#include <QDoubleSpinBox>
#include <QSlider>

namespace talvenor
{

class ValueSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ValueSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}
};

// A bound of the slider of m: it shows m as the slider's label writes it, "−5" or "2.5" (the
// minus sign U+2212, a decimal point), whatever the system's language; what is typed into it
// is read by the one lexer, which takes "-5", "−5", "2,5" and "2.5" alike.
class BoundBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit BoundBox(QWidget *parent) : QDoubleSpinBox(parent) {}

protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &position) const override;
};

} // namespace talvenor
