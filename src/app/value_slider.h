#pragma once
// A slider whose positions stand for values other than their indices (the stops of m). A
// screen reader reads it by its accessible name, the value at its position written as the
// window writes it ("m = 0.5", "m = (1 + √5)/2"), and by its description, its bounds written
// the same way; its owner sets both. It has no numeric value for a screen reader: Orca would
// speak the index, or a decimal, and a percentage of the range. The program's accessibility
// factory (app/accessibility.h) gives it that reading; a move speaks its new name.

#include <QSlider>

namespace talvenor
{

class ValueSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ValueSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}
};

} // namespace talvenor
