#include "app/value_slider.h"

#include <utility>

namespace talvenor
{

void ValueSlider::setValues(std::vector<double> values, double step)
{
    values_ = std::move(values);
    step_ = step;
}

double ValueSlider::valueAt(int position) const
{
    return position >= 0 && static_cast<std::size_t>(position) < values_.size()
               ? values_[static_cast<std::size_t>(position)]
               : 0.0;
}

} // namespace talvenor
