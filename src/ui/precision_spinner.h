// File: precision_spinner.h
// The precision spinner spnPrec: digits only, 0 to 9, no wrapping at the ends.
#pragma once

#include <QSpinBox>

namespace quillet::ui {

// The precision spinner: digits only, no wrapping at the ends of its range.
class PrecisionSpinner : public QSpinBox {
    Q_OBJECT
public:
    explicit PrecisionSpinner(QWidget* parent);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace quillet::ui
