// File: precision_spinner.cpp
#include "ui/precision_spinner.h"

namespace quillet::ui {

// Builds a spin box for one digit, whose validate turns other characters away.
PrecisionSpinner::PrecisionSpinner(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 9);
    setSingleStep(1);
    setWrapping(false);
}

QValidator::State PrecisionSpinner::validate(QString& input, int& pos) const {
    for (const QChar c : input)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return QValidator::Invalid;
    // Only digits or an empty text get here; Qt judges the range.
    return QSpinBox::validate(input, pos);
}

} // namespace quillet::ui
