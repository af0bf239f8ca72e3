#pragma once
// A slider whose positions stand for values other than their indices (the stops of m): a
// screen reader reads the value at the slider's position, written to the step given ("0.1",
// not the index "51"), and may set it, to the nearest position. The program's accessibility
// factory (app/accessibility.h) gives it that reading.

#include <QSlider>

#include <vector>

namespace talvenor
{

class ValueSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ValueSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}
    // The value at each position, and the step a screen reader writes them to.
    void setValues(std::vector<double> values, double step);
    // The value at a position; 0 outside the positions.
    double valueAt(int position) const;
    double step() const { return step_; }

private:
    std::vector<double> values_;
    double step_ = 1;
};

} // namespace talvenor
